#include <cstdio>
#include <string>
#include <vector>

#include "data/codepage.h"
#include "data/ionfiles.h"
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

std::vector<std::string> splittabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

std::optional<std::string> readlist(const std::string& file, PCollection& list,
                                    TFileSystem& files) {
  TLoadReport report = readionfile(file, list, files);
  if (report.state == TFileState::clean) return std::nullopt;
  if (report.state == TFileState::missing) return "cannot read " + file + ": no such file";
  return cp1252toutf8(report.status.message());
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
