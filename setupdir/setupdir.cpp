// The install step: makes the folder KELVORA on drive C and says what happened. Bare, it
// shares nothing with the program and reads no other arguments and no input. It exits with 0
// when the folder is there afterwards (made now, or found); when it cannot be made it says
// why and exits with 1, so that a script does not go on without it.
//
// kelvora-setupdir --lists DATAFOLDER then gives a folder without lists the default lists of
// the desktop's language from DATAFOLDER (the start commands run it so), chosen as the
// program's own start chooses them (app/startfolder.h).

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/startfolder.h"
#include "data/filesystem.h"
#include "data/language.h"
#include "data/listlanguage.h"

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

void say(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputs("\r\n", stdout);
}

void sayerror(const std::string& line) {
  std::fflush(stdout);
  std::fputs(line.c_str(), stderr);
  std::fputs("\r\n", stderr);
}

// Puts the default lists in `folder` and says what was done: 0, or 1 when they could not be.
int putlists(const std::string& folder, const std::string& data) {
  const TDefaultLists lists =
      putdefaultlists(folder, data, desktoplanguages(), defaultfilesystem());
  switch (lists.outcome) {
    case TDefaultLists::TOutcome::kept:
      if (!lists.putback.empty()) {
        say("C:\\KELVORA holds one ion list, left as it is; the missing " + lists.putback +
            " has been put beside it.");
        return 0;
      }
      say("C:\\KELVORA holds ion lists already: they are left as they are.");
      return 0;
    case TDefaultLists::TOutcome::put:
      if (!lists.missing.empty())
        say("There are no default ion lists in " + listlanguagename(lists.missing) + " in " + data +
            ": the US English ones are taken.");
      if (lists.language.empty())
        say("The default ion lists in US English have been put in C:\\KELVORA.");
      else
        say("The default ion lists in " + listlanguagename(lists.language) +
            " have been put in C:\\KELVORA; kelvora.lng there says " + lists.language + ".");
      return 0;
    case TDefaultLists::TOutcome::failed:
      break;
  }
  const std::string why = faulttext(lists.error);
  if (lists.file == listlanguagefile)
    sayerror("The default ion lists could not be put in C:\\KELVORA (" + folder +
             "): " + lists.file + " could not be written: " + why + ".");
  else
    sayerror("The default ion lists could not be put in C:\\KELVORA (" + folder + "): " +
             lists.file + " could not be copied from " + lists.from.string() + ": " + why + ".");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);  // the line ends are written as they are
#endif
  // Only --lists as the first argument is read; the bare form reads none.
  const bool lists = argc > 1 && std::string_view(argv[1]) == "--lists";
  if (lists && (argc != 3 || !*argv[2])) {
    sayerror("Usage: kelvora-setupdir --lists DATAFOLDER (the folder of the default ion lists)");
    return 2;
  }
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
  const int status = lists ? putlists(folder, argv[2]) : 0;
  std::fflush(stdout);
  return status;
}
