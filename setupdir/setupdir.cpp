// The install step: makes the folder KELVORA on drive C and says what happened. It shares
// nothing with the program and reads no arguments and no input. It exits with 0 when the
// folder is there afterwards (made now, or found); when it cannot be made it says why and
// exits with 1, so that a script does not go on without it.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// 0 when made, else the errno of the failure.
int makefolder(const std::string& path) {
#ifdef _WIN32
  return _mkdir(path.c_str()) == 0 ? 0 : errno;
#else
  return mkdir(path.c_str(), 0777) == 0 ? 0 : errno;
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
  const int error = makefolder(folder);
  if (error == 0) {
    say("Directory C:\\KELVORA has been created.");
    say("All files for the kelvora program are now being");
    say("tranferred to that directory....");
  } else if (error == EEXIST) {
    // A plain file of that name counts as there too: nothing is made over it.
    say("C:\\KELVORA already exists.");
  } else {
    // Drive C missing, not a folder, full or write-protected: said as it is, with the
    // folder that stands for C:\KELVORA here.
    std::fflush(stdout);
    std::fprintf(stderr, "C:\\KELVORA could not be made (%s): %s.\r\n", folder.c_str(),
                 std::strerror(error));
    return 1;
  }
  std::fflush(stdout);
  return 0;
}
