#pragma once
// What the Quiz menu's tests share: the main window drawing its quizzes from a seeded random
// source, given as the program gives its own, the steps of making a quiz, and a quiz's lines
// as plain values.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/fixture.h"
#include "data/random.h"
#include "quiz/quiz.h"

using Lines = std::vector<std::pair<std::string, bool>>;

inline Lines linesof(const TCollection& quiz) {
  Lines out;
  quiz.ForEach([&](const TObject* o) {
    const auto& line = static_cast<const TQuiz&>(*o);
    out.emplace_back(line.letters, line.sub);
  });
  return out;
}

// A quiz of these lines, as a quiz file holds them.
inline PCollection quizof(const Lines& lines) {
  auto quiz = std::make_unique<TCollection>(10, 5);
  for (const auto& [letters, sub] : lines)
    if (!quiz->Insert(std::make_unique<TQuiz>(letters, sub))) ADD_FAILURE() << "quiz too long";
  return quiz;
}

// Ions "ion1" .. "ionN" with symbols "X1" .. "XN".
inline std::vector<TIonRow> ions(int n) {
  std::vector<TIonRow> out;
  for (int i = 1; i <= n; ++i)
    out.push_back({"ion" + std::to_string(i), "X" + std::to_string(i), 1});
  return out;
}

class QuizWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    registerstreamtypes();
    drawsfrom = &seeded;
  }
  TSymbolWindow& start(const std::vector<TIonRow>& cations = somecations,
                       const std::vector<TIonRow>& anions = someanions) {
    return open(cations, anions);
  }
  TSeededRandom seeded{7};
  // Quiz -> New with these limits, accepted.
  void newquiz(const std::string& cation, const std::string& anion) {
    screen.answerdialog(TScriptedPlatform::ok({{101, cation}, {102, anion}}));
    screen.choosemenu(*window, cmnew);
  }
  void done() { screen.choosemenu(window->quizdesk().headingwindow(), cmdoneheading); }
  // A whole new quiz from this heading, shown in the quiz window.
  void makequiz(const std::string& heading, const std::string& cation = "3",
                const std::string& anion = "2") {
    newquiz(cation, anion);
    screen.seteditor(window->quizdesk().headingwindow(), heading);
    done();
  }
};
