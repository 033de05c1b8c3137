#include "quiz/paintquiz.h"

#include <limits>

#include "chem/render.h"
#include "quiz/generate.h"
#include "quiz/printquiz.h"
#include "quiz/quiz.h"

int paintquiz(TCanvas& canvas, const TCollection& thequiz) {
  const TFont previous = canvas.selectfont(TFont::ansifixed);
  const int lineheight = canvas.textextent("X").height;
  // Only the lines that meet the painted area are drawn, each at its place on the page; a
  // question's lowered digits reach into the line below, so one line more above is drawn.
  TPageRect area = canvas.paintrect();
  if (area.top >= std::numeric_limits<int>::min() + quizlowering) area.top -= quizlowering;
  const TRowSpan rows = rowsmeeting(area, quizmargin, lineheight, thequiz.Count());
  auto lineat = [&](int i) -> const TQuiz& { return *thequiz.at<TQuiz>(i); };
  int currentquestion = 1;
  for (int i = 0; i < rows.first; ++i)
    if (lineat(i).sub) ++currentquestion;
  for (int i = rows.first; i <= rows.last; ++i) {
    const TQuiz& line = lineat(i);
    const int ylocation = quizmargin + i * lineheight;
    int xlocation = quizmargin;
    canvas.mark({.kind = TPartKind::line, .row = i});
    if (line.sub) {
      const std::string blah = questionnumber(currentquestion++);
      canvas.textout(xlocation, ylocation, blah);
      xlocation += canvas.textextent(blah).width;
      drawsubscripted(canvas, xlocation, ylocation, line.letters,
                      showsname(line) ? namedigits : subscriptdigits, quizlowering);
    } else {
      canvas.textout(xlocation, ylocation, instructiontext(line.letters));
    }
  }
  canvas.mark({});
  // The page ends at the lowest text a whole paint draws, however little this paint drew.
  for (int i = thequiz.Count() - 1; i >= 0; --i) {
    const TQuiz& line = lineat(i);
    if (!line.sub && line.letters.empty()) continue;
    const bool lowered = line.sub && !showsname(line) &&
                         line.letters.find_first_of(subscriptdigits) != std::string::npos;
    canvas.pageend(quizmargin + i * lineheight + lineheight + (lowered ? quizlowering : 0));
    break;
  }
  canvas.selectfont(previous);
  return quizmargin + thequiz.Count() * lineheight;
}
