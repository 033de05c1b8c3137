#include "quiz/paintquiz.h"

#include "chem/render.h"
#include "quiz/printquiz.h"
#include "quiz/quiz.h"

int paintquiz(TCanvas& canvas, const TCollection& thequiz) {
  const TFont previous = canvas.selectfont(TFont::ansifixed);
  const int lineheight = canvas.textextent("X").height;
  int ylocation = quizmargin;
  int currentquestion = 1;
  thequiz.ForEach([&](const TObject* item) {
    const auto& line = static_cast<const TQuiz&>(*item);
    int xlocation = quizmargin;
    if (line.sub) {
      const std::string blah = questionnumber(currentquestion++);
      canvas.textout(xlocation, ylocation, blah);
      xlocation += canvas.textextent(blah).width;
      drawsubscripted(canvas, xlocation, ylocation, line.letters, quizdigits, quizlowering);
    } else {
      canvas.textout(xlocation, ylocation, line.letters);
    }
    ylocation += lineheight;
  });
  canvas.selectfont(previous);
  return ylocation;
}
