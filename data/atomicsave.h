#pragma once
// Saving a file whole or not at all: the new contents go to a temporary file beside the
// file, which then takes the old file's permissions and is renamed over it, so a failed or
// killed save leaves the old file whole. Every file call goes through a TFileSystem.
//
// The temporary file is named <file>.<8 hex digits>.tmp and is locked (TFile::lock) from
// just after it is made until it has been renamed. A save first removes the temporaries
// that killed saves of the same file left: those it can lock, as no living save holds
// their lock. A save that finds its own new temporary locked or removed by such a clean-up
// makes another.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/filesystem.h"
#include "data/status.h"

class TAtomicSave {
 public:
  // Makes the temporary file beside `name`, or beside the file a link `name` leads to, so
  // that a save through a link updates the file it points to. A failure (also a read-only
  // file, EACCES) shows in status() at once.
  explicit TAtomicSave(const std::filesystem::path& name, TFileSystem& files);
  ~TAtomicSave();  // a save neither committed nor abandoned is abandoned
  TAtomicSave(const TAtomicSave&) = delete;
  TAtomicSave& operator=(const TAtomicSave&) = delete;

  // As TFile::write, into the temporary file (ENOSPC for a full disk). After a failure
  // nothing more is written and err is the first failure.
  std::size_t write(const void* src, std::size_t n, int& err);
  // Before the new file replaces the old one, keep the old one's contents as `backup`
  // (when there is an old one). If that cannot be done, the save fails.
  void keepoldas(const std::filesystem::path& backup);
  // Replace the file only while it is still this version of it (kind none: while there is
  // none), as read or last written; otherwise the commit fails with echanged and leaves
  // what is there as it is. (A change in the instant between that check and the rename
  // still goes unseen.)
  void expect(const TFileStamp& stamp);
  // After a commit: the stamp of the file now in place; empty when it could not be taken.
  const std::optional<TFileStamp>& written() const { return stamp; }
  // Puts the new file in place of the old one. Success, or the failure (the first one met,
  // as status() gives it), and the old file is as it was. A save that has failed before
  // only abandons.
  TStatus commit();
  // Removes the temporary file; the old file stays as it was.
  void abandon();

  // Success while nothing failed; else the first failure in words, naming the file as
  // given, with its error code.
  const TStatus& status() const { return first; }

 private:
  // "cannot save NAME: FAULT", in the catalogue's words.
  std::string cannotsave(int error) const;
  // Records the failure (the first one stays: status() gives it) and abandons the save;
  // fail() also returns it, for commit().
  void stop(std::string text, int error);
  TStatus fail(std::string text, int error);
  void failwith(std::string message, int error);
  void removeleftovers();

  TFileSystem& files;
  std::filesystem::path name;
  std::filesystem::path target;
  std::filesystem::path temp;
  std::filesystem::path backup;
  std::optional<TFileStamp> expected;
  std::optional<TFileStamp> stamp;
  std::unique_ptr<TFile> file;
  bool finished = false;
  TStatus first;
};

// True for a name that a save of the file `filename` gives its temporary file.
bool istemporaryname(const std::string& name, const std::string& filename);
