// The group check's warning (werke/gruppen_rechte.h): what it names and
// the commands that mend it, or why it could not check.
#include <algorithm>

#include "common/messages.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_system.h"
#include "platform/group_access.h"
#include "platform/system_info.h"
#include "werke/gruppen_rechte.h"

namespace {

// Where the commands start, in the data folder; a trailing "/" leads each
// through a link at its name, as the check follows it.
constexpr const char* kStarts[] = {"#daten", "#lock"};

// "rwxrwsr-x" as a listing shows the bits.
std::string RechteText(unsigned mode) {
  std::string text = "rwxrwxrwx";
  for (int bit = 0; bit < 9; ++bit)
    if (!(mode & (0400u >> bit))) text[bit] = '-';
  if (mode & 02000) text[5] = text[5] == 'x' ? 's' : 'S';
  return text;
}

std::string Cp(const std::string& utf8) {
  return ShownText(platform::Utf8ToCp1252(utf8));
}

// The commands that give the group what the check names, one a line, in
// the data folder (so that they stay short whatever its path): every name
// below "#daten" and "#lock" and below where each linked folder of the tree
// leads the group's, every folder the group's to use and pass on, every file
// but a placeholder and a program's working name (".<file>...") readable and
// writable by the group; no other link is followed, none changed. `nurVon`:
// only the names of that user, and only in the folders that user may list
// (a folder of another user's the commands do not enter, so they end
// without an error).
std::string Befehle(const GruppenRechte& rechte, const std::string& dataPath, const std::string& nurVon) {
  std::string orte = "find";
  for (const char* start : kStarts) orte += std::string(" \"") + start + "/\"";
  for (const VerknuepfterOrdner& link : rechte.verknuepft)
    if (std::find(std::begin(kStarts), std::end(kStarts), link.name) == std::end(kStarts))
      orte += " " + ShellPath(link.ziel + "/");
  if (!nurVon.empty()) orte += " -type d ! \\( -readable -executable \\) -prune -o -user " + nurVon;
  const std::string gruppe = platform::Utf8ToCp1252(rechte.gruppe);
  return WholeLine("cd " + ShellPath(dataPath)) + "\n" +
         WholeLine(orte + " ! -type l ! -group " + gruppe + " -exec chgrp -h " + gruppe + " {} +") + "\n" +
         WholeLine(orte + " -type d -exec chmod g+rwxs {} +") + "\n" +
         WholeLine(
             orte +
             " -type f ! -name '.*' ! \\( -empty -links 1 \\( -perm 0 -o -perm 200 \\) \\) -exec chmod g+rw {} +");
}

// True when every name named is this user's own, the user acts in the group
// and may list each folder named: the user can mend them alone.
bool EigeneMaengel(const GruppenRechte& rechte, const std::string& dataPath) {
  const unsigned ich = platform::CurrentUser();
  if (ich == 0 || !platform::ActsInGroup(rechte.gruppeId)) return false;
  return std::all_of(rechte.maengel.begin(), rechte.maengel.end(), [&](const GruppenMangel& mangel) {
    return mangel.eigentuemer == ich && (!mangel.ordner || platform::MayListFolder(dataPath + "/" + mangel.name));
  });
}

// Where who shares the folder cannot be told: that nothing was checked, and
// how the administrator makes the group's members known.
std::string UngeprueftText(const GruppenRechte& rechte, const std::string& ordner) {
  const std::string ich = Cp(platform::UserNameOf(platform::CurrentUser()));
  const std::string nichtGeprueft =
      ": ob alle, die den Datenordner teilen, ihn lesen und schreiben können, wurde nicht geprüft.\n\n"_cp;
  const std::string danach = "\n\nDanach melden sich die aufgenommenen Benutzer neu an."_cp;
  if (rechte.teilung == GruppenTeilung::GruppeUnbekannt) {
    const std::string nummer = std::to_string(rechte.gruppeId);
    return "Der Datenordner "_cp + ordner + " ist für die Gruppe "_cp + nummer +
           " freigegeben (sie darf in ihn schreiben), aber dieser Computer kennt keine Gruppe "_cp + nummer +
           nichtGeprueft +
           "Der Systembetreuer legt die Gruppe auf diesem Computer mit derselben Nummer an wie auf dem Dateiserver "
           "und nimmt jeden Benutzer von Gravimo in sie auf, zum Beispiel als Gruppe \"gravimo\" mit Ihnen (\""_cp +
           ich + "\"):\n\n" + WholeLine("sudo groupadd -g " + nummer + " gravimo") + "\n" +
           WholeLine("sudo usermod -aG gravimo " + ich) + danach;
  }
  const std::string gruppe = Cp(rechte.gruppe);
  return "Der Datenordner "_cp + ordner + " ist für die Gruppe \""_cp + gruppe +
         "\" freigegeben (sie darf in ihn schreiben), aber die Gruppe nennt keine Mitglieder, und kein Benutzer, "
         "den dieser Computer auflisten kann, hat sie als eigene Gruppe"_cp +
         nichtGeprueft +
         "Der Systembetreuer nimmt jeden Benutzer von Gravimo in die Gruppe auf, zum Beispiel Sie (\""_cp + ich +
         "\"):\n\n" + WholeLine("sudo usermod -aG " + gruppe + " " + ich) + danach;
}

}  // namespace

std::string GruppenRechteText(const GruppenRechte& rechte, const std::string& dataPath) {
  const std::string ordner = QuotedPath(dataPath);
  if (rechte.teilung == GruppenTeilung::GruppeUnbekannt || rechte.teilung == GruppenTeilung::MitgliederUnbekannt)
    return UngeprueftText(rechte, ordner);
  if (rechte.maengel.empty()) return {};
  constexpr size_t kGezeigt = 8;
  std::string text =
      "Der Datenordner "_cp + ordner + " ist für die Gruppe \""_cp + Cp(rechte.gruppe) +
      "\" freigegeben (sie darf in ihn schreiben), aber "_cp +
      (rechte.maengel.size() == 1 ? "einen Eintrag"_cp : std::to_string(rechte.maengel.size()) + " Einträge"_cp) +
      " darin kann sie nicht lesen und schreiben:\n"_cp;
  for (size_t i = 0; i < rechte.maengel.size() && i < kGezeigt; ++i) {
    const GruppenMangel& mangel = rechte.maengel[i];
    text += "\n" + Cp(mangel.name) + "   " + RechteText(mangel.mode) + "   Gruppe \"" + Cp(mangel.gruppe) + "\"";
  }
  if (rechte.maengel.size() > kGezeigt)
    text += "\nund "_cp + std::to_string(rechte.maengel.size() - kGezeigt) + " weitere"_cp;
  for (const VerknuepfterOrdner& link : rechte.verknuepft)
    text += "\n\n\""_cp + Cp(link.name) + "\" ist eine Verknüpfung auf "_cp + QuotedPath(link.ziel) +
            ": geprüft wurde der Ordner dort, und die Befehle ändern ihn mit."_cp;
  text += "\n\nAndere Benutzer der Gruppe können solche Einträge nicht lesen oder nicht ändern. "_cp;
  if (EigeneMaengel(rechte, dataPath)) {
    const std::string ich = platform::UserNameOf(platform::CurrentUser());
    text += "Sie gehören Ihnen ("_cp + Cp(ich) +
            "); Sie geben sie der Gruppe selbst mit diesen Befehlen, die nur Ihre eigenen Einträge ändern:\n\n"_cp +
            Befehle(rechte, dataPath, platform::Utf8ToCp1252(ich));
  } else {
    text +=
        "Der Systembetreuer gibt sie der Gruppe mit diesen Befehlen, in einer Shell als root (zum Beispiel "
        "nach \"sudo -s\"); sie ändern die Einträge aller Benutzer:\n\n"_cp +
        Befehle(rechte, dataPath, {});
  }
  return text +
         "\n\nJeder Benutzer des Datenordners braucht die Dateimaske 002 (umask 002), sonst entstehen solche Einträge "
         "wieder."_cp;
}
