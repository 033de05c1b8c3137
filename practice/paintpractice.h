#pragma once
// The practice window's drawing: the verdict on the answer just judged, the question, the
// answer being typed, the score and the hint, all in the window's large font.

#include <limits>

#include "practice/practiceview.h"
#include "shapes/canvas.h"

inline constexpr TColor verdictcolor{255, 0, 255};
inline constexpr TColor promptcolor{0, 0, 255};
inline constexpr TColor compoundcolor{255, 0, 0};
inline constexpr TColor answercolor{0, 0, 0};

inline constexpr int answerx = 20;   // the typed answer starts here,
inline constexpr int answery = 220;  // on this line
inline constexpr int hinty = 100;    // a wrong answer's hint, below "Correct answer:"
inline constexpr int prompty = 150;  // the question's prompt

struct TCaretPlace {
  int x = 0, y = 0;
};

// Draws the whole window as `view` gives it, with `bigfont` selected; the font selected
// before is selected back. Gives where the caret belongs: just below the end of the typed
// answer. `width` is the window's own client width: a hint (or a right answer's note)
// wider than the window is drawn in the font selected before, on as many lines as fit above
// the prompt, and what does not fit ends in "...". Formulas in it have their digits lowered.
// During a review, "Review: 3 of 7 left" sits between the answer and the score.
TCaretPlace paintpractice(TCanvas& dc, const TPracticeView& view, TFont bigfont,
                          int width = std::numeric_limits<int>::max());
