/*
 * Runs quiz make with a heading path that is a folder and with one that does not exist, and checks
 * the exit code, the exact complaint and that no quiz file appears. The ion lists are good, so the
 * heading is what makes the run fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/ionfiles.h"
#include "tool/tests/toolrun.h"

namespace {

// A heading that cannot be read is a complaint naming it and why, never a crash, and no
// quiz is written.
TEST_F(ToolTest, AHeadingThatCannotBeReadIsNamedWithItsFault) {
  TCollection cations(10, 5), anions(10, 5);
  // One ion in each list is enough for the limits of 1 and 1 used below.
  ASSERT_TRUE(cations.Insert(std::make_unique<Tion>("Sodium", "Na", 1)));
  ASSERT_TRUE(anions.Insert(std::make_unique<Tion>("Chloride", "Cl", 1)));
  ASSERT_EQ(writeobjectfile(folder / "t.cat", &cations, {}, defaultfilesystem()).message(), "");
  ASSERT_EQ(writeobjectfile(folder / "t.ani", &anions, {}, defaultfilesystem()).message(), "");
  std::filesystem::create_directory(folder / "a folder");
  const struct {
    std::string heading, fault;
  } cases[] = {
      {"a folder", "Is a directory"},
      {"none.txt", "No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    EXPECT_EQ(run({"quiz", "make", "--cations", path("t.cat"), "--anions", path("t.ani"),
                   "--limits", "1", "1", "--heading", path(c.heading), path("q.quz")}),
              1);
    EXPECT_EQ(err, "kelvora-tool: cannot read " + path(c.heading) + ": " + c.fault + "\n");
    // Both cases name the same output, so a file left by the first would show up in the second as
    // well.
    EXPECT_FALSE(std::filesystem::exists(folder / "q.quz"));
  }
}

}  // namespace
