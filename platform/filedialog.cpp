/*
 * Runs the open and save dialogs over a directory of their own. setupwindow splits the starting
 * path into a directory and a pattern or name, and refill reads that directory into the two
 * vectors that the list boxes mirror, index for index. Clicks only change the name field or
 * PathName; a double click on a file and OK both end in choose, which applies a new pattern, lists
 * another directory, or stores the file and closes. Listed names are Windows-1252 text, while disk
 * lookups use system paths.
 */
#include "platform/filedialog.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "data/codepage.h"
#include "data/text.h"
#include "platform/platform.h"
#include "shapes/resource.h"

namespace fs = std::filesystem;

namespace {
// Where the next file dialog opens: the directory the last one listed.
fs::path& lastdirectory() {
  // Set from the process's current directory on the first call only; later calls give what refill
  // stored last.
  static fs::path dir = [] {
    std::error_code ec;
    fs::path p = fs::current_path(ec);
    return ec ? fs::path("/") : p;
  }();
  return dir;
}

char lower(char c) {
  // The cast keeps bytes above 0x7F from reaching tolower as negative numbers, for which it is
  // undefined.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// * and ?, without regard to case (the patterns came from a case-blind system).
bool matches(std::string_view pattern, std::string_view name) {
  // `star` is the last * met and `mark` the place in the name up to which it has swallowed. On a
  // mismatch the * takes one character more and the rest is tried again: "*.quz" against "a.b.quz"
  // fails at "b", goes back, and matches from the second dot.
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool lessnocase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lower(x) < lower(y); });
}

// "[..]" -> "..", "[name]" -> "name", "[-c-]" -> "c:/".
std::string direntryname(const std::string& entry) {
  // The drive form is tested first because it also fits the plain bracket test below, which would
  // turn "[-c-]" into "-c-".
  if (entry.size() >= 5 && entry.rfind("[-", 0) == 0 && entry.substr(entry.size() - 2) == "-]")
    return entry.substr(2, entry.size() - 4) + ":/";
  if (entry.size() >= 2 && entry.front() == '[' && entry.back() == ']')
    return entry.substr(1, entry.size() - 2);
  return entry;
}

// A directory without a trailing separator ("/a/b/" -> "/a/b"; "/" stays).
fs::path tidy(fs::path p) {
  p = p.lexically_normal();
  // A trailing separator shows as an empty file name, and parent_path drops it. The root also has
  // none, but it has no relative part either, so it is left alone.
  if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
  return p;
}

bool isopentemplate(std::string_view name) {
  // The file list control tells open from save; a template that is not found counts as open.
  const TDialogTemplate* t = finddialog(name);
  return t ? t->control(id_flist) != nullptr : true;
}
}  // namespace

bool haswildcard(std::string_view s) {
  return s.find_first_of("*?") != std::string_view::npos;
}

bool unfitfilename(std::string_view name) {
  for (char ch : name) {
    // As a signed char, a byte such as 0xE9 would be negative and pass for a control character
    // below.
    const auto c = static_cast<unsigned char>(ch);
    if (c <= ' ' || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
      return true;
  }
  return false;
}

bool fileexists(TFileSystem& files, const fs::path& file) {
  TFileStamp st;
  return files.stat(file, st) != 0 || st.kind != TFileStamp::none;
}


TFileDialog::TFileDialog(TWindowsObject* AParent, std::string_view AName, std::string& AFilePath,
                         TFileSystem& files)
    : TDialog(AParent, AName), FilePath(AFilePath), Disk(&files), Open(isopentemplate(AName)) {
  oncommand(id_flist, &TFileDialog::filelist);
  oncommand(id_dlist, &TFileDialog::dirlist);
}

// What `p` names, following links; none also when it cannot be told.
TFileStamp::Kind TFileDialog::kind(const fs::path& p) const {
  TFileStamp st;
  return Disk->stat(p, st) == 0 ? st.kind : TFileStamp::none;
}

fs::path TFileDialog::listedpath(std::string_view name) const {
  fs::path p = textpath(name);
  if (p.is_absolute()) return p.lexically_normal();
  // Normalizing folds "..": from "/a/b" it gives "/a/", with a separator that tidy takes off
  // later.
  return (Directory / p).lexically_normal();
}

void TFileDialog::setupwindow() {
  TDialog::setupwindow();
  // Must come before listedpath, which resolves a relative FilePath against it.
  Directory = lastdirectory();
  Pattern = "*.quz";
  std::string text = FilePath;
  std::string name;
  std::size_t sep = lastseparator(text);
  // The separator stays with the directory part, so "/x.quz" gives "/" and not an empty string.
  std::string dirpart = sep == std::string::npos ? "" : text.substr(0, sep + 1);
  std::string namepart = sep == std::string::npos ? text : text.substr(sep + 1);
  if (!dirpart.empty()) {
    fs::path d = listedpath(dirpart);
    if (kind(d) == TFileStamp::folder) Directory = tidy(d);
  }
  if (haswildcard(namepart))
    Pattern = namepart;
  else
    name = namepart;
  refill();
  // After refill, because in an open dialog that writes the pattern into this field.
  if (!name.empty() || !Open) settext(id_fname, name);
}

bool TFileDialog::listdirectory(const fs::path& dir) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(listedpath(dir.string()), ec);
  if (ec || kind(p) != TFileStamp::folder) return false;
  std::vector<std::string> names;
  // A trial read whose names are dropped: Directory changes only once the folder proves readable,
  // so a failure leaves the lists as they were. refill then reads it again.
  if (Disk->listfolder(p, names) != 0) return false;
  Directory = tidy(p);
  refill();
  return true;
}

void TFileDialog::refill() {
  Files.clear();
  Directories.clear();
  std::vector<std::string> subdirs, names;
  Disk->listfolder(Directory, names);  // a folder that cannot be read lists nothing
  for (const std::string& entry : names) {
    if (entry.empty() || entry[0] == '.') continue;  // hidden entries
    // A name the program cannot show could not be typed or opened either.
    const std::optional<std::string> name = utf8tocp1252(entry);
    if (!name) continue;
    // The lookup takes the system's own name, not the converted one. Folders are listed whatever
    // the pattern.
    if (kind(Directory / fs::path(entry)) == TFileStamp::folder)
      subdirs.push_back(*name);
    else if (matches(Pattern, *name))
      Files.push_back(*name);
  }
  std::sort(Files.begin(), Files.end(), lessnocase);
  std::sort(subdirs.begin(), subdirs.end(), lessnocase);
  // Added before the sorted folders so that it stays first; a root has no parent to offer.
  if (Directory.has_relative_path()) Directories.push_back("[..]");
  for (const std::string& d : subdirs) Directories.push_back("[" + d + "]");
#ifdef _WIN32
  for (char drive = 'a'; drive <= 'z'; ++drive) {
    if (kind(fs::path(std::string(1, drive) + ":/")) == TFileStamp::folder)
      Directories.push_back(std::string("[-") + drive + "-]");
  }
#endif
  // Stored at each listing, not at OK, so a cancelled dialog also moves where the next one opens.
  lastdirectory() = Directory;
  if (Open) setlist(id_flist, Files);
  setlist(id_dlist, Directories);
  settext(id_fpath, pathtext(Directory));
  PathName = Pattern;
  // A save dialog keeps its field here, so a typed name survives a double click on a directory.
  if (Open) settext(id_fname, PathName);
}

void TFileDialog::filelist(TMessage& msg) {
  int i = getselindex(id_flist);
  if (i < 0 || i >= static_cast<int>(Files.size())) return;
  if (msg.lparam == lbn_selchange) {
    PathName = Files[static_cast<std::size_t>(i)];
    settext(id_fname, PathName);
  } else if (msg.lparam == lbn_dblclk) {
    choose(Files[static_cast<std::size_t>(i)]);
  }
}

void TFileDialog::dirlist(TMessage& msg) {
  int i = getselindex(id_dlist);
  if (i < 0 || i >= static_cast<int>(Directories.size())) return;
  std::string dir = direntryname(Directories[static_cast<std::size_t>(i)]);
  if (msg.lparam == lbn_selchange) {
    PathName = dir + (dir.back() == '/' ? "" : "/") + Pattern;
    if (Open) settext(id_fname, PathName);
  } else if (msg.lparam == lbn_dblclk) {
    if (!listdirectory(dir)) messagebeep();
  }
}

void TFileDialog::ok(TMessage&) {
  choose(gettext(id_fname));
}

// True only when a file was accepted and the dialog closed; a new pattern or directory gives false
// without being an error.
bool TFileDialog::choose(std::string_view typed) {
  std::string text(typed);
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (text.empty()) {
    messagebeep();
    return false;
  }
  std::size_t sep = lastseparator(text);
  std::string dirpart = sep == std::string::npos ? "" : text.substr(0, sep + 1);
  std::string namepart = sep == std::string::npos ? text : text.substr(sep + 1);
  if (haswildcard(namepart)) {
    // The directory goes first: if it cannot be listed, the old pattern stays in force.
    if (!dirpart.empty() && !listdirectory(dirpart)) {
      messagebeep();
      return false;
    }
    Pattern = namepart;
    refill();
    if (!Open) settext(id_fname, "");
    return false;
  }
  fs::path p = listedpath(text);
  // Tested before an extension is added, so a folder "test" wins over a file "test.quz".
  if (kind(p) == TFileStamp::folder) {
    if (!listdirectory(p)) messagebeep();
    if (!Open) settext(id_fname, "");
    return false;
  }
  if (Open) {
    // With "*.quz", "test" becomes "test.quz". Patterns such as "*.*" or "*.q?z" give no definite
    // extension, and "*." is too short, so the name then stays as typed.
    if (!p.has_extension() && Pattern.size() > 2 && Pattern.rfind("*.", 0) == 0 &&
        !haswildcard(Pattern.substr(1)))
      p += Pattern.substr(1);
    if (kind(p) != TFileStamp::regular) {
      messagebeep();
      return false;
    }
  } else if (kind(p.parent_path()) != TFileStamp::folder) {
    messagebeep();
    return false;
  }
  // The caller's string is written only here, after all checks, so a refused name leaves it
  // unchanged.
  FilePath = pathtext(p);
  closedialog(id_ok);
  return true;
}
