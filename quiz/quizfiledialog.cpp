#include "quiz/quizfiledialog.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "data/codepage.h"
#include "platform/platform.h"

TMyfiledialog::TMyfiledialog(TWindowsObject* AParent, std::string_view AName,
                             std::string& AFilePath, TFileSystem& files)
    : TFileDialog(AParent, AName, AFilePath, files) {
  oncommand(iddelete, &TMyfiledialog::Deletefile);
  oncommand(id_flist, &TMyfiledialog::filelistkey);
}

void TMyfiledialog::filelistkey(TMessage& msg) {
  if (msg.lparam == lbn_deletekey)
    Deletefile(msg);
  else
    filelist(msg);
}

namespace {
// Why `file` cannot be deleted as a quiz file, "" when it can be tried.
// A link is deleted itself, wherever it leads.
std::string unfit(TFileSystem& files, const std::filesystem::path& file) {
  if (!files.exists(file)) return "there is no such file";
  std::filesystem::path target;
  TFileStamp st;
  if (files.resolve(file, target) == 0 && target == file && files.stat(file, st) == 0 &&
      st.kind == TFileStamp::folder)
    return "it is a folder, not a quiz file";
  return "";
}
}  // namespace

void TMyfiledialog::Deletefile(TMessage& msg) {
  // The pattern alone, or a folder clicked with the pattern after it: no file was picked.
  if (haswildcard(PathName)) return;
  // The whole name, however long: a cut one could name another file.
  std::string allofit = "Delete " + PathName + " ?";
  if (messagebox(this, allofit, "Delete File", mb_yesno | mb_iconquestion) != id_yes) return;
  const std::filesystem::path file = listedpath(PathName);
  std::string why = unfit(filesystem(), file);
  if (why.empty()) {
    const int err = filesystem().remove(file);
    if (err == 0) {
      cancel(msg);
      return;
    }
    why = faulttext(err);
  }
  messagebox(this, "The quiz file " + pathtext(file) + " could not be deleted: " + why + ".",
             "Warning", mb_ok | mb_iconexclamation);
}
