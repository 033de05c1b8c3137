/*
 * Runs the built setup program as a child process, with a scratch folder standing for drive C, and
 * checks its exit status, its exact output and what is on the disk afterwards. The fixture makes a
 * new folder before each test and deletes it after, so the tests leave nothing to one another. A
 * test builds an environment setting, hands it to run() and compares the status and bytes that
 * come back. SETUPDIR_PROGRAM has to be a string literal, because it is joined to the literals
 * around it.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

// Compared byte for byte, CR LF ends and spelling included, so a change to the program's wording
// has to be made here too.
const std::string created =
    "Directory C:\\KELVORA has been created.\r\n"
    "All files for the kelvora program are now being\r\n"
    "tranferred to that directory....\r\n";
const std::string exists = "C:\\KELVORA already exists.\r\n";

class SetupDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps test processes that run at the same time out of each other's
    // folders.
    drive =
        fs::temp_directory_path() / ("kelvora-drive-c-" + std::to_string(std::random_device{}()));
    fs::remove_all(drive);
    fs::create_directories(drive);
  }
  void TearDown() override { fs::remove_all(drive); }

  struct Run {
    int status;
    std::string output;
  };

  // Runs setupdir with `env` in front of it (for example KELVORA_DRIVE_C=...), its output
  // in a file so every byte is seen.
  Run run(const std::string& env, const std::string& args = "") {
    // Beside the drive folder, not in it, so that the folder holds only what the test and setupdir
    // put there.
    const fs::path out = drive.parent_path() / (drive.filename().string() + ".out");
    // A KELVORA_DRIVE_C inherited from the caller is dropped before `env` adds its own. Stderr
    // joins stdout, so the failure message lands in the output too.
    const std::string command = "env -u KELVORA_DRIVE_C " + env + " '" SETUPDIR_PROGRAM "' " +
                                args + " </dev/null >'" + out.string() + "' 2>&1";
    int raw = std::system(command.c_str());
    std::ifstream in(out, std::ios::binary);
    // -1 stands for a command that did not end by exiting; no test expects it.
    Run r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1,
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    fs::remove(out);
    return r;
  }
  std::string ondrive(const fs::path& d) { return "KELVORA_DRIVE_C='" + d.string() + "'"; }

  fs::path drive;
};

TEST_F(SetupDir, FirstRunCreatesTheFolderAndSecondRunSaysItExists) {
  Run first = run(ondrive(drive));
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.output, created);
  EXPECT_TRUE(fs::is_directory(drive / "KELVORA"));

  Run second = run(ondrive(drive));
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(second.output, exists);
}

TEST_F(SetupDir, PlainFileOfThatNameIsLeftAndCountsAsExisting) {
  { std::ofstream(drive / "KELVORA") << "x"; }
  Run r = run(ondrive(drive));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, exists);
  EXPECT_TRUE(fs::is_regular_file(drive / "KELVORA"));
}

TEST_F(SetupDir, ADriveWhereTheFolderCannotBeMadeSaysWhyAndFails) {
  // A path under a plain file stands for a drive that cannot be written: root, as the
  // tests often run, ignores permission bits but not that.
  { std::ofstream(drive / "a-file") << "x"; }
  const struct {
    fs::path drive;
    std::string why;
  } cases[] = {
      {drive / "no-such-drive", "No such file or directory"},
      {drive / "a-file", "Not a directory"},
      {drive / "a-file" / "below", "Not a directory"},
  };
  for (const auto& c : cases) {
    Run r = run(ondrive(c.drive));
    EXPECT_EQ(r.status, 1) << c.drive;
    EXPECT_EQ(r.output, "C:\\KELVORA could not be made (" + (c.drive / "KELVORA").string() +
                            "): " + c.why + ".\r\n")
        << c.drive;
  }
  // Only the last folder of the path is made, so a missing drive must still be missing.
  EXPECT_FALSE(fs::exists(drive / "no-such-drive"));
  EXPECT_TRUE(fs::is_regular_file(drive / "a-file"));
}

TEST_F(SetupDir, WithoutTheSettingDriveCIsTheHomeFolder) {
  Run r = run("HOME='" + drive.string() + "'");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, created);
  EXPECT_TRUE(fs::is_directory(drive / "KELVORA"));
}

TEST_F(SetupDir, ArgumentsAreNotRead) {
  Run r = run(ondrive(drive), "--help /x");
  EXPECT_EQ(r.output, created);
  EXPECT_FALSE(fs::exists(drive / "x"));
}

}  // namespace
