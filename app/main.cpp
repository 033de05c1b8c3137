#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/kelvora.h"
#include "app/startfolder.h"
#include "data/catalogue.h"
#include "data/filesystem.h"
#include "data/language.h"
#include "platform/qt/qtcatalogue.h"
#include "platform/qt/qtplatform.h"

namespace {
// The command line's texts go to a terminal, which takes the catalogue's UTF-8 as it is.
std::string helptext() {
  return ktr(
      "app",
      "usage: kelvora [--no-title] [--lang CODE] [Qt options]\n"
      "Names and formulas of ionic compounds: ion lists, printed quizzes and practice.\n"
      "\n"
      "  --no-title   start without the title picture\n"
      "  --lang CODE  show the program in the language CODE (es, fr, de or en); without it,\n"
      "               the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
      "  --help       show this and exit\n"
      "  --version    show the version and exit\n"
      "\n"
      "Every option a Qt program takes is taken too, such as -style Fusion, -platform NAME,\n"
      "-reverse, -stylesheet FILE, -qwindowgeometry WIDTHxHEIGHT+X+Y and -display NAME.\n"
      "\n"
      "The ion lists are kelvora.cat and kelvora.ani in the folder kelvora starts in. Started\n"
      "in a folder that holds neither, an installed kelvora runs in the program folder,\n"
      "$KELVORA_DRIVE_C/KELVORA (else ~/KELVORA), and puts the default lists there the first\n"
      "time, as the menu's start command does.\n");
}

// Qt's options that take the next argument as their value: a value is never taken for one
// of ours ("-style --help" names a style).
bool takesvalue(std::string_view option) {
  static const std::vector<std::string_view> valued = {
      "-platform", "-platformpluginpath", "-platformtheme", "-plugin",   "-qmljsdebugger",
      "-style",    "-stylesheet",         "-session",       "-display",  "-geometry",
      "-qwindowgeometry", "-qwindowtitle", "-qwindowicon",  "-fn",       "-font",
      "-bg",       "-background",         "-fg",            "-foreground", "-btn",
      "-button",   "-name",               "-title",         "-visual",   "-ncols",
      "-cmap",     "-im",                 "-inputstyle",    "-dialogs",  "-screen"};
  if (option.size() > 2 && option.substr(0, 2) == "--") option.remove_prefix(1);
  for (std::string_view v : valued)
    if (option == v) return true;
  return false;
}

// The installed data folder (bin/../share/kelvora, holding the default lists), found from
// where the program is; empty for a program that is not installed (a build tree).
std::filesystem::path datafolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  std::filesystem::path data = self.parent_path().parent_path() / "share" / "kelvora";
  if (!std::filesystem::exists(data / "kelvora.cat", ec)) return {};
  return data;
}

}  // namespace

int main(int argc, char** argv) {
  // The language first, so that even --help is answered in it.
  std::string language = chooselanguage(desktoplanguages(), cataloguelanguages());
  const char* asked = nullptr;
  bool askedwrong = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a(argv[i]);
    if (a == "--lang") {
      asked = i + 1 < argc ? argv[i + 1] : nullptr;
      // A wrong code is refused in the desktop's language.
      std::string named;
      askedwrong = !asked || !cataloguelanguage(asked, named);
      if (!askedwrong) language = named;
      ++i;
    } else if (takesvalue(a)) {
      ++i;
    }
  }
  // Its own texts now; Qt's, which need the toolkit, once it has started.
  if (const std::string fault = usetranslations(language); !fault.empty())
    std::fprintf(stderr, "kelvora: %s\n", fault.c_str());
  if (askedwrong) {
    std::fprintf(stderr, "%s\n",
                 asked ? fill(ktr("app", "kelvora: --lang takes es, fr, de or en, not %1"),
                              {asked})
                             .c_str()
                       : ktr("app", "kelvora: --lang takes es, fr, de or en").c_str());
    return 2;
  }
  // --help, --version and a stray word need no display: answered before the toolkit starts.
  for (int i = 1; i < argc; ++i) {
    const std::string_view a(argv[i]);
    if (a == "--help" || a == "-h") {
      std::fputs(helptext().c_str(), stdout);
      return 0;
    }
    if (a == "--version") {
      std::printf("kelvora %s\n", KELVORA_VERSION);
      return 0;
    }
    if (takesvalue(a) || a == "--lang") {
      ++i;
    } else if (a.empty() || a[0] != '-') {
      // The toolkit takes no word of its own: no need to start it to say so.
      std::fprintf(stderr, "%s\n",
                   fill(ktr("app",
                            "kelvora: unexpected argument %1 (kelvora --help lists the "
                            "options)"),
                        {argv[i]})
                       .c_str());
      return 2;
    }
  }
  // The toolkit takes its own options out of argv; what is left is ours.
  auto platform = makeqtplatform(argc, argv, defaultfilesystem());
  bool title = true;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--no-title") {
      title = false;
    } else if (std::string_view(argv[i]) == "--lang") {
      ++i;  // read before the toolkit started
    } else {
      std::fprintf(stderr, "%s\n",
                   fill(ktr("app",
                            "kelvora: unknown option %1 (kelvora --help lists the "
                            "options)"),
                        {argv[i]})
                       .c_str());
      return 2;
    }
  }
  // Again with the toolkit, whose own buttons and dialogs it now translates too; said once.
  (void)usetranslations(language);
  sethelplanguage(language);
  std::error_code ec;
  std::filesystem::path started = std::filesystem::current_path(ec);
  if (ec) started = ".";
  const TStartFolder start = startfolder(started, drivefolder(), datafolder(), defaultfilesystem());
  if (!start.said.empty()) std::fprintf(stderr, "%s\n", start.said.c_str());
  if (start.folder != started) {
    // The program's own files (the results log, quizzes, printouts) are the folder's too.
    std::filesystem::current_path(start.folder, ec);
    if (ec) {
      std::fprintf(stderr, "%s\n",
                   fill(ktr("app", "kelvora: could not change to %1: %2"),
                        {start.folder.string(), ec.message()})
                       .c_str());
      return 1;
    }
  }
  kelvoramain(start.folder, title);
  return 0;
}
