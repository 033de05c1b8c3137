#pragma once
// A quiz as the line printer gets it, and the question numbers it shares with the window.

#include <string>

#include "data/collection.h"

// The number text before a question: "1.   ", "12.  ", "1000." (padded to 5 characters).
std::string questionnumber(int question);

// Every line with CR LF; a question line after its number and one more space, its digits
// as printer subscripts; then the form-feed line.
// REQUIRES: thequiz holds only TQuiz items.
std::string printquiz(const TCollection& thequiz);
