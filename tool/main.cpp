#include <string>
#include <vector>

#include "data/filesystem.h"
#include "tool/commands.h"
#include "tool/common.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  // Asked for, the usage is the answer: on standard output, and no error.
  if (args.front() == "--help" || args.front() == "-h") {
    writeout(toolusage);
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
