#include "tests/support/x_desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

#include "tests/support/temp_dir.h"

namespace testing_support {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Long enough for a server and a window manager to come up on a loaded
// machine; they take well under a second on a quiet one.
constexpr std::chrono::seconds kStartLimit{60};

// The processes and the folder of the desktop: ended and removed when the
// test program ends.
struct Desktop {
  ~Desktop() {
    std::reverse(pids.begin(), pids.end());
    End(SIGTERM);
  }
  // Ends the processes in their order (the server first) and removes the
  // folder.
  void End(int signal) {
    for (const pid_t pid : pids) {
      kill(pid, signal);
      waitpid(pid, nullptr, 0);
    }
    pids.clear();
    std::error_code ignored;
    if (!folder.empty()) fs::remove_all(folder, ignored);
    folder.clear();
  }
  std::vector<pid_t> pids;
  fs::path folder;
};

Desktop& TheDesktop() {
  static Desktop desktop;
  return desktop;
}

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  for (size_t start = 0; start <= folders.size();) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string candidate = folders.substr(start, end - start) + "/" + name;
    if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

// Starts the program with its output in the log; `keep` is a descriptor it
// inherits (-1: none). It gets SIGTERM when the test program ends.
pid_t Spawn(const std::vector<std::string>& argv, const fs::path& log, int keep) {
  std::vector<std::string> args = argv;
  std::vector<char*> pointers;
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  const std::string logFile = log.string();
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(126);
  const int out = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (out >= 0) {
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
  }
  if (keep >= 0) fcntl(keep, F_SETFD, 0);
  execv(pointers[0], pointers.data());
  _exit(127);
}

// A cookie file whose one entry serves every display of this computer: the
// server takes its cookie from it, the clients find it through XAUTHORITY.
bool WriteCookie(const fs::path& file) {
  std::random_device random;
  std::string cookie;
  for (int i = 0; i < 16; ++i) cookie.push_back(static_cast<char>(random() & 0xFF));
  auto field = [](const std::string& bytes) {
    return std::string{static_cast<char>(bytes.size() >> 8), static_cast<char>(bytes.size() & 0xFF)} + bytes;
  };
  // Family "wild" (any address), no display number (any display).
  const std::string entry = "\xFF\xFF" + field("") + field("") + field("MIT-MAGIC-COOKIE-1") + field(cookie);
  WriteBytes(file, entry);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  return ReadBytes(file) == entry;
}

// The window manager's margins: the panel at the bottom of the screen.
void WriteWindowManagerConfig(const fs::path& file, int panel) {
  WriteBytes(file,
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
             "  <margins><top>0</top><bottom>" +
                 std::to_string(panel) +
                 "</bottom><left>0</left><right>0</right></margins>\n"
                 "</openbox_config>\n");
}

int MillisecondsLeft(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// The display number the server writes into the pipe once it accepts
// connections; -1 when it ends or the time is up first.
int ReadDisplayNumber(int pipe, Clock::time_point end) {
  std::string text;
  while (text.find('\n') == std::string::npos) {
    pollfd wait{pipe, POLLIN, 0};
    if (poll(&wait, 1, MillisecondsLeft(end)) <= 0) return -1;
    char bytes[32];
    const ssize_t got = read(pipe, bytes, sizeof bytes);
    if (got <= 0) return -1;
    text.append(bytes, static_cast<size_t>(got));
  }
  return std::atoi(text.c_str());
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  free(reply);
  return atom;
}

// The work area the window manager published on the root window.
std::vector<uint32_t> WorkArea(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t workArea) {
  std::vector<uint32_t> values;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, workArea, XCB_ATOM_CARDINAL, 0, 4), nullptr);
  if (reply && reply->format == 32) {
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    values.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  free(reply);
  return values;
}

// Waits, by the root window's property changes, until the window manager
// has published the work area of its margins.
bool WaitForWorkArea(const std::string& display, const XDesktopScreen& screen, Clock::time_point end,
                     std::string& why) {
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> closer(connection, xcb_disconnect);
  if (xcb_connection_has_error(connection)) {
    why = "cannot connect to the X server " + display;
    return false;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
  const xcb_atom_t workArea = Atom(connection, "_NET_WORKAREA");
  const std::vector<uint32_t> wanted{0, 0, static_cast<uint32_t>(screen.width),
                                     static_cast<uint32_t>(screen.height - screen.panel)};
  while (WorkArea(connection, root, workArea) != wanted) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      free(event);
      continue;
    }
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    if (xcb_connection_has_error(connection) || poll(&wait, 1, MillisecondsLeft(end)) <= 0) {
      why = "the window manager published no work area of " + std::to_string(screen.width) + "x" +
            std::to_string(screen.height - screen.panel) + " within " + std::to_string(kStartLimit.count()) + " s";
      return false;
    }
  }
  return true;
}

// A connection to the desktop's server for the questions of the tests,
// made at the first.
xcb_connection_t* Connection() {
  static xcb_connection_t* connection = nullptr;
  if (!connection) {
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
      xcb_disconnect(connection);
      connection = nullptr;
    }
  }
  return connection;
}

xcb_window_t Root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

}  // namespace

void KillXDesktop() {
  TheDesktop().End(SIGKILL);
}

bool XWindowOnServer(unsigned long window, XRect& inner, XRect& frame) {
  xcb_connection_t* connection = Connection();
  if (!connection) return false;
  const xcb_window_t root = Root(connection);
  const auto client = static_cast<xcb_window_t>(window);
  std::unique_ptr<xcb_get_geometry_reply_t, void (*)(void*)> own(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, client), nullptr), free);
  std::unique_ptr<xcb_translate_coordinates_reply_t, void (*)(void*)> at(
      xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, client, root, 0, 0), nullptr),
      free);
  if (!own || !at) return false;
  inner = {at->dst_x, at->dst_y, own->width, own->height};
  // The frame: the window's ancestor just below the root.
  xcb_window_t outer = client;
  for (;;) {
    std::unique_ptr<xcb_query_tree_reply_t, void (*)(void*)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, outer), nullptr), free);
    if (!tree) return false;
    if (tree->parent == root || tree->parent == XCB_WINDOW_NONE) break;
    outer = tree->parent;
  }
  std::unique_ptr<xcb_get_geometry_reply_t, void (*)(void*)> around(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, outer), nullptr), free);
  if (!around) return false;
  const int border = around->border_width;
  frame = {around->x, around->y, around->width + 2 * border, around->height + 2 * border};
  return true;
}

bool XWorkArea(XRect& area) {
  xcb_connection_t* connection = Connection();
  if (!connection) return false;
  const std::vector<uint32_t> values = WorkArea(connection, Root(connection), Atom(connection, "_NET_WORKAREA"));
  if (values.size() < 4) return false;
  area = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
          static_cast<int>(values[3])};
  return true;
}

unsigned long XInputFocus() {
  xcb_connection_t* connection = Connection();
  if (!connection) return 0;
  std::unique_ptr<xcb_get_input_focus_reply_t, void (*)(void*)> focus(
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), free);
  return focus ? focus->focus : 0;
}

bool StartXDesktop(const XDesktopScreen& screen, std::string& why) {
  const std::string server = FindProgram("Xvfb");
  const std::string manager = FindProgram("openbox");
  if (server.empty() || manager.empty()) {
    why = "no X server with a window manager: Xvfb and openbox are not installed";
    return false;
  }
  Desktop& desktop = TheDesktop();
  std::string folder = (fs::temp_directory_path() / "gravimo-x-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    why = "no folder for the X server";
    return false;
  }
  desktop.folder = folder;
  const fs::path cookie = desktop.folder / "cookie";
  const fs::path config = desktop.folder / "rc.xml";
  if (!WriteCookie(cookie)) {
    why = "cannot write the X server's cookie";
    return false;
  }
  WriteWindowManagerConfig(config, screen.panel);

  const Clock::time_point end = Clock::now() + kStartLimit;
  int pipe[2];
  if (pipe2(pipe, O_CLOEXEC) != 0) {
    why = "no pipe for the X server";
    return false;
  }
  const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24";
  desktop.pids.push_back(Spawn({server, "-displayfd", std::to_string(pipe[1]), "-screen", "0", size, "-nolisten", "tcp",
                                "-auth", cookie.string()},
                               desktop.folder / "server.log", pipe[1]));
  close(pipe[1]);
  const int number = ReadDisplayNumber(pipe[0], end);
  close(pipe[0]);
  if (number < 0) {
    why = "the X server did not start: " + ReadBytes(desktop.folder / "server.log");
    return false;
  }
  const std::string display = ":" + std::to_string(number);
  setenv("DISPLAY", display.c_str(), 1);
  setenv("XAUTHORITY", cookie.c_str(), 1);
  desktop.pids.push_back(
      Spawn({manager, "--sm-disable", "--config-file", config.string()}, desktop.folder / "manager.log", -1));
  if (!WaitForWorkArea(display, screen, end, why)) {
    why += ": " + ReadBytes(desktop.folder / "manager.log");
    return false;
  }
  return true;
}

}  // namespace testing_support
