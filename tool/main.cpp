#include <string>
#include <vector>

#include "data/filesystem.h"
#include "data/language.h"
#include "tool/commands.h"
#include "tool/common.h"
#ifdef KELVORA_CATALOGUE
#include "platform/qt/qtcatalogue.h"
#endif

int main(int argc, char** argv) {
#ifdef KELVORA_CATALOGUE
  // Messages in the desktop's language; what scripts read (dumps, tables) never changes.
  if (const std::string fault =
          usetranslations(chooselanguage(desktoplanguages(), cataloguelanguages()));
      !fault.empty())
    complain(fault);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  // Asked for, the usage is the answer: on standard output, and no error.
  if (args.front() == "--help" || args.front() == "-h") {
    writeout(toolusagetext());
    return 0;
  }
  const std::string group = args.front();
  args.erase(args.begin());
  if (group == "ions") return ionscommand(args, defaultfilesystem());
  if (group == "formula") return formulacommand(args);
  if (group == "quiz") return quizcommand(args, defaultfilesystem());
  if (group == "judge") return judgecommand(args, defaultfilesystem());
  if (group == "results") return resultscommand(args, defaultfilesystem());
  return usage();
}
