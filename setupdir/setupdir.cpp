// The install step: makes the folder KELVORA on drive C and says what happened. It shares
// nothing with the program, reads no arguments and no input, and always exits with 0.

#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#else
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The folder that stands for drive C.
std::string drivec() {
  const char* drive = std::getenv("KELVORA_DRIVE_C");
  if (drive && *drive) return drive;
#ifdef _WIN32
  return "C:\\";
#else
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* pw = getpwuid(getuid());
  return pw && pw->pw_dir ? pw->pw_dir : "/";
#endif
}

bool makefolder(const std::string& path) {
#ifdef _WIN32
  return _mkdir(path.c_str()) == 0;
#else
  return mkdir(path.c_str(), 0777) == 0;
#endif
}

void say(const char* line) {
  std::fputs(line, stdout);
  std::fputs("\r\n", stdout);
}

}  // namespace

int main() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);  // the line ends are written as they are
#endif
  std::string folder = drivec();
  if (folder.back() != '/' && folder.back() != '\\') folder += '/';
  folder += "KELVORA";
  if (makefolder(folder)) {
    say("Directory C:\\KELVORA has been created.");
    say("All files for the kelvora program are now being");
    say("tranferred to that directory....");
  } else {
    say("C:\\KELVORA already exists.");
  }
  std::fflush(stdout);
  return 0;
}
