#pragma once
// The file dialogs: open (template "MYDIALOG": name field, directory text, file list,
// directory list, OK, Cancel, and the program's extra button 108 "&Delete") and save as
// (template "FILESAVE": the same without the file list and the extra button).
//
// The dialog keeps its own listed directory: it never changes the process's current
// directory, so files the program names relative to its start folder stay where they are.
// The next file dialog opens in the directory the last one listed. Paths are std::string
// of any length (no 79-character cut). Names are the program's Windows-1252 text; the
// dialog turns them into the system's UTF-8 names and back (data/codepage.h), so a name
// with no Windows-1252 form is not listed.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/filesystem.h"
#include "platform/dialog.h"

// Template names and control ids.
inline constexpr const char* sd_FileOpen = "MYDIALOG";
inline constexpr const char* sd_FileSave = "FILESAVE";
inline constexpr int id_fname = 100;  // name field
inline constexpr int id_fpath = 101;  // directory text
inline constexpr int id_flist = 102;  // file list
inline constexpr int id_dlist = 103;  // directory list

// A name with * or ?: a pattern, not a file.
bool haswildcard(std::string_view s);
// True for a file name that Save As refuses as it refuses a space: one with a space, a
// control character (a pasted line break, a tab) or a byte Windows-1252 leaves undefined.
bool unfitfilename(std::string_view name);
// Whether saving as `file` would replace a file: a link counts by where it leads, so a link
// to nothing is no file (a save through it makes its target). Something that cannot be
// looked up counts as there.
bool fileexists(TFileSystem& files, const std::filesystem::path& file);

class TFileDialog : public TDialog {
 public:
  // AFilePath: for open, the file pattern ("*.quz") when the dialog opens; for save, the
  // current path or "" (empty name field). With OK it receives the chosen file's full path,
  // in the case the system gives it (not folded to lower case: names are case-sensitive
  // here). Folders are listed and names looked up through `files`.
  TFileDialog(TWindowsObject* AParent, std::string_view AName, std::string& AFilePath,
              TFileSystem& files);

  std::string& FilePath;
  // The working file name: the pattern when the lists were last filled; after a click in
  // the file list, that entry's name; after a click in the directory list, that directory,
  // "/" and the pattern. The name field shows it.
  std::string PathName;

  // The directory the dialog lists (absolute).
  const std::filesystem::path& directory() const { return Directory; }
  // A name as the dialog resolves it: relative names against the listed directory.
  std::filesystem::path listedpath(std::string_view name) const;
  bool isopen() const { return Open; }

  // Fills the lists and the name field.
  void setupwindow() override;
  // OK: the name field's text decides. A pattern (with * or ?) becomes the new pattern,
  // with its directory part if any; a directory is listed; otherwise the file is chosen:
  // for open it must exist (a name without extension first gets the pattern's), for save
  // its directory must exist; otherwise a beep and the dialog stays. A chosen file goes to
  // FilePath and the dialog closes with 1.
  void ok(TMessage& msg) override;

  // Lists the directory `dir` (absolute or relative to the listed one) with the pattern.
  // False when it cannot be read; the listing then stays as it was.
  bool listdirectory(const std::filesystem::path& dir);
  // What the lists show: file names (sorted), directory entries ("[..]" first, "[name]",
  // then drives "[-c-]" where the system has them).
  const std::vector<std::string>& files() const { return Files; }

 protected:
  TFileSystem& filesystem() const { return *Disk; }
  // 102: click selects, double click chooses. A dialog that binds 102 itself for other
  // notifications passes these on here.
  void filelist(TMessage& msg);

 private:
  void dirlist(TMessage& msg);  // 103: click names it, double click lists it
  void refill();
  bool choose(std::string_view text);
  TFileStamp::Kind kind(const std::filesystem::path& p) const;

  TFileSystem* Disk;
  bool Open;
  std::string Pattern;
  std::filesystem::path Directory;
  std::vector<std::string> Files, Directories;
};
