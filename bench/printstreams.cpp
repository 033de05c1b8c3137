// Writes the bytes of two printouts as the program sends them to LPT1, for the print
// benchmark (scripts/bench.sh): DIR/lists.prn, the full lists (16380 cations and 16380
// anions), and DIR/quiz.prn, the largest quiz those lists give under a one-line heading.
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/lists.h"
#include "data/random.h"
#include "ions/paintions.h"
#include "quiz/generate.h"
#include "quiz/printquiz.h"

namespace {
// 7 + 3 x 5457 = 16378 lines: the most a quiz collection holds.
constexpr int largestquiz = 5457;

bool save(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out.flush());
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  PCollection cations = benchlists::ionlist(MaxCollectionSize, "Cation");
  PCollection anions = benchlists::ionlist(MaxCollectionSize, "Anion");
  TSeededRandom random(1);
  TCollection thequiz(10, 5), thechoices(10, 5);
  TGenerated made =
      generatequiz({"Heading"}, *cations, *anions, TSelection::highest(largestquiz, largestquiz),
                   random, thequiz, thechoices);
  if (!made) {
    std::fprintf(stderr, "%s\n", made.status.message().c_str());
    return 1;
  }
  if (!save(dir + "/lists.prn", printionlist(*cations, *anions)) ||
      !save(dir + "/quiz.prn", printquiz(thequiz))) {
    std::fprintf(stderr, "could not write into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
