#pragma once
// kelvora-tool's command groups, which main() picks by the first word. Each gets the words
// after its group name and returns the exit status: 0 done, 1 a file missing or damaged
// (message on stderr), 2 wrong usage. What they share is in tool/common.h.

#include <string>
#include <vector>

#include "data/filesystem.h"

int ionscommand(const std::vector<std::string>& args,
                TFileSystem& files);                       // ions dump | ions build
int formulacommand(const std::vector<std::string>& args);  // formula (stdin to stdout)
int quizcommand(const std::vector<std::string>& args,
                TFileSystem& files);  // quiz make | set | key | dump | print
int judgecommand(const std::vector<std::string>& args,
                 TFileSystem& files);  // judge (stdin to stdout)
int resultscommand(const std::vector<std::string>& args, TFileSystem& files);  // results [FILE]
