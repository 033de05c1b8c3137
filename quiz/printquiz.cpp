/*
 * Builds the printer's text for a quiz, numbering the question lines as it meets them, since a
 * line carries no number.
 */
#include "quiz/printquiz.h"

#include "chem/render.h"
#include "quiz/generate.h"
#include "quiz/quiz.h"

std::string questionnumber(int question) {
  std::string blah = std::to_string(question) + ".";
  // Only pads, never cuts: 10000 gives "10000.", six characters.
  if (blah.size() < 5) blah.resize(5, ' ');
  return blah;
}

bool showsname(const TQuiz& line) {
  // The sub test keeps out the section titles, which hold blanks too.
  return line.sub && line.letters.find(' ') != std::string::npos;
}

std::string printquiz(const TCollection& thequiz) {
  std::string out;
  int currentquestion = 1;
  for (int i = 0; i < thequiz.Count(); ++i) {
    const TQuiz& line = *thequiz.at<TQuiz>(i);
    if (line.sub) {
      out += questionnumber(currentquestion++);
      out += ' ';
      printsubscripted(out, line.letters, showsname(line) ? namedigits : subscriptdigits);
    } else {
      out += instructiontext(line.letters);
    }
    out += "\r\n";
  }
  out += "\x0C\r\n";
  return out;
}
