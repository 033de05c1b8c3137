/*
 * Exercises printing from the device name down to the bytes on disk, and the messages a user sees
 * when it fails. The Lpt1 tests point KELVORA_LPT1 at an ordinary file, a missing folder,
 * /dev/full or a FIFO, open the device through a file system object, and compare the stored bytes
 * or the status text. The later tests need no real output: a TScriptedPlatform records message
 * boxes and printouts and hands back prepared answers and faults. Its answers and faults must be
 * set before the call that is to meet them.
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
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/scripted/scripted.h"
#include "platform/window.h"

namespace fs = std::filesystem;

namespace {
// Reads in binary mode, so that carriage returns, control codes and form feeds are compared as
// they were stored. A file that cannot be opened yields an empty string, which then fails the
// comparison.
std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test changes a process-wide environment variable, so the fixture puts back what it found;
// otherwise one test's printer would leak into the next.
class Lpt1 : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a string because a later setenv may invalidate the pointer that
    // getenv returned. An empty optional means the variable was not set, which differs from set
    // but empty.
    if (const char* old = std::getenv("KELVORA_LPT1")) saved = old;
    // One file per process: the normal and the sanitizer suite may run at the same time.
    out = fs::temp_directory_path() / ("kelvora-lpt1-test-" + std::to_string(getpid()) + ".prn");
    // A process id can come round again, so a file left by an earlier run is cleared; removing a
    // missing file is no error.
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

// The literal is split after \x01 because a hex escape takes every hex digit that follows: joined
// up, \x014 would be read as one character instead of byte 1 and the digit 4.
const std::string printout = std::string(
    "Cations:\r\nN H\x1BS\x01"
    "4\x1BT  1+\r\n\f\r\n",
    27);
}  // namespace

TEST_F(Lpt1, TheSettingNamesTheFileThatGetsTheBytesExactly) {
  setenv("KELVORA_LPT1", out.c_str(), 1);
  auto lpt = openfiledevice("LPT1", defaultfilesystem());
  ASSERT_TRUE(lpt.device) << lpt.status.message();
  EXPECT_TRUE(lpt.device->write(printout).ok());
  EXPECT_TRUE(lpt.device->close().ok());
  EXPECT_EQ(contents(out), printout);
  // The next printout empties it first.
  lpt = openfiledevice("lpt1", defaultfilesystem());
  // The device name is given in lower case this time, so this also checks that case does not
  // matter.
  ASSERT_TRUE(lpt.device);
  (void)lpt.device->write("x");
  (void)lpt.device->close();
  // Only "x" may remain; a longer result would mean that the earlier printout was overwritten in
  // place or appended to.
  EXPECT_EQ(contents(out), "x");
}

TEST_F(Lpt1, WithoutTheSettingTheBytesGoToLpt1PrnInTheWorkingFolder) {
  unsetenv("KELVORA_LPT1");
  EXPECT_EQ(devicepath("LPT1"), "LPT1.PRN");
  auto lpt = openfiledevice("LPT1", defaultfilesystem());
  ASSERT_TRUE(lpt.device) << lpt.status.message();
  (void)lpt.device->write(printout);
  (void)lpt.device->close();
  EXPECT_EQ(contents(fs::current_path() / "LPT1.PRN"), printout);
  // TearDown removes only the file named by out, so the one in the working folder has to be
  // removed here.
  fs::remove(fs::current_path() / "LPT1.PRN");
}

TEST_F(Lpt1, OpenAndWriteFailuresAreReturnedNamingTheFile) {
  setenv("KELVORA_LPT1", "/nonexistent-folder/printer", 1);
  auto lpt = openfiledevice("LPT1", defaultfilesystem());
  EXPECT_FALSE(lpt.device);
  EXPECT_EQ(lpt.status.message(),
            "Could not open the printer LPT1 (/nonexistent-folder/printer): No such file or "
            "directory");
  EXPECT_EQ(lpt.status.code(), ENOENT);
  EXPECT_EQ(lpt.status.file(), "/nonexistent-folder/printer");

  // On Linux /dev/full opens normally and refuses every write with ENOSPC, which separates a write
  // failure from the open failure above.
  setenv("KELVORA_LPT1", "/dev/full", 1);
  lpt = openfiledevice("LPT1", defaultfilesystem());
  ASSERT_TRUE(lpt.device) << lpt.status.message();
  const TStatus failed = lpt.device->write(printout);
  EXPECT_EQ(failed.message(), "Could not write to the printer LPT1 (/dev/full): No space left on device");
  EXPECT_EQ(failed.file(), "/dev/full");
  EXPECT_EQ(lpt.device->write("more").message(), failed.message());  // stays failed
  // Closing repeats the first failure, so a caller that looks only at the result of close still
  // learns of it.
  EXPECT_EQ(lpt.device->close().message(), failed.message());
  EXPECT_FALSE(printended(failed));

  lpt = openfiledevice("LPT2", defaultfilesystem());
  EXPECT_FALSE(lpt.device);
  EXPECT_EQ(lpt.status.message(), "There is no printer device LPT2");
}

// A FIFO in the printer's place: with nothing reading it the printout fails at once; with
// a reader that takes nothing, the write gives up after a few seconds. Neither waits for
// ever.
TEST_F(Lpt1, AFifoThatNobodyReadsNeverHangsThePrintout) {
  // mkdtemp replaces the X characters in place, so the string must be writable; afterwards it
  // holds the real folder name, which the FIFO path and the final clean-up use.
  std::string pattern = (fs::temp_directory_path() / "kelvora-fifo-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path fifo = fs::path(pattern) / "printer";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  setenv("KELVORA_LPT1", fifo.c_str(), 1);

  auto lpt = openfiledevice("LPT1", defaultfilesystem());
  EXPECT_FALSE(lpt.device);
  EXPECT_EQ(lpt.status.message(),
            "Could not open the printer LPT1 (" + fifo.string() + "): nothing is reading from it");

  // With O_NONBLOCK a read-only open of a FIFO returns at once; without it the call would wait for
  // a writer, and this thread is the one that opens the writer next.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  lpt = openfiledevice("LPT1", defaultfilesystem());
  ASSERT_TRUE(lpt.device) << lpt.status.message();
  EXPECT_TRUE(lpt.device->write("fits in the pipe").ok());
  const TStatus stuck = lpt.device->write(std::string(1 << 20, 'x'));  // more than any pipe holds
  EXPECT_EQ(stuck.message(), "Could not write to the printer LPT1 (" + fifo.string() +
                                 "): it took nothing for 5 seconds");
  EXPECT_EQ(stuck.code(), ETIMEDOUT);
  (void)lpt.device->close();
  close(reader);
  fs::remove_all(pattern);
}

// The device file goes through the file system the platform was given, so its faults reach
// the printout.
TEST_F(Lpt1, TheDeviceFilesFaultsAreTheDevicesNamingTheFile) {
  // The path itself is usable; both failures below come from the settings of the faulty file
  // system.
  setenv("KELVORA_LPT1", out.c_str(), 1);
  TFaultyFileSystem faulty;
  faulty.failopen = EACCES;
  auto lpt = openfiledevice("LPT1", faulty);
  EXPECT_FALSE(lpt.device);
  EXPECT_EQ(lpt.status.message(),
            "Could not open the printer LPT1 (" + out.string() + "): Permission denied");
  faulty.failopen = 0;
  // Ten bytes of space are fewer than the 27 of the printout, so the open succeeds and the write
  // runs out of room.
  faulty.diskspace = 10;
  lpt = openfiledevice("LPT1", faulty);
  ASSERT_TRUE(lpt.device) << lpt.status.message();
  EXPECT_FALSE(lpt.device->write(printout).ok());
  EXPECT_EQ(lpt.device->close().message(),
            "Could not write to the printer LPT1 (" + out.string() + "): No space left on device");
}

// What a printout says to the teacher through the window that printed: the Warning's text
// of a failure, and the message boxes of TPrintBoxes.
TEST(PrintTalk, TheFailureTextAndTheBoxesAreTheWindowsOwn) {
  // The status text carries no full stop of its own: printfailure puts a blank line between the
  // two parts and ends the second with a stop.
  EXPECT_EQ(printfailure("The quiz could not be printed.",
                         TStatus::failure("Could not open the printer LPT1 (x): Permission denied")),
            "The quiz could not be printed.\n\nCould not open the printer LPT1 (x): Permission denied.");
  TScriptedPlatform screen;
  TWindow owner(nullptr, "Owner");
  TPrintBoxes boxes(&owner);
  // Answers are used up in the order they are queued: yes for the first question, no for the
  // second, ok for the notice.
  screen.answermessagebox(id_yes);
  screen.answermessagebox(id_no);
  screen.answermessagebox(id_ok);
  EXPECT_TRUE(boxes.ask("Keep it?"));
  EXPECT_FALSE(boxes.ask("Keep it?"));
  boxes.tell("The printout was saved as x.pdf.");
  ASSERT_EQ(screen.messageboxes.size(), 3u);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[0].flags, static_cast<unsigned>(mb_yesno | mb_iconexclamation));
  EXPECT_EQ(screen.messageboxes[2].caption, "Information");
  EXPECT_EQ(screen.messageboxes[2].text, "The printout was saved as x.pdf.");
  EXPECT_EQ(screen.messageboxes[2].flags, static_cast<unsigned>(mb_ok));
  EXPECT_EQ(screen.messageboxes[0].owner, &owner);
}

TEST(ScriptedPrinter, RecordsEachPrintoutAndFailsOnDemand) {
  TScriptedPlatform screen;
  TWindow owner(nullptr, "Owner");
  TPrintBoxes talk(&owner);
  auto lpt = opendevice("LPT1", "Quiz", talk);
  ASSERT_TRUE(lpt.device);
  (void)lpt.device->write("one\r\n");
  // Bytes of an open printout gather in printing; the finished text is found in printouts after
  // close.
  EXPECT_EQ(screen.printing, "one\r\n");
  EXPECT_TRUE(lpt.device->close().ok());
  EXPECT_EQ(screen.printouts, (std::vector<std::string>{"one\r\n"}));

  // "two\r\n" has 5 bytes and the device fails after 3, so "two" gets through and the cut-off
  // printout is still recorded.
  screen.printerfailsafter = 3;
  EXPECT_EQ(sendtoprinter("two\r\n", "Quiz", talk).message(),
            "Could not write to the printer LPT1 (scripted): device full");
  EXPECT_EQ(screen.printouts.back(), "two");

  screen.printeropenfails = true;
  EXPECT_EQ(sendtoprinter("three\r\n", "Quiz", talk).message(),
            "Could not open the printer LPT1 (scripted): not ready");
  // A failed open adds no entry: the two are still "one\r\n" and "two".
  EXPECT_EQ(screen.printouts.size(), 2u);
  EXPECT_TRUE(screen.messageboxes.empty()) << "the device shows nothing of its own";
}
