#pragma once
// A practice run without its window: drawing questions, judging answers, the score, and
// the keystrokes that build an answer. What the window must show and do in reply reaches
// it through TPracticeSteps.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "chem/selection.h"
#include "data/collection.h"
#include "data/ion.h"
#include "data/random.h"
#include "practice/judge.h"
#include "practice/practicesteps.h"
#include "practice/practiceview.h"
#include "practice/review.h"

// An answer holds at most as much as the longest text it can be judged against, so
// every right answer can be typed.
inline constexpr std::size_t maxanswer = 46;

// The keys an answer may be typed with: Backspace, Enter, and exactly the characters that
// an ion's name or symbol may hold (data/ion.h), so every answer the lists make can be typed.
bool isgoodkey(char c);

class TPractice {
 public:
  // Seeds `random` from the clock. The lists are the caller's and are only read, through
  // the caller's own pointers, so a list the caller replaces is followed.
  // REQUIRES: the lists hold only Tion items.
  // Names are composed and judged by `language`, the lists' (followed as it changes).
  TPractice(const PCollection& acations, const PCollection& aanions, TRandom& random,
            TPracticeSteps& steps, const TNameLanguage& language = englishlists);

  // Starts a run on the selection (the limits, or the teacher's choice): score 0 of 0, a
  // name question first. Its number of questions plays no part: practice goes on.
  void initialize(const TSelection& selection);
  // Judges the typed answer against every pair of the selection that gives the shown text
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

  // The run's state. Only the run changes it; its window is told what to show.
  const TSelection& selection() const { return Selection; }
  int16_t cationnumber() const { return Cationnumber; }  // the current pair, from 0
  int16_t anionnumber() const { return Anionnumber; }
  const Tion& currentcation() const { return Currentcation; }
  const Tion& currentanion() const { return Currentanion; }
  const std::string& thename() const { return Thename; }  // at most maxlanguagename
  const std::string& formula() const { return Formula; }  // at most maxformula
  // True: the current question shows the formula and asks for the name.
  bool name() const { return Name; }
  const std::string& correctanswer() const { return Correctanswer; }
  const std::string& studentanswer() const { return Studentanswer; }  // at most maxanswer
  int16_t numbercorrect() const { return Numbercorrect; }
  int16_t numbertried() const { return Numbertried; }

 private:
  bool drawquestion();
  void ask(const TQuestion& question);
  TJudgement judged(TAsked asked, const std::string& shown);
  // Tells the window what it shows now.
  void tell();

  TSelection Selection = TSelection::highest(1, 1);
  int16_t Cationnumber = 0;
  int16_t Anionnumber = 0;
  Tion Currentcation{"", "", 0};  // copies, so a list changed meanwhile leaves them whole
  Tion Currentanion{"", "", 0};
  std::string Thename;
  std::string Formula;
  bool Name = true;
  std::string Correctanswer;
  std::string Studentanswer;
  int16_t Numbercorrect = 0;
  int16_t Numbertried = 0;

  const PCollection& cations;
  const PCollection& anions;
  const TNameLanguage& language;
  TRandom& random;
  TPracticeSteps& steps;
  bool live = false;
  std::optional<TVerdict> last;
  TReview Review;
  // Made for the first answer and kept while the lists and selection stay: full lists take a
  // while to index.
  struct TJudged {
    const TCollection* cations;
    const TCollection* anions;
    int cationcount, anioncount;
    TSelection selection;
    TNameLanguage language;
    friend bool operator==(const TJudged&, const TJudged&) = default;
  };
  std::optional<TJudge> Judge;
  TJudged JudgeMadeFor{};
};

// The practice results as printed: the heading line with the student's name, the score,
// two empty lines; CR LF line ends, no form feed.
std::string resultstext(std::string_view firstname, std::string_view lastname, int numbercorrect,
                        int numbertried);
