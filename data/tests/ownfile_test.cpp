#include "data/ownfile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "data/filesystem.h"
#include "data/testing/faultyfilesystem.h"
#include "data/tests/bytes.h"

namespace fs = std::filesystem;

namespace {

// The program runs in "class"; "elsewhere" is any other folder the teacher may write.
class OwnFile : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    fs::create_directories(inside());
    fs::create_directories(outside() / "deep");
    std::ofstream(outside() / "x") << "the teacher's own file";
  }
  fs::path inside() const { return folder / "class"; }
  fs::path outside() const { return folder / "elsewhere"; }
  // Where a path outside really is, as the message names it (the temporary folder may
  // itself be reached through a link).
  std::string real(const fs::path& p) const { return fs::weakly_canonical(p).string(); }
};

TEST_F(OwnFile, ALinkIsRefusedOnlyWhereTheWriteWouldLeaveTheFolder) {
  const struct {
    const char* label;
    const char* name;  // what is written, below the program's folder
    // Links to make: a name below the folder, and what it holds ("@/" stands for the
    // outside folder's path).
    std::vector<std::pair<const char*, const char*>> links;
    const char* link;    // the link named in the refusal ("" for the name itself)
    const char* target;  // where that link leads, below the outside folder; nullptr when
                         // the write is allowed
  } cases[] = {
      {"no file yet", "kelvora.cat", {}, "", nullptr},
      {"a link to a file beside it", "kelvora.cat", {{"kelvora.cat", "other.cat"}}, "", nullptr},
      {"a link to a folder of its own", "kelvora.cat", {{"kelvora.cat", "lists/cat"}}, "", nullptr},
      {"an absolute link out", "kelvora.cat", {{"kelvora.cat", "@/x"}}, "", "x"},
      {"a relative link out", "kelvora.cat", {{"kelvora.cat", "../elsewhere/x"}}, "", "x"},
      {"a link out to nothing yet", "results.tsv", {{"results.tsv", "@/new.tsv"}}, "", "new.tsv"},
      {"a chain that ends out", "KELVORA.HED", {{"KELVORA.HED", "hop"}, {"hop", "@/x"}}, "", "x"},
      {"a chain that goes out and comes back",
       "KELVORA.HED",
       {{"KELVORA.HED", "@/back"}, {"@/back", "../class/heading"}},
       "",
       nullptr},
      {"a link into a folder that is a link out",
       "kelvora.cat",
       {{"kelvora.cat", "lists/cat"}, {"lists", "@/deep"}},
       "",
       "deep/cat"},
      // ".." after a link is taken from where the link leads, not from its name.
      {"a link whose .. climbs from where a folder link leads",
       "kelvora.cat",
       {{"kelvora.cat", "lists/../x"}, {"lists", "@/deep"}},
       "",
       "x"},
      {"a printout in a folder that is a link out",
       "Printouts/quiz.pdf",
       {{"Printouts", "@/deep"}},
       "Printouts",
       "deep"},
      {"the printouts' folder itself", "Printouts", {{"Printouts", "@/deep"}}, "", "deep"},
      {"a printouts' folder that is a link to one of its own",
       "Printouts/quiz.pdf",
       {{"Printouts", "store"}},
       "",
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(inside());
    fs::create_directories(inside());
    fs::remove(outside() / "back");
    for (const auto& [name, to] : c.links) {
      std::string text = to;
      if (text.starts_with("@/")) text = (outside() / text.substr(2)).string();
      const std::string at = name;
      const fs::path where = at.starts_with("@/") ? outside() / at.substr(2) : inside() / at;
      fs::create_symlink(text, where);
    }
    const fs::path p = inside() / c.name;
    const TStatus status = withinfolder(inside(), p, defaultfilesystem());
    if (!c.target) {
      EXPECT_TRUE(status.ok()) << status.message();
      continue;
    }
    EXPECT_EQ(status.code(), eoutside);
    EXPECT_EQ(status.file(), p);
    const std::string link = *c.link ? (inside() / c.link).string() : "it";
    EXPECT_EQ(status.message(), "cannot save " + p.string() + ": " + link + " is a link to " +
                                    real(outside() / c.target) + " outside the program's folder");
  }
}

TEST_F(OwnFile, TheFolderIsJudgedWhereItReallyIs) {
  // The teacher started the program in a link to the class folder: a link that names the
  // class folder by its real path stays inside.
  fs::create_symlink(inside(), folder / "shortcut");
  fs::create_symlink(inside() / "lists.cat", inside() / "kelvora.cat");
  const fs::path start = folder / "shortcut";
  EXPECT_TRUE(withinfolder(start, start / "kelvora.cat", defaultfilesystem()).ok());
}

TEST_F(OwnFile, ALinkThatCannotBeFollowedIsRefusedWithItsFault) {
  fs::create_symlink("kelvora.cat", inside() / "kelvora.cat");
  const fs::path p = inside() / "kelvora.cat";
  TStatus status = withinfolder(inside(), p, defaultfilesystem());
  EXPECT_EQ(status.code(), ELOOP);
  EXPECT_EQ(status.message(), "cannot save " + p.string() + ": Too many levels of symbolic links");

  TFaultyFileSystem faulty;
  faulty.failresolve = EACCES;
  status = withinfolder(inside(), inside() / "results.tsv", "cannot add to the results log %1: %2",
                        faulty);
  EXPECT_EQ(status.code(), EACCES);
  EXPECT_EQ(status.message(), "cannot add to the results log " +
                                  (inside() / "results.tsv").string() + ": Permission denied");
}

TEST_F(OwnFile, TheRealPlaceOfANameInTheCurrentFolder) {
  fs::path real;
  ASSERT_EQ(realplace("", real, defaultfilesystem()), 0);
  EXPECT_EQ(real, fs::canonical(fs::current_path()));
}

}  // namespace
