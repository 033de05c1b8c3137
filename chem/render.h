#pragma once
// Formula text with subscript digits: lowered on screen, ESC/P subscripts on paper.

#include <string>
#include <string_view>

#include "shapes/canvas.h"

// The digits set as subscripts wherever formula text is rendered: every digit of a formula
// is a subscript, a 7, 8, 9 or 0 no less a count.
inline constexpr std::string_view subscriptdigits = "0123456789";
// A name's digits ("Cation10") are part of the name, never subscripts: names are drawn and
// printed through the same routines with this empty set, so they keep a formula's spacing.
inline constexpr std::string_view namedigits = "";
// How far each place lowers them on the screen.
inline constexpr int listlowering = 4;
inline constexpr int quizlowering = 4;
inline constexpr int practicelowering = 8;

inline constexpr std::string_view subscripton = "\x1B\x53\x01";
inline constexpr std::string_view subscriptoff = "\x1B\x54";

// Draws each character alone, digits of the set `lowering` pixels lower; gives the x
// just after the last character (the sum of single-character widths).
int drawsubscripted(TCanvas& canvas, int x, int y, std::string_view text, std::string_view digits,
                    int lowering);

// Appends the text to `out`, each digit of the set wrapped in subscript on/off. No line end.
void printsubscripted(std::string& out, std::string_view text, std::string_view digits);

// Rows as lists draw them: `count` rows, the first at `top`, each `pitch` high (pitch > 0)
// and as wide as the page. first..last (from 0) are the rows that meet `area`; first > last
// when none does. A paint draws only those and leaves every row at top + index * pitch.
struct TRowSpan {
  int first = 0, last = -1;
};
TRowSpan rowsmeeting(const TPageRect& area, int top, int pitch, int count);
