/*
 * Opens paths through the default file system and checks the handle and error code that come back.
 * One test puts something other than a regular file at a path and expects both openers to refuse
 * it. The other appends twice, closing in between, and reads the whole back.
 */
#include "data/filesystem.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "data/tests/bytes.h"
#include "data/tests/specialfiles.h"

namespace fs = std::filesystem;

namespace {

using FileSystem = ScratchFolder;

// Every reader and appender opens through these two: neither may wait on a pipe that
// nothing writes, nor read a device's endless bytes, nor take a socket for a missing file.
TEST_F(FileSystem, ReadAndAppendOpenOnlyARegularFileAndNeverWait) {
  const struct {
    const char* what;
    void (*make)(const fs::path&);
    int fault;
  } cases[] = {
      {"a pipe with no writer", makefifo, enotregular},
      {"a socket", makesocket, enotregular},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       enotregular},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, EISDIR},
      {"a link loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, ELOOP},
  };
  const fs::path p = folder / "results.tsv";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes away the link itself, not its target, so the next maker finds the name free.
    fs::remove(p);
    // The looping link's target is its own file name, resolved in its own folder, so it leads back
    // to itself.
    c.make(p);
    int err = 0;
    EXPECT_EQ(defaultfilesystem().openappend(p, err), nullptr);
    EXPECT_EQ(err, c.fault) << faulttext(err);
    // Cleared so that a code left by openappend cannot satisfy the check on openread.
    err = 0;
    EXPECT_EQ(defaultfilesystem().openread(p, err), nullptr);
    EXPECT_EQ(err, c.fault) << faulttext(err);
  }
}

TEST_F(FileSystem, AppendMakesAMissingFileAndAddsAtTheEndOfOneThere) {
  const fs::path p = folder / "results.tsv";
  for (const char* line : {"one\n", "two\n"}) {
    int err = 0;
    auto f = defaultfilesystem().openappend(p, err);
    ASSERT_NE(f, nullptr) << faulttext(err);
    f->write(line, 4, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(f->close(true), 0);
  }
  std::string text;
  ASSERT_EQ(readwholefile(p, text, defaultfilesystem()), 0);
  EXPECT_EQ(text, "one\ntwo\n");
}

}  // namespace
