#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/printer.h"
#include "platform/scripted/scripted.h"

namespace fs = std::filesystem;

namespace {
std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class Lpt1 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("KELVORA_LPT1")) saved = old;
    // One file per process: the normal and the sanitizer suite may run at the same time.
    out = fs::temp_directory_path() / ("kelvora-lpt1-test-" + std::to_string(getpid()) + ".prn");
    fs::remove(out);
  }
  void TearDown() override {
    if (saved)
      setenv("KELVORA_LPT1", saved->c_str(), 1);
    else
      unsetenv("KELVORA_LPT1");
    fs::remove(out);
  }
  std::optional<std::string> saved;
  fs::path out;
};

const std::string printout = std::string(
    "Cations:\r\nN H\x1BS\x01"
    "4\x1BT  1+\r\n\f\r\n",
    27);
}  // namespace

TEST_F(Lpt1, TheSettingNamesTheFileThatGetsTheBytesExactly) {
  setenv("KELVORA_LPT1", out.c_str(), 1);
  std::string error;
  auto lpt = openfiledevice("LPT1", error);
  ASSERT_TRUE(lpt) << error;
  EXPECT_TRUE(lpt->write(printout));
  EXPECT_TRUE(lpt->close());
  EXPECT_EQ(contents(out), printout);
  // The next printout empties it first.
  lpt = openfiledevice("lpt1", error);
  ASSERT_TRUE(lpt);
  lpt->write("x");
  lpt->close();
  EXPECT_EQ(contents(out), "x");
}

TEST_F(Lpt1, WithoutTheSettingTheBytesGoToLpt1PrnInTheWorkingFolder) {
  unsetenv("KELVORA_LPT1");
  EXPECT_EQ(devicepath("LPT1"), "LPT1.PRN");
  std::string error;
  auto lpt = openfiledevice("LPT1", error);
  ASSERT_TRUE(lpt) << error;
  lpt->write(printout);
  lpt->close();
  EXPECT_EQ(contents(fs::current_path() / "LPT1.PRN"), printout);
  fs::remove(fs::current_path() / "LPT1.PRN");
}

TEST_F(Lpt1, OpenAndWriteFailuresAreReturnedNamingTheFile) {
  std::string error;
  setenv("KELVORA_LPT1", "/nonexistent-folder/printer", 1);
  EXPECT_FALSE(openfiledevice("LPT1", error));
  EXPECT_NE(error.find("/nonexistent-folder/printer"), std::string::npos) << error;

  setenv("KELVORA_LPT1", "/dev/full", 1);
  auto lpt = openfiledevice("LPT1", error);
  ASSERT_TRUE(lpt) << error;
  EXPECT_FALSE(lpt->write(printout));
  EXPECT_FALSE(lpt->write("more"));  // stays failed
  EXPECT_FALSE(lpt->close());
  EXPECT_NE(lpt->error().find("/dev/full"), std::string::npos) << lpt->error();

  EXPECT_FALSE(openfiledevice("LPT2", error));
}

TEST(ScriptedPrinter, RecordsEachPrintoutAndFailsOnDemand) {
  TScriptedPlatform screen;
  std::string error;
  auto lpt = opendevice("LPT1", error);
  ASSERT_TRUE(lpt);
  lpt->write("one\r\n");
  EXPECT_EQ(screen.printing, "one\r\n");
  EXPECT_TRUE(lpt->close());
  EXPECT_EQ(screen.printouts, (std::vector<std::string>{"one\r\n"}));

  screen.printerfailsafter = 3;
  lpt = opendevice("LPT1", error);
  EXPECT_FALSE(lpt->write("two\r\n"));
  EXPECT_FALSE(lpt->close());
  EXPECT_EQ(screen.printouts.back(), "two");
  EXPECT_NE(lpt->error(), "");

  screen.printeropenfails = true;
  EXPECT_FALSE(opendevice("LPT1", error));
  EXPECT_NE(error, "");
}
