#include <cstdio>

#include "tool/commands.h"

// Replaced by the quiz commands.
int quizcommand(const std::vector<std::string>&) {
  std::fputs(toolusage, stderr);
  return 2;
}
