/*
 * Checks the two ways a formula's digits are set low: as control bytes around each digit in
 * printed text, and as a lower y for each digit on a canvas. Both walk the text one character at a
 * time. Printing appends to a string the caller owns; drawing returns the x after the last
 * character. A recording canvas keeps each piece drawn, so positions can be compared.
 */
#include "chem/render.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/testing/recordingcanvas.h"

namespace {

TEST(PrintSubscripted, QuizLineBytes) {
  // Starting with text shows that the output is appended, and that the digit already there is left
  // as it is.
  std::string out = "1.   ";
  printsubscripted(out, "Al2(SO4)3", subscriptdigits);
  // The 2, the 4 and the 3 each stand between 1B 53 01 and 1B 54; letters and parentheses go
  // through bare.
  const std::string expected =
      "1.   "
      "\x41\x6C\x1B\x53\x01\x32\x1B\x54\x28\x53\x4F\x1B\x53\x01\x34\x1B\x54\x29\x1B\x53\x01\x33"
      "\x1B\x54";
  EXPECT_EQ(out, expected);
}

TEST(PrintSubscripted, EachDigitIsWrappedOnItsOwn) {
  std::string out;
  printsubscripted(out, "X12", subscriptdigits);
  // The literal is split after \x01 because a hex escape takes in any hex digit that follows it.
  EXPECT_EQ(out, std::string("X\x1B\x53\x01"
                             "1\x1B\x54\x1B\x53\x01"
                             "2\x1B\x54"));
}

// Every digit of a formula is a count, on the list and on the quiz alike.
TEST(PrintSubscripted, EveryDigitIsASubscriptOnThePrintedListAndQuiz) {
  for (char d = '0'; d <= '9'; ++d) {
    std::string out;
    printsubscripted(out, std::string("K") + d, subscriptdigits);
    EXPECT_EQ(out, std::string("K\x1B\x53\x01") + d + "\x1B\x54") << d;
  }
}

TEST(PrintSubscripted, TextWithoutDigitsIsWrittenUnchanged) {
  std::string out;
  printsubscripted(out, "NaCl (aq) +-", subscriptdigits);
  EXPECT_EQ(out, "NaCl (aq) +-");
  std::string none;
  printsubscripted(none, "", subscriptdigits);
  EXPECT_EQ(none, "");
}

TEST(PrintSubscripted, StopsAtTheTerminator) {
  std::string out;
  // The length of 4 is given so that the view reaches past the zero byte; built from the pointer
  // alone it would end there by itself. The split keeps \0 and 2 from being read as one octal
  // escape.
  printsubscripted(out,
                   std::string_view("Na\0"
                                    "2",
                                    4),
                   subscriptdigits);
  EXPECT_EQ(out, "Na");
}

TEST(DrawSubscripted, DichromateInTheMainWindowLowersTheTwoAndTheSeven) {
  TRecordingCanvas canvas;
  int end = drawsubscripted(canvas, 100, 20, "Cr2O7", subscriptdigits, listlowering);
  // The recording canvas makes each character 8 wide, so five of them end at 140.
  EXPECT_EQ(end, 100 + 5 * 8);
  // Stops the test before the loop could index past what was drawn.
  ASSERT_EQ(canvas.drawn.size(), 5u);
  const struct {
    int x, y;
    const char* text;
  } want[] = {{100, 20, "C"}, {108, 20, "r"}, {116, 24, "2"}, {124, 20, "O"}, {132, 24, "7"}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(canvas.drawn[i].x, want[i].x) << i;
    EXPECT_EQ(canvas.drawn[i].y, want[i].y) << i;
    EXPECT_EQ(canvas.drawn[i].text, want[i].text) << i;
  }
}

TEST(DrawSubscripted, ThePracticeWindowLowersEveryDigitEightPixels) {
  TRecordingCanvas practice;
  drawsubscripted(practice, 0, 0, "H0123456789", subscriptdigits, practicelowering);
  ASSERT_EQ(practice.drawn.size(), 11u);
  EXPECT_EQ(practice.drawn[0].y, 0);
  for (std::size_t i = 1; i < 11; ++i) EXPECT_EQ(practice.drawn[i].y, 8) << practice.drawn[i].text;
}

TEST(DrawSubscripted, EveryDigitIsLoweredInTheMainWindowAndTheQuizWindow) {
  for (int lowering : {listlowering, quizlowering})
    for (char d = '0'; d <= '9'; ++d) {
      TRecordingCanvas canvas;
      drawsubscripted(canvas, 0, 10, std::string("K") + d, subscriptdigits, lowering);
      ASSERT_EQ(canvas.drawn.size(), 2u);
      EXPECT_EQ(canvas.drawn[0].y, 10);
      // Both lowerings are 4, which takes a digit from 10 to 14.
      EXPECT_EQ(canvas.drawn[1].y, 14) << d;
    }
}

TEST(DrawSubscripted, AdvanceIsTheSumOfSingleCharacterWidths) {
  // A canvas whose widths differ per character shows that each one is measured alone.
  struct Proportional : TRecordingCanvas {
    TExtent textextent(std::string_view text) override {
      int w = 0;
      for (char c : text) w += c == 'i' ? 3 : 9;
      return {w, 13};
    }
  } canvas;
  int end = drawsubscripted(canvas, 10, 0, "Li2", subscriptdigits, quizlowering);
  EXPECT_EQ(end, 10 + 9 + 3 + 9);
  ASSERT_EQ(canvas.drawn.size(), 3u);
  // The 2 starts after L and i: 10 + 9 + 3 = 22.
  EXPECT_EQ(canvas.drawn[2].x, 22);
  EXPECT_EQ(canvas.drawn[2].y, 4);
}

TEST(DrawSubscripted, EmptyTextDrawsNothingAndStaysPut) {
  TRecordingCanvas canvas;
  EXPECT_EQ(drawsubscripted(canvas, 37, 5, "", subscriptdigits, listlowering), 37);
  EXPECT_TRUE(canvas.drawn.empty());
}

}  // namespace
