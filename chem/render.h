#pragma once
// Formula text with subscript digits: lowered on screen, ESC/P subscripts on paper.

#include <string>
#include <string_view>

#include "platform/canvas.h"

// Digit sets and lowerings of the five places that render formula text.
// Every digit of a formula is a subscript: a 7, 8, 9 or 0 in a formula is no less a count.
inline constexpr std::string_view listdigits = "0123456789";      // main window and printed list
inline constexpr std::string_view quizdigits = "0123456789";      // quiz window and printed quiz
inline constexpr std::string_view practicedigits = "0123456789";  // practice window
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
