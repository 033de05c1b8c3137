#include "practice/review.h"

#include <gtest/gtest.h>

namespace {

const TQuestion nacl{TAsked::name, "Sodium Chloride", "NaCl"};
const TQuestion naclformula{TAsked::formula, "Sodium Chloride", "NaCl"};
const TQuestion cao{TAsked::name, "Calcium Oxide", "CaO"};
const TQuestion alo{TAsked::formula, "Aluminum Oxide", "Al2O3"};

// The questions a review asks, answering each as `answers` says in turn, until it is over.
std::vector<std::string> reviewed(TReview& review, std::vector<bool> answers) {
  std::vector<std::string> asked;
  for (bool right : answers) {
    if (!review.reviewing()) break;
    asked.push_back(review.question().shown());
    review.answered(right);
  }
  return asked;
}

TEST(Review, AsksEachMissedCompoundAsItWasMissedUntilAnsweredRightOnce) {
  TReview review;
  for (const TQuestion& q : {nacl, cao, nacl, alo, naclformula}) review.missed(q);
  ASSERT_TRUE(review.start());
  EXPECT_EQ(review.left(), 4);
  // A wrong answer sends the question behind the others; a right one ends it.
  EXPECT_EQ(reviewed(review, {false, true, true, true, false, true, true}),
            (std::vector<std::string>{"NaCl", "CaO", "Aluminum Oxide", "Sodium Chloride", "NaCl",
                                      "NaCl"}));
  EXPECT_FALSE(review.reviewing());
  EXPECT_EQ(review.left(), 0);
  // The misses stay until the score is reset, so the log and a second review still see them.
  EXPECT_EQ(review.missednames(),
            (std::vector<std::string>{"Sodium Chloride", "Calcium Oxide", "Sodium Chloride",
                                      "Aluminum Oxide", "Sodium Chloride"}));
  EXPECT_TRUE(review.start());
  EXPECT_EQ(review.left(), 4);
}

TEST(Review, NothingMissedSinceTheResetGivesNoReview) {
  TReview review;
  EXPECT_FALSE(review.start());
  EXPECT_FALSE(review.reviewing());
  review.missed(cao);
  ASSERT_TRUE(review.start());
  review.reset();
  EXPECT_FALSE(review.reviewing());
  EXPECT_TRUE(review.misses().empty());
  EXPECT_FALSE(review.start());
}

TEST(Review, StoppedEarlyKeepsTheMisses) {
  TReview review;
  review.missed(cao);
  review.missed(alo);
  ASSERT_TRUE(review.start());
  review.answered(true);
  review.stop();
  EXPECT_FALSE(review.reviewing());
  EXPECT_EQ(review.misses().size(), 2u);
  ASSERT_TRUE(review.start());
  EXPECT_EQ(review.question(), cao);
}

}  // namespace
