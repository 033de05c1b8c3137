#pragma once
// kelvora-tool's command groups. Each gets the words after its group name and returns the
// exit status: 0 done, 1 a file missing or damaged (message on stderr), 2 wrong usage.

#include <string>
#include <vector>

int ionscommand(const std::vector<std::string>& args);     // ions dump | ions build
int formulacommand(const std::vector<std::string>& args);  // formula (stdin to stdout)
int quizcommand(const std::vector<std::string>& args);     // quiz make | dump | print

// The usage text, printed to stderr on wrong usage.
extern const char* const toolusage;
