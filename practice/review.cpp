/*
 * Keeps every miss in one list and runs a review from a separate queue of distinct questions, so
 * going through or stopping a review never changes the misses.
 */
#include "practice/review.h"

#include <algorithm>

void TReview::missed(const TQuestion& question) {
  Misses.push_back(question);
}

void TReview::reset() {
  Misses.clear();
  Queue.clear();
}

std::vector<std::string> TReview::missednames() const {
  std::vector<std::string> names;
  for (const TQuestion& miss : Misses) names.push_back(miss.name);
  return names;
}

bool TReview::start() {
  // The linear search keeps the first of equal questions: misses A, B, A queue as A, B.
  Queue.clear();
  for (const TQuestion& miss : Misses)
    if (std::find(Queue.begin(), Queue.end(), miss) == Queue.end()) Queue.push_back(miss);
  Total = left();
  return reviewing();
}

void TReview::answered(bool right) {
  if (Queue.empty()) return;
  // Moved out first, since pop_front destroys the front element.
  TQuestion asked = std::move(Queue.front());
  Queue.pop_front();
  if (!right) Queue.push_back(std::move(asked));
}
