#include <cstdio>
#include <string>
#include <vector>

#include "tool/commands.h"

const char* const toolusage =
    "usage: kelvora-tool ions dump FILE\n"
    "       kelvora-tool ions build TSV FILE\n"
    "       kelvora-tool formula  < CATION_SYMBOL<TAB>CHARGE<TAB>ANION_SYMBOL<TAB>CHARGE lines\n"
    "       kelvora-tool quiz make --cations FILE --anions FILE --limits C A --heading FILE"
    " [--seed N] OUT\n"
    "       kelvora-tool quiz set --cations FILE --anions FILE --limits C A --heading FILE"
    " --versions N [--seed N] NAME\n"
    "       kelvora-tool quiz key --cations FILE --anions FILE FILE\n"
    "       kelvora-tool quiz dump FILE\n"
    "       kelvora-tool quiz print FILE\n"
    "       kelvora-tool judge --cations FILE --anions FILE [--limits C A]"
    "  < formula|name<TAB>SHOWN<TAB>ANSWER lines\n"
    "       kelvora-tool results [FILE]\n";

int usage() {
  std::fputs(toolusage, stderr);
  return 2;
}

void complain(const std::string& message) {
  std::fputs(("kelvora-tool: " + message + "\n").c_str(), stderr);
}

int fail(const std::string& message) {
  complain(message);
  return 1;
}

void writeout(const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  const std::string group = args.front();
  args.erase(args.begin());
  if (group == "ions") return ionscommand(args, defaultfilesystem());
  if (group == "formula") return formulacommand(args);
  if (group == "quiz") return quizcommand(args, defaultfilesystem());
  if (group == "judge") return judgecommand(args, defaultfilesystem());
  if (group == "results") return resultscommand(args, defaultfilesystem());
  return usage();
}
