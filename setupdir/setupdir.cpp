// The install step: makes the folder KELVORA on drive C and says what happened. Bare, it
// reads no other arguments and no input, and shares only the program's catalogue, for its
// words in the desktop's language. It exits with 0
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
#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/filesystem.h"
#include "data/language.h"
#include "data/listlanguage.h"
#ifdef KELVORA_CATALOGUE
#include "platform/qt/qtcatalogue.h"
#endif

#ifdef _WIN32
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#else
#include <sys/stat.h>
#endif

namespace {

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

// Where the lists of `code` were put: one whole sentence for each language.
std::string putsentence(const std::string& code) {
  if (code == "en_GB")
    return ktr("setupdir", "The default ion lists in British English have been put in "
                           "C:\\KELVORA; kelvora.lng there says en_GB.");
  if (code == "es")
    return ktr("setupdir", "The default ion lists in Spanish have been put in C:\\KELVORA; "
                           "kelvora.lng there says es.");
  if (code == "fr")
    return ktr("setupdir", "The default ion lists in French have been put in C:\\KELVORA; "
                           "kelvora.lng there says fr.");
  if (code == "de")
    return ktr("setupdir", "The default ion lists in German have been put in C:\\KELVORA; "
                           "kelvora.lng there says de.");
  return ktr("setupdir", "The default ion lists in US English have been put in C:\\KELVORA.");
}

// That `data` has no lists of `code`: one whole sentence for each language.
std::string missingsentence(const std::string& code, const std::string& data) {
  const char* sentence =
      code == "en_GB" ? KTR_NOOP("setupdir", "There are no default ion lists in British English "
                                             "in %1: the US English ones are taken.")
      : code == "es"  ? KTR_NOOP("setupdir", "There are no default ion lists in Spanish in %1: "
                                             "the US English ones are taken.")
      : code == "fr"  ? KTR_NOOP("setupdir", "There are no default ion lists in French in %1: "
                                             "the US English ones are taken.")
                      : KTR_NOOP("setupdir", "There are no default ion lists in German in %1: "
                                             "the US English ones are taken.");
  return fill(ktr("setupdir", sentence), {data});
}

// Puts the default lists in `folder` and says what was done: 0, or 1 when they could not be.
// Its texts are the terminal's UTF-8; what the program's own layers say is converted to it.
int putlists(const std::string& folder, const std::string& data) {
  const TDefaultLists lists =
      putdefaultlists(folder, data, desktoplanguages(), defaultfilesystem());
  switch (lists.outcome) {
    case TDefaultLists::TOutcome::kept:
      if (!lists.putback.empty()) {
        say(fill(ktr("setupdir", "C:\\KELVORA holds one ion list, left as it is; the missing %1 "
                                 "has been put beside it."),
                 {lists.putback}));
        return 0;
      }
      say(ktr("setupdir", "C:\\KELVORA holds ion lists already: they are left as they are."));
      return 0;
    case TDefaultLists::TOutcome::put:
      if (!lists.missing.empty()) say(missingsentence(lists.missing, data));
      say(putsentence(lists.language));
      return 0;
    case TDefaultLists::TOutcome::failed:
      break;
  }
  const std::string why = cp1252toutf8(faulttext(lists.error));
  if (lists.file == listlanguagefile)
    sayerror(fill(ktr("setupdir", "The default ion lists could not be put in C:\\KELVORA (%1): "
                                  "%2 could not be written: %3."),
                  {folder, lists.file, why}));
  else
    sayerror(fill(ktr("setupdir", "The default ion lists could not be put in C:\\KELVORA (%1): "
                                  "%2 could not be copied from %3: %4."),
                  {folder, lists.file, lists.from.string(), why}));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);  // the line ends are written as they are
#endif
#ifdef KELVORA_CATALOGUE
  // Its words in the desktop's language, as the program's; English where none is shipped.
  (void)usetranslations(chooselanguage(desktoplanguages(), cataloguelanguages()));
#endif
  // Only --lists as the first argument is read; the bare form reads none.
  const bool lists = argc > 1 && std::string_view(argv[1]) == "--lists";
  if (lists && (argc != 3 || !*argv[2])) {
    sayerror(ktr("setupdir",
                 "Usage: kelvora-setupdir --lists DATAFOLDER (the folder of the default ion lists)"));
    return 2;
  }
  std::string folder = drivefolder().string();
  if (folder.back() != '/' && folder.back() != '\\') folder += '/';
  folder += "KELVORA";
  const int error = makefolder(folder);
  if (error == 0) {
    say(ktr("setupdir", "Directory C:\\KELVORA has been created."));
    say(ktr("setupdir", "All files for the kelvora program are now being"));
    say(ktr("setupdir", "tranferred to that directory...."));
  } else if (error == EEXIST) {
    // A plain file of that name counts as there too: nothing is made over it.
    say(ktr("setupdir", "C:\\KELVORA already exists."));
  } else {
    // Drive C missing, not a folder, full or write-protected: said as it is, with the
    // folder that stands for C:\KELVORA here.
    std::fflush(stdout);
    sayerror(fill(ktr("setupdir", "C:\\KELVORA could not be made (%1): %2."),
                  {folder, std::strerror(error)}));
    return 1;
  }
  const int status = lists ? putlists(folder, argv[2]) : 0;
  std::fflush(stdout);
  return status;
}
