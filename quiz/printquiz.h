#pragma once
// A quiz as the line printer gets it, and the question numbers it shares with the window.

#include <string>

#include "data/collection.h"

class TQuiz;

// The number text before a question: "1.   ", "12.  ", "1000." (padded to 5 characters).
std::string questionnumber(int question);

// Whether a question line shows a compound's name (the formula section's questions) rather
// than a formula: a name's digits are written as they are, a formula's are subscripts. A
// name always holds the blank between its cation's and anion's names, and a symbol never
// holds one, so the line itself tells, in a quiz file of any age.
bool showsname(const TQuiz& line);

// Every line with CR LF; a question line after its number and one more space, a formula's
// digits as printer subscripts; then the form-feed line.
// REQUIRES: thequiz holds only TQuiz items.
std::string printquiz(const TCollection& thequiz);
