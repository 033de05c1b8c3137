/*
 * Follows a printout's bytes from the opened device to where they end up: the file named by an
 * environment variable, a default file, a full device, a FIFO, a faulty file system and the
 * scripted platform's own record. Opening gives either a device or null with a message; after that
 * write() and close() report success and the device keeps its error text. The environment belongs
 * to the whole process, so the fixture saves the variable before a test and puts it back
 * afterwards.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/filesystem.h"
#include "data/testing/faultyfilesystem.h"
#include "platform/printer.h"
#include "platform/scripted/scripted.h"

namespace fs = std::filesystem;

namespace {
// Binary mode leaves every byte as it is, so a changed line end or control code would show in the
// comparison.
std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class Lpt1 : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied at once, because a later setenv may invalidate the pointer from getenv. The optional
    // keeps "not set" apart from "set to nothing", so TearDown can restore either.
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
  auto lpt = openfiledevice("LPT1", defaultfilesystem(), error);
  ASSERT_TRUE(lpt) << error;
  EXPECT_TRUE(lpt->write(printout));
  EXPECT_TRUE(lpt->close());
  EXPECT_EQ(contents(out), printout);
  // The next printout empties it first.
  lpt = openfiledevice("lpt1", defaultfilesystem(), error);
  ASSERT_TRUE(lpt);
  lpt->write("x");
  lpt->close();
  EXPECT_EQ(contents(out), "x");
}

TEST_F(Lpt1, WithoutTheSettingTheBytesGoToLpt1PrnInTheWorkingFolder) {
  unsetenv("KELVORA_LPT1");
  EXPECT_EQ(devicepath("LPT1"), "LPT1.PRN");
  std::string error;
  auto lpt = openfiledevice("LPT1", defaultfilesystem(), error);
  ASSERT_TRUE(lpt) << error;
  lpt->write(printout);
  lpt->close();
  EXPECT_EQ(contents(fs::current_path() / "LPT1.PRN"), printout);
  fs::remove(fs::current_path() / "LPT1.PRN");
}

TEST_F(Lpt1, OpenAndWriteFailuresAreReturnedNamingTheFile) {
  std::string error;
  setenv("KELVORA_LPT1", "/nonexistent-folder/printer", 1);
  EXPECT_FALSE(openfiledevice("LPT1", defaultfilesystem(), error));
  EXPECT_NE(error.find("/nonexistent-folder/printer"), std::string::npos) << error;

  // On Linux /dev/full can be opened, but writing to it fails with "no space left". The fault thus
  // shows up after a successful open, unlike the missing folder above.
  setenv("KELVORA_LPT1", "/dev/full", 1);
  auto lpt = openfiledevice("LPT1", defaultfilesystem(), error);
  ASSERT_TRUE(lpt) << error;
  EXPECT_FALSE(lpt->write(printout));
  EXPECT_FALSE(lpt->write("more"));  // stays failed
  EXPECT_FALSE(lpt->close());
  EXPECT_NE(lpt->error().find("/dev/full"), std::string::npos) << lpt->error();

  // LPT2 is refused even while the setting for LPT1 is in place.
  EXPECT_FALSE(openfiledevice("LPT2", defaultfilesystem(), error));
}

// A FIFO in the printer's place: with nothing reading it the printout fails at once; with
// a reader that takes nothing, the write gives up after a few seconds. Neither waits for
// ever.
TEST_F(Lpt1, AFifoThatNobodyReadsNeverHangsThePrintout) {
  std::string pattern = (fs::temp_directory_path() / "kelvora-fifo-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path fifo = fs::path(pattern) / "printer";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  setenv("KELVORA_LPT1", fifo.c_str(), 1);

  std::string error;
  EXPECT_FALSE(openfiledevice("LPT1", defaultfilesystem(), error));
  EXPECT_EQ(error,
            "Could not open the printer LPT1 (" + fifo.string() + "): nothing is reading from it");

  // O_NONBLOCK lets this open return without waiting for a writer. The descriptor only has to stay
  // open, unread, until the writes are done: without a reader they would fail for another reason
  // than the pause tested here.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  auto lpt = openfiledevice("LPT1", defaultfilesystem(), error);
  ASSERT_TRUE(lpt) << error;
  EXPECT_TRUE(lpt->write("fits in the pipe"));
  // 1 << 20 is 1048576 bytes, while a Linux pipe holds 65536 by default, so the write fills the
  // pipe and then makes no more progress.
  EXPECT_FALSE(lpt->write(std::string(1 << 20, 'x')));  // more than any pipe holds
  EXPECT_EQ(lpt->error(), "Could not write to the printer LPT1 (" + fifo.string() +
                              "): it took nothing for 5 seconds");
  lpt->close();
  close(reader);
  fs::remove_all(pattern);
}

// The device file goes through the file system the platform was given, so its faults reach
// the printout.
TEST_F(Lpt1, TheDeviceFilesFaultsAreTheDevicesNamingTheFile) {
  setenv("KELVORA_LPT1", out.c_str(), 1);
  TFaultyFileSystem faulty;
  faulty.failopen = EACCES;
  std::string error;
  EXPECT_FALSE(openfiledevice("LPT1", faulty, error));
  EXPECT_EQ(error, "Could not open the printer LPT1 (" + out.string() + "): Permission denied");
  // The open fault is cleared first so that the next device opens. The ten bytes of space then run
  // out within the printout, and the message must speak of writing, not opening.
  faulty.failopen = 0;
  faulty.diskspace = 10;
  auto lpt = openfiledevice("LPT1", faulty, error);
  ASSERT_TRUE(lpt) << error;
  EXPECT_FALSE(lpt->write(printout));
  EXPECT_FALSE(lpt->close());
  EXPECT_EQ(lpt->error(),
            "Could not write to the printer LPT1 (" + out.string() + "): No space left on device");
}

TEST(ScriptedPrinter, RecordsEachPrintoutAndFailsOnDemand) {
  TScriptedPlatform screen;
  std::string error;
  auto lpt = opendevice("LPT1", error);
  ASSERT_TRUE(lpt);
  // Bytes gather in printing while the device is open; close() adds the finished printout to
  // printouts.
  lpt->write("one\r\n");
  EXPECT_EQ(screen.printing, "one\r\n");
  EXPECT_TRUE(lpt->close());
  EXPECT_EQ(screen.printouts, (std::vector<std::string>{"one\r\n"}));

  // Three bytes are taken and the line end is refused, so "two" is what remains. close() reports
  // the failure yet still records the part that was printed.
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
