/*
 * Composes the practice report as one string for the printer; nothing is sent from here. The
 * heading, date and score come first, then a numbered block for each miss, whose lines labelled()
 * lays out either as a formula with subscripts or as text wrapped beside its label.
 */
#include "practice/report.h"

#include <algorithm>
#include <cstdio>

#include "chem/render.h"
#include "data/catalogue.h"
#include "data/codepage.h"

namespace {

constexpr std::size_t paperwidth = 80;
constexpr std::size_t indent = 4;
// "    Right answer: " and its kin: the English width, or what a longer translation needs.
constexpr std::size_t labelwidth = 18;

// Pieces of at most `width` characters, broken at blanks; a word longer than `width` is cut.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
  // REQUIRES: `width` is at least 1, or a cut would take nothing off and the loop would not end.
  std::vector<std::string> lines;
  while (text.size() > width) {
    // One character beyond the width is searched, so a word that ends exactly at the edge stays
    // whole: "ab cd" at width 2 gives "ab" and "cd". A blank at position 0 would make an empty
    // line and counts as no break.
    std::size_t at = text.substr(0, width + 1).rfind(' ');
    if (at == std::string_view::npos || at == 0) at = width;
    lines.emplace_back(text.substr(0, at));
    text.remove_prefix(at);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  // Reached for empty text too, so there is at least one line and the label gets printed.
  lines.emplace_back(text);
  return lines;
}

// One labelled line of a miss: a formula with its subscripts, any other text wrapped under
// the label.
void labelled(std::string& out, std::string_view label, std::string_view text, bool formula,
              std::size_t width) {
  std::string pad = std::string(indent, ' ') + std::string(label);
  // Pads the label to the common column; a longer label would be cut, so `width` has to allow for
  // the longest.
  pad.resize(width, ' ');
  if (formula) {
    out += pad;
    printsubscripted(out, text, subscriptdigits);
    out += "\r\n";
    return;
  }
  bool first = true;
  for (const std::string& line : wrapped(text, paperwidth - width)) {
    out += first ? pad : std::string(width, ' ');
    out += line + "\r\n";
    first = false;
  }
}

}  // namespace

int percentright(int right, int tried) {
  if (tried <= 0) return -1;
  // Both sides are doubled so that adding `tried` adds one half before the division cuts: 1 of 8
  // is 208 / 16 = 13, for 12.5.
  return (right * 200 + tried) / (tried * 2);
}

std::string reporttext(std::string_view firstname, std::string_view lastname, const TDateTime& when,
                       int right, int tried, const std::vector<TVerdict>& missed) {
  // data() can serve as a C string because reportheading views a string literal.
  std::string out = ansitext(ktr("practice", reportheading.data()));
  out += std::string(firstname) + " " + std::string(lastname) + "\r\n";
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d", when.year, when.month, when.day,
                when.hour, when.minute);
  out += fill(ansitext(ktr("practice", "Date: %1")), {stamp}) + "\r\n";
  const int percent = percentright(right, tried);
  out += fill(ansitext(ktr("practice", "Right: %1   Tried: %2   Percent: %3")),
              {std::to_string(right), std::to_string(tried),
               percent < 0 ? std::string("-") : std::to_string(percent) + "%"}) +
         "\r\n\r\n";
  if (missed.empty()) {
    out += ansitext(ktr("practice", "Missed: none")) + "\r\n";
  } else {
    out += fill(ansitext(ktr("practice", "Missed: %1")), {std::to_string(missed.size())}) + "\r\n";
    const std::string yours = ansitext(ktr("practice", "Your answer:"));
    // From here to the end of the block `right` is the label, not the score, which was written
    // above.
    const std::string right = ansitext(ktr("practice", "Right answer:"));
    const std::string hint = ansitext(ktr("practice", "Hint:"));
    // In English the longest label has 13 characters, and 4 + 13 + 1 is just 18; a translated one
    // of 20 would widen the column to 25.
    const std::size_t width =
        std::max(labelwidth, indent + std::max({yours.size(), right.size(), hint.size()}) + 1);
    int number = 0;
    for (const TVerdict& v : missed) {
      const bool formula = v.asked == TAsked::formula;  // the answer is a formula
      std::string head = std::to_string(++number) + ". ";
      if (head.size() < 4) head.resize(4, ' ');  // "100. " keeps its blank
      out += "\r\n" + head;
      // What was shown: a formula (its name was asked) with its subscripts.
      if (formula)
        out += v.shown;
      else
        printsubscripted(out, v.shown, subscriptdigits);
      out += "\r\n";
      // "(none)" is words even where a formula was asked for, so it goes out as plain text.
      labelled(out, yours, v.answer.empty() ? ansitext(ktr("practice", "(none)")) : v.answer,
               formula && !v.answer.empty(), width);
      labelled(out, right, v.rightanswer, formula, width);
      if (!v.hintsentence.empty()) labelled(out, hint, v.hintsentence, false, width);
    }
  }
  out += "\x0C\r\n";
  return out;
}
