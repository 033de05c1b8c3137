#pragma once
// Ion lists, quizzes and scratch folders for the quiz tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "data/filesystem.h"
#include "data/ion.h"
#include "data/ionfiles.h"
#include "quiz/quiz.h"

// Ions "<prefix>1" .. "<prefix>n" with symbols "X1".."Xn" style names and charges 1 to 3.
inline PCollection ionlist(int n, const std::string& prefix) {
  auto list = std::make_unique<TCollection>(10, 5);
  for (int i = 1; i <= n; ++i) {
    std::string symbol = prefix.substr(0, 1) + std::to_string(i);
    bool fits = list->Insert(std::make_unique<Tion>(prefix + std::to_string(i), symbol,
                                                    static_cast<int16_t>(i % 3 + 1)));
    if (!fits) std::abort();
  }
  return list;
}

inline PCollection quizof(const std::vector<std::pair<std::string, bool>>& lines) {
  auto quiz = std::make_unique<TCollection>(10, 5);
  for (const auto& [letters, sub] : lines)
    if (!quiz->Insert(std::make_unique<TQuiz>(letters, sub))) std::abort();
  return quiz;
}

inline const TQuiz& lineat(const TCollection& quiz, int i) {
  return *quiz.at<TQuiz>(i);
}

inline std::string readbytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writebytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// A folder of its own for one test, removed afterwards.
class TScratch {
 public:
  TScratch() {
    std::random_device entropy;
    do {
      dir = std::filesystem::temp_directory_path() / ("kelvora-quiz-" + std::to_string(entropy()));
    } while (!std::filesystem::create_directory(dir));
  }
  ~TScratch() { std::filesystem::remove_all(dir); }
  std::filesystem::path operator/(const std::string& name) const { return dir / name; }
  std::filesystem::path dir;
};

#ifdef KELVORA_DEFAULT_IONS
// The folder of the lists a new installation starts with.
inline const std::filesystem::path defaultionsfolder = KELVORA_DEFAULT_IONS;

// Those lists, read as the program reads them; a fatal failure where one is not clean.
inline void readdefaultlists(PCollection& cations, PCollection& anions) {
  ASSERT_EQ(readionfile(defaultionsfolder / cationfilename, cations, defaultfilesystem()).state,
            TFileState::clean);
  ASSERT_EQ(readionfile(defaultionsfolder / anionfilename, anions, defaultfilesystem()).state,
            TFileState::clean);
}
#endif
