#include "practice/paintpractice.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chem/elements.h"
#include "chem/render.h"
#include "data/catalogue.h"
#include "data/codepage.h"

namespace {
// A label drawn as one string, then a text with lowered digits right after it.
void labelled(TCanvas& dc, int x, int y, std::string_view label, std::string_view text) {
  dc.textout(x, y, label);
  // The label's width is measured in the font it was just drawn in, so the text starts where the
  // label ends.
  drawsubscripted(dc, x + dc.textextent(label).width, y, text, subscriptdigits, practicelowering);
}

// A word of a hint that is a formula ("Ca(C2H3O2)2." without its stop): its digits are
// drawn lowered, as in the verdict's own formulas.
std::size_t formulalength(std::string_view word) {
  std::size_t n = word.size();
  while (n > 0 &&
         (word[n - 1] == '.' || word[n - 1] == ',' || word[n - 1] == ';' || word[n - 1] == ':'))
    --n;
  const std::string_view core = word.substr(0, n);
  if (core.find_first_of("0123456789") == std::string_view::npos || !checkformula(core).ok())
    return 0;
  return n;
}

// A line of a hint from x: each formula by characters with its digits `lowering` pixels
// lower, the words between formulas as one string. Only measures when `draw` is false.
// Gives the width.
int hintline(TCanvas& dc, int x, int y, std::string_view line, int lowering, bool draw) {
  int at = x;
  std::string plain;
  const auto flush = [&] {
    if (plain.empty()) return;
    if (draw) dc.textout(at, y, plain);
    at += dc.textextent(plain).width;
    plain.clear();
  };
  for (std::size_t i = 0; i <= line.size();) {
    const std::size_t blank = std::min(line.find(' ', i), line.size());
    const std::string_view word = line.substr(i, blank - i);
    if (const std::size_t n = formulalength(word)) {
      flush();
      const std::string_view formula = word.substr(0, n);
      if (draw) drawsubscripted(dc, at, y, formula, subscriptdigits, lowering);
      for (char c : formula) at += dc.textextent(std::string_view(&c, 1)).width;
      plain += word.substr(n);
    } else {
      plain += word;
    }
    if (blank < line.size()) plain += ' ';
    i = blank + 1;
  }
  flush();
  return at - x;
}

// The words of `text` in lines no wider than `room`, at most `most` of them; a word wider
// than a line is cut, and a text that does not fit ends in "...".
std::vector<std::string> wrap(TCanvas& dc, std::string_view text, int room, int most) {
  std::vector<std::string> lines;
  std::string line;
  const auto fits = [&](const std::string& t) { return hintline(dc, 0, 0, t, 0, false) <= room; };
  std::size_t at = 0;
  while (at < text.size() && static_cast<int>(lines.size()) < most) {
    const std::size_t blank = text.find(' ', at);
    const std::string word(text.substr(at, blank == std::string_view::npos ? blank : blank - at));
    const std::string longer = line.empty() ? word : line + " " + word;
    if (fits(longer)) {
      line = longer;
      at = blank == std::string_view::npos ? text.size() : blank + 1;
    } else if (line.empty()) {
      std::size_t n = word.size();
      while (n > 1 && !fits(word.substr(0, n))) --n;
      lines.push_back(word.substr(0, n));
      at += n;
    } else {
      lines.push_back(std::exchange(line, {}));
    }
  }
  if (!line.empty() && static_cast<int>(lines.size()) < most) lines.push_back(line);
  if (at < text.size() && !lines.empty()) {
    std::string& last = lines.back();
    while (!last.empty() && !fits(last + "...")) last.pop_back();
    while (!last.empty() && last.back() == ' ') last.pop_back();
    last += "...";
  }
  return lines;
}

// The line under the verdict (a wrong answer's hint, a right one's note): in the large
// font when it fits the window, else smaller on as many lines as fit above the prompt,
// each leaving room below it for its lowered digits.
void painthint(TCanvas& dc, int x, std::string_view sentence, int width, TFont smaller) {
  const int room = width - x - 20;
  if (sentence.empty()) return;
  if (hintline(dc, x, hinty, sentence, practicelowering, false) <= room) {
    hintline(dc, x, hinty, sentence, practicelowering, true);
    return;
  }
  // A reader gets the whole sentence, not the lines cut to fit.
  dc.mark({.kind = TPartKind::verdict, .text = sentence});
  const int bigheight = std::max(1, dc.textextent("X").height);
  const TFont big = dc.selectfont(smaller);
  const int height = std::max(1, dc.textextent("X").height);
  const int lowering = std::max(1, practicelowering * height / bigheight);
  const int pitch = height + lowering;
  const int most = std::max(1, (prompty - 2 - hinty) / pitch);
  int y = hinty;
  for (const std::string& line : wrap(dc, sentence, std::max(room, 1), most)) {
    hintline(dc, x, y, line, lowering, true);
    y += pitch;
  }
  dc.selectfont(big);
}

// How far a review has come, between the answer and the score.
constexpr int reviewy = 260;
}  // namespace

TCaretPlace paintpractice(TCanvas& dc, const TPracticeView& view, TFont bigfont, int width) {
  const TFont previous = dc.selectfont(bigfont);
  dc.settextcolor(verdictcolor);
  if (const std::optional<TVerdict>& verdict = view.verdict) {
    dc.mark({.kind = TPartKind::verdict});
    if (verdict->right) {
      dc.textout(20, 10, ansitext(ktr("practice", "You are correct!!")));
      painthint(dc, 20, verdict->note, width, previous);
    } else if (verdict->asked == TAsked::formula) {
      dc.textout(20, 10,
                 fill(ansitext(ktr("practice", "You are incorrect!!  %1")), {verdict->shown}));
      labelled(dc, 20, 40, ansitext(ktr("practice", "Your answer: ")), verdict->answer);
      labelled(dc, 20, 70, ansitext(ktr("practice", "Correct answer: ")), verdict->rightanswer);
      painthint(dc, 20, verdict->hintsentence, width, previous);
    } else {
      labelled(dc, 20, 10, ansitext(ktr("practice", "You are incorrect!! ")), verdict->shown);
      dc.textout(10, 40, fill(ansitext(ktr("practice", "Your answer: %1")), {verdict->answer}));
      dc.textout(10, 70,
                 fill(ansitext(ktr("practice", "Correct answer: %1")), {verdict->rightanswer}));
      painthint(dc, 10, verdict->hintsentence, width, previous);
    }
  }

  const bool name = view.question.asked == TAsked::name;
  dc.mark({.kind = TPartKind::question});
  dc.settextcolor(promptcolor);
  if (name) {
    dc.textout(20, prompty, ansitext(ktr("practice", "Name the following compound:")));
    dc.settextcolor(compoundcolor);
    drawsubscripted(dc, 20, 180, view.question.formula, subscriptdigits, practicelowering);
  } else {
    dc.textout(20, prompty,
               ansitext(ktr("practice", "What is the formula for the following compound:")));
    dc.settextcolor(compoundcolor);
    dc.textout(20, 180, view.question.name);
  }

  dc.settextcolor(answercolor);
  dc.mark({.kind = TPartKind::answer, .text = view.answer});
  if (name)
    dc.textout(answerx, answery, view.answer);
  else
    drawsubscripted(dc, answerx, answery, view.answer, subscriptdigits, practicelowering);
  const TCaretPlace caret{answerx + dc.textextent(view.answer).width,
                          answery + dc.textextent("X").height};

  if (view.reviewtotal > 0) {
    dc.mark({.kind = TPartKind::note});
    dc.textout(20, reviewy,
               fill(ansitext(ktr("practice", "Review: %1 of %2 left")),
                    {std::to_string(view.reviewleft), std::to_string(view.reviewtotal)}));
  }

  // Counts of any size are shown whole.
  dc.mark({.kind = TPartKind::score, .value = view.numbercorrect, .most = view.numbertried});
  dc.textout(20, 300,
             fill(ansitext(ktr("practice", "Number correct: %1  out of: %2")),
                  {std::to_string(view.numbercorrect), std::to_string(view.numbertried)}));
  dc.mark({.kind = TPartKind::note});
  dc.textout(50, 350, ansitext(ktr("practice", "Press Enter when done.")));
  dc.mark({});
  dc.selectfont(previous);
  return caret;
}
