/*
 * Checks how object files are saved and loaded, from the byte layout up to two programs sharing
 * one folder. Expected files are built byte by byte with the helpers of bytes.h and compared with
 * what writeobjectfile, TDosStream and TIonFiles leave on disk, so a mistake shared by writer and
 * reader still shows. Failures come from TFaultyFileSystem or from CountingFileSystem below, and
 * after a failed save the tests look at both the old file's bytes and the names in the folder. The
 * fixtures build on each other: DataFileTest gives a scratch folder and registers the types, and
 * IonFilesTest adds the paths of the two list files. Tests of TIonFiles load before they save,
 * because what the load found decides whether a save keeps a .bak, replaces the file or refuses.
 */
#include "data/datafile.h"
#include "data/testing/faultyfilesystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <fstream>

#include "data/ion.h"
#include "data/ionfiles.h"
#include "data/tests/bytes.h"
#include "data/tests/specialfiles.h"

namespace fs = std::filesystem;

namespace {

// The header takes 8 bytes and each ion 46: a 2-byte type id, two texts of 21 bytes and a 2-byte
// charge. That makes 8 + 2 * 46 = 100 bytes, and the cuts used further down (5, 70, 99) are
// counted from this layout.
Bytes twoionfile() {
  Bytes b = listheader(2, 10, 5);
  addion(b, "Sodium", "Na", 1);
  addion(b, "Calcium", "Ca", 2);
  return b;
}

// Holds the same ions, limit and growth step as twoionfile(), so the two must be changed together.
// The checks are EXPECT and not ASSERT because ASSERT returns without a value, which a function
// with a result cannot do.
PCollection twoionlist() {
  auto list = std::make_unique<TCollection>(10, 5);
  EXPECT_TRUE(list->Insert(std::make_unique<Tion>("Sodium", "Na", 1)));
  EXPECT_TRUE(list->Insert(std::make_unique<Tion>("Calcium", "Ca", 2)));
  return list;
}

class DataFileTest : public ScratchFolder {
 protected:
  // The base must run first, as it makes the folder the path is built on. The types are registered
  // before any test reads or writes an object.
  void SetUp() override {
    ScratchFolder::SetUp();
    registerdatatypes();
    file = folder / "kelvora.cat";
  }
  fs::path file;
};

TEST_F(DataFileTest, SavedListIsTheHundredByteFileAndNothingElseIsLeft) {
  EXPECT_EQ(writeobjectfile(file, twoionlist().get(), {}, defaultfilesystem()).message(), "");
  EXPECT_EQ(readbytes(file), twoionfile());
  EXPECT_EQ(names(), std::vector<std::string>{"kelvora.cat"});
}

TEST_F(DataFileTest, SavingNilWritesTheTwoByteFileThatLoadsAsNoList) {
  // Nil is written as type id 0 alone, hence two zero bytes. Loading them through
  // readcollectionfile leaves the list null, while readionfile, used in most tests here, hands
  // back an empty list in that case.
  EXPECT_EQ(writeobjectfile(file, nullptr, {}, defaultfilesystem()).message(), "");
  EXPECT_EQ(readbytes(file), (Bytes{0, 0}));
  PCollection out;
  TLoadReport r = readcollectionfile(file, IonTypeId, out, {}, defaultfilesystem());
  EXPECT_EQ(r.state, TFileState::damaged);
  EXPECT_EQ(out, nullptr);
}

TEST_F(DataFileTest, ReadOnlyFileLoads) {
  writebytes(file, twoionfile());
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  PCollection out;
  TLoadReport r = readionfile(file, out, defaultfilesystem());
  EXPECT_EQ(r.state, TFileState::clean);
  EXPECT_EQ(r.status.message(), "");
  ASSERT_EQ(out->Count(), 2);
  EXPECT_EQ(out->at<Tion>(0)->name, "Sodium");
}

TEST_F(DataFileTest, MissingFileGivesAnEmptyListOfTenByFive) {
  PCollection out;
  TLoadReport r = readionfile(file, out, defaultfilesystem());
  EXPECT_EQ(r.state, TFileState::missing);
  // A missing file still gives a status with the path and ENOENT. It is the state that tells a
  // first start from a damaged list, and the empty list that comes with it can be used at once.
  EXPECT_NE(r.status.message().find(file.string()), std::string::npos);
  EXPECT_EQ(r.status.code(), ENOENT);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->Count(), 0);
  EXPECT_EQ(out->Limit, 10);
  EXPECT_EQ(out->Delta, 5);
}

TEST_F(DataFileTest, FileThatCannotBeOpenedIsDamagedNotMissing) {
  writebytes(file, twoionfile());
  TFaultyFileSystem files;
  // The error is switched on rather than made with file permissions, which would not stop a test
  // run as root. The file does exist, so calling it missing would hide a list the user still has.
  files.failopen = EACCES;
  PCollection out;
  TLoadReport r = readionfile(file, out, files);
  EXPECT_EQ(r.state, TFileState::damaged);
  EXPECT_NE(r.status.message().find("cannot open " + file.string()), std::string::npos)
      << r.status.message();
  EXPECT_EQ(r.status.code(), EACCES);
  EXPECT_EQ(out->Count(), 0);
}

TEST_F(DataFileTest, ReadFailureMidwayKeepsNothingHalfRead) {
  writebytes(file, twoionfile());
  TFaultyFileSystem files;
  files.failread = EIO;
  PCollection out;
  TLoadReport r = readionfile(file, out, files);
  EXPECT_EQ(r.state, TFileState::damaged);
  EXPECT_NE(r.status.message().find("reading failed"), std::string::npos) << r.status.message();
}

// One broken file and what must be left of it. PrintTo makes gtest show the label in place of the
// raw bytes.
struct DamageCase {
  const char* label;
  Bytes bytes;
  int kept;            // ions in the list afterwards
  const char* phrase;  // part of the one-line problem
  friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.label; }
};

class DamagedFileTest : public DataFileTest, public ::testing::WithParamInterface<DamageCase> {};

// The message must begin with the path (rfind at position 0 finds only a prefix), name the fault
// and stay on one line. Ions read before the fault are kept, and each kept ion must pass ionflaw,
// so nothing half read gets into the list.
TEST_P(DamagedFileTest, KeepsWhatReadCleanlyAndSaysWhatWasWrong) {
  const DamageCase& d = GetParam();
  writebytes(file, d.bytes);
  PCollection out;
  TLoadReport r = readionfile(file, out, defaultfilesystem());
  EXPECT_EQ(r.state, TFileState::damaged);
  EXPECT_EQ(r.status.message().rfind(file.string() + " is damaged: ", 0), 0u) << r.status.message();
  EXPECT_NE(r.status.message().find(d.phrase), std::string::npos) << r.status.message();
  EXPECT_EQ(r.status.message().find('\n'), std::string::npos);
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(out->Count(), d.kept);
  for (int i = 0; i < out->Count(); ++i) EXPECT_EQ(ionflaw(*out->at<Tion>(i)), "");
  if (d.kept) {
    EXPECT_EQ(out->at<Tion>(0)->name, "Sodium");
  }
}

// Appends n ions to whatever bytes it is given: the first is Sodium, so that a test can recognise
// it, and the rest are Calcium. With n = 0 it returns the header alone, and with empty bytes and n
// = 1 it makes a file that holds an ion but no list.
Bytes withions(Bytes header, int n) {
  for (int i = 0; i < n; ++i) addion(header, i == 0 ? "Sodium" : "Calcium", "X", 1);
  return header;
}

Bytes cut(Bytes b, std::size_t size) {
  b.resize(size);
  return b;
}

// A wrong header does not cost the ions that follow it: a count of 30000 with one ion present
// keeps that ion, and a limit of 1 for two ions keeps both. Cutting at 99 takes one byte off the
// second charge, so only the first ion stays. Numbers are stored low byte first, so the bytes 0x99
// 0x09 are type 0x0999, which the message gives as 2457.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        DamageCase{"empty_file", {}, 0, "ends too soon"},
        DamageCase{"nil_list", {0, 0}, 0, "holds no list"},
        DamageCase{"header_cut", cut(twoionfile(), 5), 0, "ends too soon"},
        DamageCase{"second_ion_cut", cut(twoionfile(), 99), 1, "ends too soon"},
        DamageCase{"bytes_after_the_list", twoionfile() + Bytes{1, 2, 3}, 2,
                   "bytes after its list"},
        DamageCase{"negative_count", withions(listheader(-1, 10, 5), 0), 0, "negative"},
        DamageCase{"count_too_large", withions(listheader(30000, 10, 5), 1), 1, "above 16380"},
        DamageCase{"limit_below_count", withions(listheader(2, 1, 5), 2), 2, "below its count"},
        DamageCase{"delta_zero", withions(listheader(1, 10, 0), 1), 1, "growth step 0"},
        DamageCase{"nil_item", withions(listheader(2, 10, 5), 1) + Bytes{0, 0}, 1, "empty item"},
        DamageCase{"unknown_type", withions(listheader(2, 10, 5), 1) + Bytes{0x99, 0x09}, 1,
                   "type 2457"},
        DamageCase{"list_inside_the_list", withions(listheader(2, 10, 5), 1) + listheader(0, 10, 5),
                   1, "1 item is not of type 201"},
        DamageCase{"ion_alone", withions(Bytes{}, 1), 0, "not a list"},
        DamageCase{"charge_out_of_range",
                   [] {
                     // The record is complete and its type is known; only the charge is out of
                     // range. The ion is dropped and the one before it stays.
                     Bytes b = withions(listheader(2, 10, 5), 1);
                     addion(b, "Calcium", "Ca", 9);
                     return b;
                   }(),
                   1, "charge 9"},
        DamageCase{"text_without_end",
                   [] {
                     // 21 letters fill the whole field and leave no room for the closing zero.
                     // Unlike a bad charge this does not cost the ion: both are kept, and the
                     // message counts the text.
                     Bytes b = withions(listheader(2, 10, 5), 1);
                     add16(b, 201);
                     addtext(b, std::string(21, 'A'));
                     addtext(b, "Ca");
                     add16(b, 2);
                     return b;
                   }(),
                   2, "1 text has no end"}),
    [](const auto& info) { return std::string(info.param.label); });

// The whole message is compared, not a part of it: bytes after a nil or a lone ion must not add a
// second complaint such as the one about bytes after the list.
TEST_F(DataFileTest, AFileWithNoListSaysOnlyThatWhateverFollows) {
  struct Case {
    const char* label;
    Bytes bytes;
    const char* problem;
  } cases[] = {
      {"nil", {0, 0}, "it holds no list"},
      {"nil_then_a_list", Bytes{0, 0} + twoionfile(), "it holds no list"},
      {"ion_then_bytes", withions(Bytes{}, 1) + Bytes{1, 2},
       "it holds an object of type 201, not a list"},
  };
  for (const Case& c : cases) {
    writebytes(file, c.bytes);
    PCollection out;
    TLoadReport r = readionfile(file, out, defaultfilesystem());
    EXPECT_EQ(r.state, TFileState::damaged) << c.label;
    EXPECT_EQ(r.status.message(), file.string() + " is damaged: " + c.problem) << c.label;
    EXPECT_FALSE(r.folder);
  }
}

// A folder gets a flag, a message and an error code of its own, and its message does not speak of
// damage. TIonFiles tests below rely on the difference, since a folder must not be copied to a
// .bak.
TEST_F(DataFileTest, AFolderInTheFilesPlaceIsNamedAsAFolder) {
  fs::create_directory(file);
  PCollection out;
  TLoadReport r = readionfile(file, out, defaultfilesystem());
  EXPECT_EQ(r.state, TFileState::damaged);
  EXPECT_TRUE(r.folder);
  EXPECT_EQ(r.status.message(), file.string() + " is a folder, not a file");
  EXPECT_EQ(r.status.code(), EISDIR);
  EXPECT_EQ(out->Count(), 0);
}

// One way for a save to fail. `arrange` is a plain function pointer, so the lambdas in the table
// must not capture anything.
struct SaveFault {
  const char* label;
  void (*arrange)(TFaultyFileSystem&);
  const char* phrase;
  friend void PrintTo(const SaveFault& c, std::ostream* os) { *os << c.label; }
};

class FailedSaveTest : public DataFileTest, public ::testing::WithParamInterface<SaveFault> {};

// The two extra bytes make the old file differ from anything a save would write, so an untouched
// file cannot be mistaken for a rewritten one. The list of names shows that the unfinished new
// file was removed as well.
TEST_P(FailedSaveTest, LeavesTheOldFileWholeAndSaysSo) {
  Bytes old = twoionfile() + Bytes{7, 7};
  writebytes(file, old);
  TFaultyFileSystem files;
  GetParam().arrange(files);
  TCollection list(10, 5);
  ASSERT_TRUE(list.Insert(std::make_unique<Tion>("Lithium", "Li", 1)));
  std::string problem = writeobjectfile(file, &list, {}, files).message();
  EXPECT_NE(problem.find(file.string()), std::string::npos) << problem;
  EXPECT_NE(problem.find(GetParam().phrase), std::string::npos) << problem;
  EXPECT_EQ(readbytes(file), old);
  EXPECT_EQ(names(), std::vector<std::string>{"kelvora.cat"});
}

// The new list takes 8 + 46 = 54 bytes, so a disk with room for 30 fills up inside its only ion.
// Running out of room during a write is reported as a full disk, while an ENOSPC that comes up
// first at the close gives the system's own words. The last cases fail after all bytes were
// written, when it would be easiest to take the save for done.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailedSaveTest,
    ::testing::Values(SaveFault{"disk_full_midway", [](TFaultyFileSystem& f) { f.diskspace = 30; },
                                "disk is full"},
                      SaveFault{"disk_full_at_once", [](TFaultyFileSystem& f) { f.diskspace = 0; },
                                "disk is full"},
                      SaveFault{"write_refused", [](TFaultyFileSystem& f) { f.failwrite = EIO; },
                                "Input/output error"},
                      SaveFault{"cannot_create", [](TFaultyFileSystem& f) { f.failcreate = EROFS; },
                                "Read-only file system"},
                      SaveFault{"flush_fails", [](TFaultyFileSystem& f) { f.failclose = ENOSPC; },
                                "No space left"},
                      SaveFault{"rename_fails", [](TFaultyFileSystem& f) { f.failrename = EXDEV; },
                                "cannot save"}),
    [](const auto& info) { return std::string(info.param.label); });

// File names are UTF-8 on the system and Windows-1252 in the program's messages.
TEST_F(DataFileTest, MessagesNameTheFileInTheProgramsText) {
  // The name on disk holds \xC3\xA9 for the accented letter, and the message must hold the single
  // byte \xE9. Both a load and a save are tried, as each makes its own message.
  const fs::path jose = folder / "jos\xC3\xA9.cat";
  fs::create_directory(jose);
  PCollection out;
  EXPECT_EQ(readionfile(jose, out, defaultfilesystem()).status.message(),
            (folder / "jos\xE9.cat").string() + " is a folder, not a file");
  TFaultyFileSystem files;
  files.failcreate = EROFS;
  EXPECT_EQ(writeobjectfile(folder / "caf\xC3\xA9.cat", nullptr, {}, files).message(),
            "cannot save " + (folder / "caf\xE9.cat").string() + ": Read-only file system");
}

TEST_F(DataFileTest, SaveIntoAFolderThatCannotExistFails) {
  // A regular file where the folder should be: refused even for root.
  writebytes(folder / "notafolder", Bytes{1});
  std::string problem =
      writeobjectfile(folder / "notafolder" / "kelvora.cat", nullptr, {}, defaultfilesystem())
          .message();
  EXPECT_NE(problem.find("cannot save"), std::string::npos) << problem;
  EXPECT_EQ(names(), std::vector<std::string>{"notafolder"});
}

// Renaming a new file over an old one needs permission on the folder, not on the file, so the
// system would let this save through. The refusal must come from a look at the file's own
// permissions.
TEST_F(DataFileTest, SaveOverAReadOnlyFileIsRefused) {
  writebytes(file, twoionfile());
  fs::permissions(file, fs::perms::owner_read);
  std::string problem = writeobjectfile(file, nullptr, {}, defaultfilesystem()).message();
  EXPECT_NE(problem.find("read-only"), std::string::npos) << problem;
  EXPECT_EQ(readbytes(file), twoionfile());
  EXPECT_EQ(names(), std::vector<std::string>{"kelvora.cat"});
}

// A rename onto the link's own name would replace the link by a regular file and leave the real
// list old. The save must therefore find the link's target first and replace that.
TEST_F(DataFileTest, SaveThroughALinkUpdatesTheFileItPointsTo) {
  fs::create_directory(folder / "real");
  writebytes(folder / "real" / "list", Bytes{0, 0});
  fs::create_symlink(folder / "real" / "list", file);
  EXPECT_EQ(writeobjectfile(file, twoionlist().get(), {}, defaultfilesystem()).message(), "");
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(readbytes(folder / "real" / "list"), twoionfile());
}

// The save puts a new file in the old one's place, and that file would have the permissions of a
// fresh one unless the old ones were carried over. Here a group shares the list, and losing its
// write permission would lock the others out.
TEST_F(DataFileTest, SavedFileKeepsThePermissionsOfTheOldOne) {
  writebytes(file, Bytes{0, 0});
  const auto shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                      fs::perms::group_write;
  fs::permissions(file, shared);
  EXPECT_EQ(writeobjectfile(file, twoionlist().get(), {}, defaultfilesystem()).message(), "");
  EXPECT_EQ(readbytes(file), twoionfile());
  EXPECT_EQ(fs::status(file).permissions(), shared);
}

// Status gives the kind of failure and ErrorInfo the system's error code. A full disk is the
// exception: it gives stWriteError with ErrorInfo 0, while other write errors give stError with
// their code. Each stream lives in its own block, so it is destroyed before the next one uses the
// folder.
TEST_F(DataFileTest, FileStreamStatusFollowsTheFailureTable) {
  {
    TDosStream s(folder / "none", stOpen, defaultfilesystem());
    EXPECT_EQ(s.Status, stInitError);
    EXPECT_EQ(s.ErrorInfo, ENOENT);
    EXPECT_TRUE(s.missing());
    EXPECT_EQ(s.Get(), nullptr);
  }
  {
    writebytes(folder / "plain", Bytes{1});
    // "plain" is a file, so nothing can be made below it. ENOTDIR is not the same as a missing
    // file, and missing() must say so.
    TDosStream s(folder / "plain" / "x", stCreate, defaultfilesystem());
    EXPECT_EQ(s.Status, stInitError);
    EXPECT_EQ(s.ErrorInfo, ENOTDIR);
    EXPECT_FALSE(s.missing());
    EXPECT_FALSE(s.done());
  }
  {
    TFaultyFileSystem files;
    // Ten bytes take the header and the first ion's type id, and the disk is full at its name.
    files.diskspace = 10;
    TDosStream s(file, stCreate, files);
    s.Put(twoionlist().get());
    EXPECT_EQ(s.Status, stWriteError);
    EXPECT_EQ(s.ErrorInfo, 0);
    EXPECT_FALSE(s.done());
  }
  {
    TFaultyFileSystem files;
    files.failwrite = EIO;
    TDosStream s(file, stCreate, files);
    s.Put(nullptr);
    EXPECT_EQ(s.Status, stError);
    EXPECT_EQ(s.ErrorInfo, EIO);
    EXPECT_FALSE(s.done());
  }
  {
    // These are type id 50 and the first half of the count, so the stream ends inside a word. The
    // message counts all 3 bytes, including the one that could not be used.
    writebytes(file, Bytes{0x32, 0x00, 0x02});
    TDosStream s(file, stOpen, defaultfilesystem());
    EXPECT_EQ(s.Get(), nullptr);
    EXPECT_EQ(s.Status, stReadError);
    EXPECT_NE(s.errortext().find("ends too soon, after 3 bytes"), std::string::npos)
        << s.errortext();
  }
  // The stream makes no backup itself; the .bak files in the tests below are the work of
  // TIonFiles.
  EXPECT_FALSE(fs::exists(file.string() + ".bak"));
}

// Only done() puts the new file in place. A stream that goes out of scope earlier, for instance on
// an early return, must drop what it wrote and leave the old file alone.
TEST_F(DataFileTest, StreamDestroyedWithoutDoneLeavesTheOldFile) {
  writebytes(file, twoionfile());
  {
    TDosStream s(file, stCreate, defaultfilesystem());
    s.Put(nullptr);
  }
  EXPECT_EQ(readbytes(file), twoionfile());
  EXPECT_EQ(names(), std::vector<std::string>{"kelvora.cat"});
}

// The file exists and can be read, so the failure can only come from the mode. A stream that
// failed at the start must still accept calls: Get gives null and done gives false.
TEST_F(DataFileTest, UnsupportedOpenModeFailsAtInit) {
  writebytes(file, twoionfile());
  TDosStream s(file, stOpenWrite, defaultfilesystem());
  EXPECT_EQ(s.Status, stInitError);
  EXPECT_EQ(s.Get(), nullptr);
  EXPECT_FALSE(s.done());
}

// The system's files, counting the calls that reach them. With `readfault` at or above 0,
// reading a file fails (EIO) at that byte, as at a bad spot on a disk.
class CountingFileSystem : public TFileSystem {
 public:
  int reads = 0;
  int writes = 0;
  long long readfault = -1;

  std::unique_ptr<TFile> openread(const fs::path& p, int& err) override {
    // A file that could not be opened stays null, with the error the base put in `err`. Wrapping
    // it would hide the failure from the caller.
    auto f = base.openread(p, err);
    return f ? std::make_unique<File>(*this, std::move(f)) : nullptr;
  }
  std::unique_ptr<TFile> createnew(const fs::path& p, int& err) override {
    auto f = base.createnew(p, err);
    return f ? std::make_unique<File>(*this, std::move(f)) : nullptr;
  }
  std::unique_ptr<TFile> openappend(const fs::path& p, int& err) override {
    auto f = base.openappend(p, err);
    return f ? std::make_unique<File>(*this, std::move(f)) : nullptr;
  }
  std::unique_ptr<TFile> opendevice(const fs::path& p, int& err) override {
    // Devices are handed on without a wrapper, so their reads and writes are not counted and the
    // read fault does not touch them.
    return base.opendevice(p, err);
  }
  int rename(const fs::path& from, const fs::path& to) override { return base.rename(from, to); }
  int remove(const fs::path& p) override { return base.remove(p); }
  int keepcopy(const fs::path& from, const fs::path& to) override {
    return base.keepcopy(from, to);
  }
  int syncdir(const fs::path& dir) override { return base.syncdir(dir); }
  bool exists(const fs::path& p) override { return base.exists(p); }
  bool readonly(const fs::path& p) override { return base.readonly(p); }
  int resolve(const fs::path& p, fs::path& target) override { return base.resolve(p, target); }
  int keepmode(const fs::path& from, const fs::path& to) override {
    return base.keepmode(from, to);
  }
  int listfolder(const fs::path& dir, std::vector<std::string>& names) override {
    return base.listfolder(dir, names);
  }
  int stat(const fs::path& p, TFileStamp& out) override { return base.stat(p, out); }
  int makefolder(const fs::path& p) override { return base.makefolder(p); }

 private:
  // Passes every call on to the real file and keeps its own position, so each opening of a file
  // meets the fault afresh. It holds a reference to the file system that made it and must not
  // outlive it.
  class File : public TFile {
   public:
    File(CountingFileSystem& owner, std::unique_ptr<TFile> real)
        : owner(owner), real(std::move(real)) {}
    std::size_t read(void* dst, std::size_t n, int& err) override {
      ++owner.reads;
      std::size_t allowed = n;
      // The read is cut so that it stops at the faulty byte. As `at` thus never goes past
      // `readfault`, the difference cannot become negative before the cast.
      if (owner.readfault >= 0)
        allowed = std::min<std::size_t>(n, static_cast<std::size_t>(owner.readfault - at));
      std::size_t got = real->read(dst, allowed, err);
      at += static_cast<long long>(got);
      // The bytes before the fault are still handed over, along with the error. With the fault at
      // 70000 and reads of 65536, the first read is whole and the second gives 4464 bytes and EIO.
      // A file that ends before the fault gives fewer bytes than allowed and so no error.
      if (err == 0 && got == allowed && allowed < n) err = EIO;
      return got;
    }
    std::size_t write(const void* src, std::size_t n, int& err) override {
      ++owner.writes;
      return real->write(src, n, err);
    }
    int sync() override { return real->sync(); }
    int lock() override { return real->lock(); }
    bool named(const fs::path& p) override { return real->named(p); }
    int stamp(TFileStamp& out) override { return real->stamp(out); }
    int close(bool sync) override { return real->close(sync); }

   private:
    CountingFileSystem& owner;
    std::unique_ptr<TFile> real;
    long long at = 0;
  };
  TFileSystem& base = defaultfilesystem();
};

// A type that registerdatatypes() knows nothing of, so a stream asked to write it has no type id
// for it and must fail with stPutError.
class Unregistered : public TObject {};

// A list larger than the blocks the file stream moves at a time.
class LargeFileTest : public DataFileTest {
 protected:
  // 8 + 2000 * 46 = 92008 bytes, more than one block of 65536 and less than two. With fewer than
  // about 1425 ions the tests below would no longer reach a second block.
  static constexpr int ions = 2000;
  void SetUp() override {
    DataFileTest::SetUp();
    list = std::make_unique<TCollection>(ions, 5);
    bytes = listheader(ions, ions, 5);
    for (int i = 0; i < ions; ++i) {
      const std::string name = "Ion " + std::to_string(i);
      // The charge runs from 1 to 6, so neighbouring ions differ in it as well as in their names
      // and a record out of place would show.
      ASSERT_TRUE(list->Insert(std::make_unique<Tion>(name, "X", i % 6 + 1)));
      addion(bytes, name, "X", i % 6 + 1);
    }
  }
  PCollection list;
  Bytes bytes;  // the file of `list`, 92008 bytes
};

TEST_F(LargeFileTest, SavesAndLoadsByteForByteInAFewLargeCalls) {
  CountingFileSystem files;
  EXPECT_EQ(writeobjectfile(file, list.get(), {}, files).message(), "");
  EXPECT_EQ(readbytes(file), bytes);
  // The list has 2000 ions of four fields each, so a call for every field would come to more than
  // 8000. The bound leaves room for a change in block size.
  EXPECT_LT(files.writes, 10);  // not one per field

  PCollection out;
  EXPECT_EQ(readcollectionfile(file, IonTypeId, out, {}, files).state, TFileState::clean);
  ASSERT_EQ(out->Count(), ions);
  EXPECT_EQ(out->at<Tion>(ions - 1)->name, "Ion 1999");
  EXPECT_LT(files.reads, 10);
}

// 70000 lies in the second block, so the first one has been written in full when the disk fills
// up. The space left must be exactly 0: what still fits is written, and the save stops at that
// byte and not at a block's edge.
TEST_F(LargeFileTest, DiskFillingInALaterBlockStopsTheSaveAtThatByte) {
  writebytes(file, twoionfile());
  TFaultyFileSystem files;
  files.diskspace = 70000;
  TDosStream s(file, stCreate, files);
  s.Put(list.get());
  EXPECT_EQ(s.Status, stWriteError);
  EXPECT_EQ(s.ErrorInfo, 0);
  EXPECT_EQ(files.diskspace, 0);
  s.writeword(1);  // sticky: nothing more reaches the disk
  EXPECT_FALSE(s.done());
  EXPECT_EQ(readbytes(file), twoionfile());
  EXPECT_EQ(names(), std::vector<std::string>{"kelvora.cat"});
}

// The stream reads ahead and meets the fault while it fetches the second block, although the
// caller has asked only for bytes before it. Those bytes must arrive with Status still stOk, and
// the error must wait for the read that needs byte 70000.
TEST_F(LargeFileTest, ReadFaultShowsAtTheReadThatReachesIt) {
  writebytes(file, bytes);
  CountingFileSystem files;
  files.readfault = 70000;
  {
    TDosStream s(file, stOpen, files);
    std::vector<uint8_t> first(70000);
    s.read(first.data(), first.size());
    EXPECT_EQ(s.Status, stOk);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), bytes.begin()));
    EXPECT_EQ(s.readword(), 0);
    EXPECT_EQ(s.Status, stError);
    EXPECT_EQ(s.ErrorInfo, EIO);
    EXPECT_NE(s.errortext().find("cannot read " + file.string()), std::string::npos)
        << s.errortext();
  }
  PCollection out;
  TLoadReport r = readcollectionfile(file, IonTypeId, out, {}, files);
  EXPECT_EQ(r.state, TFileState::damaged);
  EXPECT_NE(r.status.message().find("reading failed"), std::string::npos) << r.status.message();
  ASSERT_NE(out, nullptr);
  // (70000 - 8) / 46 is 1521 whole ions; the fault lies 26 bytes into the next one.
  EXPECT_EQ(out->Count(), (70000 - 8) / 46);  // every ion wholly before the fault
}

// Cut anywhere past the first block the stream reads (65536 bytes): at that edge, inside
// the record that straddles it, between two records, a byte before the end. The ions
// wholly before the cut are kept as they were, the list says it ends too soon, and the
// stream counts every byte the file had.
TEST_F(LargeFileTest, ACutPastTheFirstBlockKeepsEachWholeIonAndCountsEveryByte) {
  // 69008 bytes, the end of the 1500th ion. The cuts at 65536 and 65540 both fall in the ion that
  // starts at 65512, so each keeps 1424 ions, and the last cut, one byte short of the end, keeps
  // 1999.
  const std::size_t betweenrecords = 8 + 46 * 1500;
  for (std::size_t length : {std::size_t{65536}, std::size_t{65540}, betweenrecords,
                             bytes.size() - 1}) {
    SCOPED_TRACE(length);
    writebytes(file, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)));
    {
      TDosStream s(file, stOpen, defaultfilesystem());
      // Only the stream's state matters here. The error must count the whole file, not just the
      // last block or the bytes of the whole ions.
      PObject whole = s.Get();
      EXPECT_EQ(s.Status, stReadError);
      EXPECT_NE(s.errortext().find("ends too soon, after " + std::to_string(length) + " bytes"),
                std::string::npos)
          << s.errortext();
    }
    PCollection out;
    TLoadReport r = readcollectionfile(file, IonTypeId, out, ionfileflaw, defaultfilesystem());
    EXPECT_EQ(r.state, TFileState::damaged);
    // The division drops the part of an ion at the end. The same number must appear in the message
    // and as the list's count.
    const int kept = static_cast<int>((length - 8) / 46);
    EXPECT_EQ(r.status.message(), file.string() + " is damaged: it ends too soon (" +
                                      std::to_string(kept) + " items kept)");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->Count(), kept);
    // The first, middle and last ion kept; the last is the one nearest the cut and, for the first
    // two lengths, ends just before the block's edge.
    for (int i : {0, kept / 2, kept - 1}) {
      EXPECT_EQ(out->at<Tion>(i)->name, list->at<Tion>(i)->name);
      EXPECT_EQ(out->at<Tion>(i)->charge, list->at<Tion>(i)->charge);
    }
  }
}

// Whether the file goes on is told right at a block's edge, and the byte after it is still
// read as it is.
TEST_F(DataFileTest, TheEndOfAFileIsToldAtABlocksEdge) {
  for (std::size_t length : {std::size_t{65536}, std::size_t{65537}}) {
    SCOPED_TRACE(length);
    Bytes b(length);
    // The bytes vary, so a block read twice or shifted would show. The one just past the edge, at
    // 65536, comes out as 1 and cannot be confused with the 0 that `last` starts from.
    for (std::size_t i = 0; i < length; ++i) b[i] = static_cast<uint8_t>(i * 7 + 1);
    writebytes(file, b);
    TDosStream s(file, stOpen, defaultfilesystem());
    Bytes first(65536);
    s.read(first.data(), first.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), b.begin()));
    // With exactly one block read, the stream must look for more before it can answer. If it finds
    // a byte it must keep it for the next read, and asking must not count as an error, as the
    // Status check below shows.
    EXPECT_EQ(s.atend(), length == 65536);
    if (length > 65536) {
      uint8_t last = 0;
      s.read(&last, 1);
      EXPECT_EQ(last, b.back());
      EXPECT_TRUE(s.atend());
    }
    EXPECT_EQ(s.Status, stOk);
    // Now a read really does run past the end, and the count in the error must not include
    // anything for the earlier questions about the end.
    s.readword();
    EXPECT_NE(s.errortext().find("ends too soon, after " + std::to_string(length) + " bytes"),
              std::string::npos)
        << s.errortext();
  }
}

struct PrecedenceCase {
  const char* label;
  long long diskspace;
  int failwrite;
  int16_t status;  // the first failure, in the order of the bytes
  friend void PrintTo(const PrecedenceCase& c, std::ostream* os) { *os << c.label; }
};

class SaveErrorOrderTest : public DataFileTest,
                           public ::testing::WithParamInterface<PrecedenceCase> {};

// The stream gathers bytes into blocks, so this small file may reach the disk only after the
// unknown item has been met. The status must still name the fault that comes first in the file's
// bytes, not the one noticed first. There was no file before, so none may be there afterwards.
TEST_P(SaveErrorOrderTest, TheFailureEarliestInTheFileIsTheOneRecorded) {
  const PrecedenceCase& c = GetParam();
  TCollection mixed(10, 5);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(mixed.Insert(std::make_unique<Tion>("Sodium", "Na", 1)));
  ASSERT_TRUE(mixed.Insert(std::make_unique<Unregistered>()));
  ASSERT_TRUE(mixed.Insert(std::make_unique<Tion>("Calcium", "Ca", 2)));
  TFaultyFileSystem files;
  files.diskspace = c.diskspace;
  files.failwrite = c.failwrite;
  TDosStream s(file, stCreate, files);
  s.Put(&mixed);
  EXPECT_EQ(s.Status, c.status);
  EXPECT_FALSE(s.done());
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(names().empty());
}

// Three ions end at byte 8 + 3 * 46 = 146, and the unknown item comes next. Room for 145 bytes
// cuts the third ion, so the full disk comes first. With 146 everything before the unknown item
// fits, and that item is the first failure. A refused write fails from the first byte and so comes
// before it too.
INSTANTIATE_TEST_SUITE_P(
    Faults, SaveErrorOrderTest,
    ::testing::Values(PrecedenceCase{"disk_full_before_the_unknown_item", 100, 0, stWriteError},
                      PrecedenceCase{"disk_full_just_before_it", 8 + 3 * 46 - 1, 0, stWriteError},
                      PrecedenceCase{"disk_full_just_after_it", 8 + 3 * 46, 0, stPutError},
                      PrecedenceCase{"write_refused", -1, EIO, stError},
                      PrecedenceCase{"room_enough", -1, 0, stPutError}),
    [](const auto& info) { return std::string(info.param.label); });

class IonFilesTest : public DataFileTest {
 protected:
  fs::path cat() const { return folder / "kelvora.cat"; }
  fs::path ani() const { return folder / "kelvora.ani"; }
};

// The empty anion list is written as well, as a bare header of 8 bytes, so the next start finds
// two clean files instead of a missing one. The cation file is that header and one ion, 54 bytes.
TEST_F(IonFilesTest, BothFilesAreAlwaysWritten) {
  TIonFiles files(folder, defaultfilesystem());
  PCollection cations, anions;
  auto report = files.loadions(cations, anions);
  EXPECT_EQ(report.cations.state, TFileState::missing);
  EXPECT_EQ(report.anions.state, TFileState::missing);
  ASSERT_TRUE(cations->Insert(std::make_unique<Tion>("Sodium", "Na", 1)));
  EXPECT_TRUE(files.saveions(*cations, *anions).empty());
  EXPECT_EQ(readbytes(ani()), listheader(0, 10, 5));
  EXPECT_EQ(readbytes(cat()).size(), 54u);
  EXPECT_EQ(names(), (std::vector<std::string>{"kelvora.ani", "kelvora.cat"}));
}

// 70 bytes hold the header, one whole ion and 16 bytes of the next. Loading makes no copy; the
// first save does, before it replaces the file.
TEST_F(IonFilesTest, DamagedFileIsKeptAsBakBeforeTheFirstSaveOnly) {
  const Bytes damaged = cut(twoionfile(), 70);
  writebytes(cat(), damaged);
  writebytes(ani(), listheader(0, 10, 5));
  TIonFiles files(folder, defaultfilesystem());
  PCollection cations, anions;
  auto report = files.loadions(cations, anions);
  EXPECT_EQ(report.cations.state, TFileState::damaged);
  EXPECT_EQ(report.anions.state, TFileState::clean);
  ASSERT_EQ(cations->Count(), 1);
  EXPECT_EQ(names(), (std::vector<std::string>{"kelvora.ani", "kelvora.cat"}));

  EXPECT_TRUE(files.saveions(*cations, *anions).empty());
  EXPECT_EQ(readbytes(folder / "kelvora.cat.bak"), damaged);
  // Given 0 ions, withions returns just the header, and the lambda adds the single Sodium. The
  // limit and growth step come from the damaged file, whose header was whole.
  EXPECT_EQ(
      readbytes(cat()), withions(listheader(1, 10, 5), 0) + [] {
        Bytes b;
        addion(b, "Sodium", "Na", 1);
        return b;
      }());

  // The second save must not copy again: by now the list file is the program's own good one, and
  // it would push the damaged bytes out of the .bak.
  ASSERT_TRUE(cations->Insert(std::make_unique<Tion>("Lithium", "Li", 1)));
  EXPECT_TRUE(files.saveions(*cations, *anions).empty());
  EXPECT_EQ(readbytes(folder / "kelvora.cat.bak"), damaged);
  EXPECT_EQ(names(), (std::vector<std::string>{"kelvora.ani", "kelvora.cat", "kelvora.cat.bak"}));
}

// The .bak left from earlier damage must not stop the new copy, nor may the copy be made under
// another name. Afterwards it holds the file that was damaged this time.
TEST_F(IonFilesTest, AnOlderBakGivesWayToTheNewlyDamagedFile) {
  const Bytes damaged = cut(twoionfile(), 70);
  writebytes(cat(), damaged);
  writebytes(folder / "kelvora.cat.bak", Bytes{1, 2, 3});
  TIonFiles files(folder, defaultfilesystem());
  PCollection cations, anions;
  files.loadions(cations, anions);
  EXPECT_TRUE(files.saveions(*cations, *anions).empty());
  EXPECT_EQ(readbytes(folder / "kelvora.cat.bak"), damaged);
  EXPECT_EQ(names(), (std::vector<std::string>{"kelvora.ani", "kelvora.cat", "kelvora.cat.bak"}))
      << "no half-made backup is left behind";
}

TEST_F(IonFilesTest, SaveFailsWhenTheDamagedFileCannotBeKept) {
  const Bytes damaged = Bytes{0x32, 0};
  writebytes(cat(), damaged);
  TFaultyFileSystem faulty;
  TIonFiles files(folder, faulty);
  PCollection cations, anions;
  files.loadions(cations, anions);
  // Switched on after the load, so only the copy fails. Without a copy, saving would destroy the
  // one place where the damaged bytes still are, so the cation file stays as it is; the anion file
  // is not concerned and is written.
  faulty.failcopy = ENOSPC;
  auto failures = files.saveions(*cations, *anions);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].message().find("cannot keep a copy of " + cat().string()),
            std::string::npos)
      << failures[0].message();
  EXPECT_EQ(readbytes(cat()), damaged);
  EXPECT_TRUE(fs::exists(ani()));

  // The next save tries to keep it again.
  faulty.failcopy = 0;
  // The failed attempt must not count as done, or this save would replace the damaged file without
  // a copy.
  EXPECT_TRUE(files.saveions(*cations, *anions).empty());
  EXPECT_EQ(readbytes(folder / "kelvora.cat.bak"), damaged);
}

TEST_F(IonFilesTest, OneFileFailingStillWritesTheOther) {
  fs::create_directory(cat());  // nothing can replace a folder
  TIonFiles files(folder, defaultfilesystem());
  PCollection cations, anions;
  files.loadions(cations, anions);
  auto failures = files.saveions(*cations, *anions);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].message().find(cat().string()), std::string::npos) << failures[0].message();
  EXPECT_EQ(readbytes(ani()), listheader(0, 10, 5));
}

// The flag set by the load tells the save that there is no damaged list to keep. The save still
// fails, as a folder cannot be replaced, but the message must not speak of a copy.
TEST_F(IonFilesTest, AFolderInAListsPlaceIsNotKeptAsABak) {
  fs::create_directory(cat());
  TIonFiles files(folder, defaultfilesystem());
  PCollection cations, anions;
  EXPECT_TRUE(files.loadions(cations, anions).cations.folder);
  ASSERT_TRUE(cations->Insert(std::make_unique<Tion>("Sodium", "Na", 1)));
  auto failures = files.saveions(*cations, *anions);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].message().find("cannot keep a copy"), std::string::npos)
      << failures[0].message();
  EXPECT_TRUE(fs::is_directory(cat()));
  EXPECT_EQ(names(), (std::vector<std::string>{"kelvora.ani", "kelvora.cat"}));
}

// Two programs on one folder: each one's TIonFiles replaces a list file only while it is the
// version that program read or last wrote.
class TwoProgramsTest : public IonFilesTest {
 protected:
  // Stands for one running program. It loads both lists as it is made, and from then on its
  // TIonFiles knows which version of each file it has read, so the order in which programs are
  // made and save matters in these tests.
  struct Program {
    explicit Program(const fs::path& folder, TFileSystem& fs = defaultfilesystem())
        : files(folder, fs) {
      files.loadions(cations, anions);
    }
    // Changes only the cations but saves both lists, as saveions does, and returns what failed.
    // The ion stays in memory even when the save is refused.
    std::vector<TStatus> add(const char* name, const char* symbol) {
      EXPECT_TRUE(cations->Insert(std::make_unique<Tion>(name, symbol, 1)));
      return files.saveions(*cations, *anions);
    }
    TIonFiles files;
    PCollection cations, anions;
  };
  // Reads the file afresh from disk, apart from what either program holds in memory.
  std::vector<std::string> storedcations() {
    PCollection list;
    readionfile(cat(), list, defaultfilesystem());
    std::vector<std::string> out;
    for (int i = 0; i < list->Count(); ++i) out.push_back(list->at<Tion>(i)->name);
    return out;
  }
};

// Each save writes both files, so after A's save B is refused twice although only the cations
// differ. Reading again gives B A's ion and drops its own unsaved one, which is why Lithium is
// added a second time and is stored once. A knows nothing of B's save and is refused in its turn.
TEST_F(TwoProgramsTest, TheSecondSaveIsRefusedUntilItsProgramReadsTheListAgain) {
  Program a(folder), b(folder);
  ASSERT_TRUE(a.add("Potassium", "K").empty());
  // A wrote both files, so both have changed under B.
  auto failures = b.add("Lithium", "Li");
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].code(), echanged);
  EXPECT_EQ(failures[0].message(),
            "cannot save " + cat().string() + ": it was changed by another program");
  EXPECT_EQ(failures[1].code(), echanged);
  EXPECT_EQ(storedcations(), std::vector<std::string>{"Potassium"});

  b.files.loadions(b.cations, b.anions);
  EXPECT_TRUE(b.add("Lithium", "Li").empty());
  EXPECT_EQ(storedcations(), (std::vector<std::string>{"Potassium", "Lithium"}));
  // and A, which last wrote the older version, is refused in its turn
  failures = a.add("Sodium", "Na");
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].code(), echanged);
  EXPECT_EQ(storedcations(), (std::vector<std::string>{"Potassium", "Lithium"}));
  EXPECT_EQ(names(), (std::vector<std::string>{"kelvora.ani", "kelvora.cat"}));
}

TEST_F(TwoProgramsTest, AFileMadeRewrittenOrRemovedByAnotherProgramIsLeftAsItLeftIt) {
  struct Case {
    const char* label;
    bool before;                          // the cation file exists when the program reads the lists
    void (*other)(const fs::path& file);  // what the other program does then
  } cases[] = {
      {"made where there was none", false,
       [](const fs::path& f) {
         ASSERT_EQ(writeobjectfile(f, twoionlist().get(), {}, defaultfilesystem()).message(), "");
       }},
      {"rewritten by the tool", true,
       [](const fs::path& f) {
         ASSERT_EQ(writeobjectfile(f, twoionlist().get(), {}, defaultfilesystem()).message(), "");
       }},
      {"rewritten in place", true,
       [](const fs::path& f) {
         // Opened for reading as well as writing, since writing alone would empty the file. Only
         // the first byte changes, so the size stays 8; the time is moved on by a second so that
         // the change shows even where file times are coarse.
         std::ofstream(f, std::ios::binary | std::ios::in | std::ios::out).put('\x33');
         fs::last_write_time(f, fs::last_write_time(f) + std::chrono::seconds(1));
       }},
      {"removed", true, [](const fs::path& f) { fs::remove(f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Both files go, so each case starts from an empty folder. The anion file is then missing both
    // at the load and at the save, which is no change, and so only the cation file is refused.
    fs::remove(cat());
    fs::remove(ani());
    if (c.before) writebytes(cat(), listheader(0, 10, 5));
    Program p(folder);
    c.other(cat());
    // Taken after the other program's turn, as this is the state the refused save must leave. For
    // the removed file that means it stays gone and is not made again.
    const bool existed = fs::exists(cat());
    const Bytes left = existed ? readbytes(cat()) : Bytes{};
    auto failures = p.add("Lithium", "Li");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code(), echanged);
    EXPECT_EQ(fs::exists(cat()), existed);
    if (existed) {
      EXPECT_EQ(readbytes(cat()), left);
    }
  }
}

TEST_F(TwoProgramsTest, ASaveThatCannotTellTheFilesVersionKeepsTheFile) {
  writebytes(cat(), twoionfile());
  TFaultyFileSystem faulty;
  Program p(folder, faulty);
  // Set after the load, so the program knows the version it read but cannot compare it with the
  // one on disk. It must not guess: both files are refused, with the system's error and not as
  // changed by another program.
  faulty.failstat = EIO;
  auto failures = p.add("Lithium", "Li");
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].message(), "cannot save " + cat().string() + ": Input/output error");
  EXPECT_EQ(readbytes(cat()), twoionfile());
  faulty.failstat = 0;
  // The refused save changed neither file nor what the program knows of them, so the same lists go
  // through once the error is gone, without a new load.
  EXPECT_TRUE(p.files.saveions(*p.cations, *p.anions).empty());
  EXPECT_EQ(storedcations(), (std::vector<std::string>{"Sodium", "Calcium", "Lithium"}));
}

// Something other than a regular file in a list's place: read at once without waiting for a
// writer or reading a device's endless bytes, never kept as a .bak, never replaced by a save.
struct SpecialCase {
  const char* label;
  void (*make)(const fs::path& file);
  const char* phrase;  // in the load's message and the save's
  friend void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.label; }
};

class SpecialListFileTest : public IonFilesTest, public ::testing::WithParamInterface<SpecialCase> {
 protected:
  // What stands in the list's place, so that a test sees it untouched.
  std::string whatisthere() const {
    // symlink_status looks at the link itself and does not follow it, so the answer is the same
    // for a link to a device and a link that leads to itself. For anything else the number of its
    // file type is enough to show a replacement.
    std::error_code ec;
    auto st = fs::symlink_status(cat(), ec);
    if (fs::is_symlink(st)) return "link to " + fs::read_symlink(cat()).string();
    return std::to_string(static_cast<int>(st.type()));
  }
};

// The second save is there because a first one that made a .bak or replaced the entry would let
// the next succeed. One failure each time also shows that the anion list was written.
TEST_P(SpecialListFileTest, LoadsAtOnceAsEmptyAndNoSaveReplacesItOrPromisesABak) {
  GetParam().make(cat());
  const std::string before = whatisthere();
  TIonFiles files(folder, defaultfilesystem());
  PCollection cations, anions;
  const TLoadReport report = files.loadions(cations, anions).cations;
  EXPECT_EQ(report.state, TFileState::damaged);
  EXPECT_TRUE(report.special);
  EXPECT_FALSE(report.folder);
  EXPECT_EQ(report.status.message(), "cannot open " + cat().string() + ": " + GetParam().phrase);
  EXPECT_EQ(cations->Count(), 0);

  ASSERT_TRUE(cations->Insert(std::make_unique<Tion>("Sodium", "Na", 1)));
  for (int save = 0; save < 2; ++save) {  // and every later save says so again
    auto failures = files.saveions(*cations, *anions);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message(), "cannot save " + cat().string() + ": " + GetParam().phrase);
  }
  EXPECT_EQ(whatisthere(), before);
  EXPECT_EQ(names(), (std::vector<std::string>{"kelvora.ani", "kelvora.cat"}));
}

// Opening a fifo for reading normally waits for a writer, and the two devices never come to an
// end, so a load that opened or read them like a file would hang. The last link names itself, and
// the error comes from following it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialListFileTest,
    ::testing::Values(SpecialCase{"fifo_with_no_writer", makefifo, "it is not a regular file"},
                      SpecialCase{"socket", makesocket, "it is not a regular file"},
                      SpecialCase{"link_to_dev_zero",
                                  [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
                                  "it is not a regular file"},
                      SpecialCase{"link_to_dev_urandom",
                                  [](const fs::path& f) { fs::create_symlink("/dev/urandom", f); },
                                  "it is not a regular file"},
                      SpecialCase{"link_loop",
                                  [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
                                  "Too many levels of symbolic links"}),
    [](const auto& info) { return std::string(info.param.label); });

// The list files are the program's own: a link may lead their save to another file in the
// folder, never out of it.
TEST_F(IonFilesTest, AListThatIsALinkOutOfTheFolderIsNeverWrittenAndTheOtherListIs) {
  // The outside folder lies in the scratch folder too, so it is removed with it, but it is beside
  // the program's folder and not in it. The cations link leads there; the anions link is relative
  // and stays inside.
  const fs::path outside = folder / "elsewhere";
  const fs::path classroom = folder / "class";
  fs::create_directories(outside);
  fs::create_directories(classroom);
  const Bytes theirs = {'n', 'o', 't', ' ', 'a', ' ', 'l', 'i', 's', 't'};
  writebytes(outside / "notes", theirs);
  fs::create_symlink(outside / "notes", classroom / "kelvora.cat");
  writebytes(classroom / "anions.list", listheader(0, 10, 5));
  fs::create_symlink("anions.list", classroom / "kelvora.ani");

  TIonFiles files(classroom, defaultfilesystem());
  PCollection cations, anions;
  files.loadions(cations, anions);
  ASSERT_TRUE(anions->Insert(std::make_unique<Tion>("Oxide", "O", 2)));
  for (int save = 0; save < 2; ++save) {
    const std::vector<TStatus> failures = files.saveions(*cations, *anions);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code(), eoutside);
    // The status names the list's own path, and only the message tells where the link leads. That
    // target is given with all links resolved, hence weakly_canonical, as the temporary folder may
    // itself be reached through one.
    EXPECT_EQ(failures[0].file(), classroom / "kelvora.cat");
    EXPECT_EQ(failures[0].message(), "cannot save " + (classroom / "kelvora.cat").string() +
                                         ": it is a link to " +
                                         fs::weakly_canonical(outside / "notes").string() +
                                         " outside the program's folder");
  }
  EXPECT_EQ(readbytes(outside / "notes"), theirs);
  EXPECT_EQ(fs::read_symlink(classroom / "kelvora.cat"), outside / "notes");
  EXPECT_EQ(fs::read_symlink(classroom / "kelvora.ani"), "anions.list");
  Bytes saved = listheader(1, 10, 5);
  addion(saved, "Oxide", "O", 2);
  // The inner link is followed: its target gets the new list, and the link itself, checked above,
  // is still there.
  EXPECT_EQ(readbytes(classroom / "anions.list"), saved);
  EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1)
      << "no temporary file was made beside the file outside";
}

// 37 and 3 differ from the 10 and 5 of a new list, so a save that put in the defaults would show.
// A clean load followed by a save must give back the same bytes and no .bak.
TEST_F(IonFilesTest, LoadedListIsSavedBackWithItsOwnLimitAndDelta) {
  Bytes b = listheader(2, 37, 3);
  addion(b, "Sodium", "Na", 1);
  addion(b, "Calcium", "Ca", 2);
  writebytes(cat(), b);
  TIonFiles files(folder, defaultfilesystem());
  PCollection cations, anions;
  EXPECT_EQ(files.loadions(cations, anions).cations.state, TFileState::clean);
  EXPECT_TRUE(files.saveions(*cations, *anions).empty());
  EXPECT_EQ(readbytes(cat()), b);
  EXPECT_FALSE(fs::exists(folder / "kelvora.cat.bak"));
}

}  // namespace
