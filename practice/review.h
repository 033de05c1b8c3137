#pragma once
// What a student missed since the score was last reset, and the review that asks those
// compounds again, each as the kind it was missed as, until each has been answered right
// once. It judges nothing and draws nothing: the practice window asks, judges with TJudge
// and says here how each answer went.

#include <deque>
#include <string>
#include <vector>

#include "practice/judge.h"

// A compound as a question asked it.
struct TQuestion {
  TAsked asked = TAsked::name;  // what the student had to type
  std::string name;             // the compound's name, Windows-1252
  std::string formula;
  // What the question shows: the formula when the name is asked, else the name.
  const std::string& shown() const { return asked == TAsked::name ? formula : name; }
  friend bool operator==(const TQuestion&, const TQuestion&) = default;
};

class TReview {
 public:
  // A wrong answer outside a review: a review's answers are neither misses nor in the score.
  void missed(const TQuestion& question);
  // The score counts from 0 again: every miss before is forgotten and a review ends.
  void reset();

  // Every miss since the reset, in the order missed, repeats kept.
  const std::vector<TQuestion>& misses() const { return Misses; }
  // Their compounds' names, as the results log lists them.
  std::vector<std::string> missednames() const;

  // Starts a review of the misses so far: each compound and kind once, in the order first
  // missed. False, and no review, when nothing was missed.
  bool start();
  bool reviewing() const { return !Queue.empty(); }
  // The question to ask now. REQUIRES: reviewing().
  const TQuestion& question() const { return Queue.front(); }
  // The answer to question(): right, it is done; wrong, it is asked again after the others.
  // The review is over (reviewing() false) once the last is answered right.
  void answered(bool right);
  // The questions still to be answered right, of the total the review started with.
  int left() const { return static_cast<int>(Queue.size()); }
  int total() const { return Total; }
  // Ends a review before its end; the misses stay.
  void stop() { Queue.clear(); }

 private:
  std::vector<TQuestion> Misses;
  std::deque<TQuestion> Queue;
  int Total = 0;
};
