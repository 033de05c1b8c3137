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
#include "practice/review.h"

// An answer holds at most as much as the longest text it can be judged against, so
// every right answer can be typed.
inline constexpr std::size_t maxanswer = 46;

// The keys an answer may be typed with: Backspace, Enter, and exactly the characters that
// an ion's name or symbol may hold (data/ion.h), so every answer the lists make can be typed.
bool isgoodkey(char c);

// The judgement of one answer, as the window shows it until the next one.
struct TVerdict {
  TAsked asked = TAsked::name;  // what the answered question asked for
  std::string shown;            // what it showed: the formula, or the name
  std::string answer;           // what the student typed
  std::string rightanswer;      // what was expected
  bool right = false;
  // Why a wrong answer is wrong: `other` with no sentence when no reason was found.
  THint hint = THint::none;
  std::string hintsentence;  // Windows-1252, may be longer than a line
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
  // Judges studentanswer against every pair within the limits that gives the shown text
  // (TJudge), counts it and asks the next question: of the other kind, or during a review
  // the next missed one. Gives the verdict, which verdict() keeps until the next; nothing
  // when no run is going.
  std::optional<TVerdict> ok();
  // Asks again the compounds missed since the score was last reset, each as the kind it
  // was missed as, until each is answered right once; then the run goes on as before and
  // the steps hear reviewdone(). False, and nothing changes, when nothing was missed.
  bool startreview();
  const TReview& review() const { return Review; }
  // One typed character: a refused key or a full answer beeps, Enter judges, Backspace
  // takes the last character back.
  void addtoanswer(char key);
  // After the results were printed the score counts from 0 again; the misses go with it.
  void resetcounters();
  // An ion of a list was added, changed, deleted or moved: the judge is made again.
  void listschanged() { Judge.reset(); }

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
  void ask(const TQuestion& question);
  TJudgement judged(TAsked asked, const std::string& shown);

  const PCollection& cations;
  const PCollection& anions;
  TRandom& random;
  TPracticeSteps& steps;
  bool live = false;
  std::optional<TVerdict> last;
  TReview Review;
  // Made for the first answer and kept while the lists and limits stay: full lists take a
  // while to index.
  struct TJudged {
    const TCollection* cations;
    const TCollection* anions;
    int cationcount, anioncount;
    int16_t highestcation, highestanion;
    friend bool operator==(const TJudged&, const TJudged&) = default;
  };
  std::optional<TJudge> Judge;
  TJudged JudgeMadeFor{};
};

// The practice results as printed: the heading line with the student's name, the score,
// two empty lines; CR LF line ends, no form feed.
std::string resultstext(std::string_view firstname, std::string_view lastname, int numbercorrect,
                        int numbertried);
