#pragma once
// A practice run without its window: drawing questions, judging answers, the score, and
// the keystrokes that build an answer. What the window must do in reply reaches it
// through TPracticeSteps.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/collection.h"
#include "data/ion.h"
#include "data/random.h"
#include "practice/judge.h"
#include "practice/practicesteps.h"

// An answer holds at most as much as the longest text it can be judged against, so
// every right answer can be typed.
inline constexpr std::size_t maxanswer = 46;

// The keys an answer may be typed with: Backspace, Enter, space, "(", ")", the digits 0 to
// 9 and the letters A to Z and a to z.
bool isgoodkey(char c);

// The judgement of one answer, as the window shows it until the next one.
struct TVerdict {
  TAsked asked = TAsked::name;  // what the answered question asked for
  std::string shown;            // what it showed: the formula, or the name
  std::string answer;           // what the student typed
  std::string rightanswer;      // what was expected
  bool right = false;
};

class TPractice {
 public:
  // Seeds `random` from the clock. The lists are the caller's and are only read, through
  // the caller's own pointers, so a list the caller replaces is followed.
  // REQUIRES: the lists hold only Tion items.
  TPractice(const PCollection& acations, const PCollection& aanions, TRandom& random,
            TPracticeSteps& steps);

  // Starts a run under highestcation and highestanion: score 0 of 0, a name question first.
  void initialize();
  // Judges studentanswer, counts it and asks the next question of the other kind. Gives
  // the verdict, which verdict() keeps until the next; nothing when no run is going.
  std::optional<TVerdict> ok();
  // One typed character: a refused key or a full answer beeps, Enter judges, Backspace
  // takes the last character back.
  void addtoanswer(char key);
  // After the results were printed the score counts from 0 again.
  void resetcounters();

  // From initialize() until a list ran empty (runended).
  bool running() const { return live; }
  // The last answer's verdict; nothing before the first answer of a run.
  const std::optional<TVerdict>& verdict() const { return last; }

  int16_t highestcation = 1;
  int16_t highestanion = 1;
  int16_t cationnumber = 0;
  int16_t anionnumber = 0;
  std::string thename;  // current compound's name, at most maxcompoundname
  std::string formula;  // current compound's formula, at most maxformula
  std::string correctanswer;
  std::string studentanswer;      // at most maxanswer
  Tion currentcation{"", "", 0};  // copies, so a list changed meanwhile leaves them whole
  Tion currentanion{"", "", 0};
  bool name = true;  // the current question shows the formula and asks for the name
  int16_t numbercorrect = 0;
  int16_t numbertried = 0;

 private:
  bool drawquestion();

  const PCollection& cations;
  const PCollection& anions;
  TRandom& random;
  TPracticeSteps& steps;
  bool live = false;
  std::optional<TVerdict> last;
};

// The practice results as printed: the heading line with the student's name, the score,
// two empty lines; CR LF line ends, no form feed.
std::string resultstext(std::string_view firstname, std::string_view lastname, int numbercorrect,
                        int numbertried);
