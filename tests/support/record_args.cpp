// Stand-in program for tests of program starts: appends its arguments, one
// per line, to the file named by GRAVIMO_RECORD_ARGS (a line "--" ends each
// call) and ends with the exit code named by GRAVIMO_RECORD_EXIT (default 0).
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (const char* path = std::getenv("GRAVIMO_RECORD_ARGS")) {
    if (FILE* f = std::fopen(path, "ab")) {
      for (int i = 1; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
      std::fprintf(f, "--\n");
      std::fclose(f);
    }
  }
  const char* code = std::getenv("GRAVIMO_RECORD_EXIT");
  return code ? std::atoi(code) : 0;
}
