#pragma once
// The quiz window's drawing of the quiz's lines, in quiz coordinates (the window's scroller
// shifts the origin).

#include "data/collection.h"
#include "shapes/canvas.h"

inline constexpr int quizmargin = 5;  // x of every line, y of the first

// Draws the lines that meet the canvas's painted area, each at its place on the page, in the
// stock fixed-pitch font, one height of "X" apart; a question line is its number, then its
// text, a formula's digits lowered (showsname). The font selected before is selected back.
// Gives the y just below the last line, however much was drawn.
// REQUIRES: thequiz holds only TQuiz items.
int paintquiz(TCanvas& canvas, const TCollection& thequiz);
