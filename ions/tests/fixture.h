#pragma once
// A folder of its own holding both list files, written by the lists themselves: sodium and
// calcium as cations, chloride as the anion.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "ions/ionlists.h"

class SeededLists : public ::testing::Test {
 protected:
  // prefix names the temporary folder, so that a folder left behind says whose it was.
  explicit SeededLists(std::string prefix) : prefix(std::move(prefix)) {}
  void SetUp() override {
    registerdatatypes();
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    TIonLists seed(dir, defaultfilesystem());
    for (const TIonEntry& e : std::vector<TIonEntry>{{"sodium", "Na", "1"}, {"calcium", "Ca", "2"}})
      ASSERT_TRUE(seed.add(TIonSide::cation, e).status);
    ASSERT_TRUE(seed.add(TIonSide::anion, {"chloride", "Cl", "1"}).status);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static std::vector<std::string> names(const TCollection& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list.at<Tion>(i)->name);
    return out;
  }
  std::string prefix;
  std::filesystem::path dir;
};
