#include "quiz/quizfiledialog.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/status.h"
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
// Deletes `file` as a quiz file; a failure says why in words that follow "could not be
// deleted: ". A link is deleted itself, wherever it leads.
TStatus deletequizfile(TFileSystem& files, const std::filesystem::path& file) {
  if (!files.exists(file))
    return TStatus::failure(ansitext(ktr("quiz", "there is no such file")), ENOENT, file);
  std::filesystem::path target;
  TFileStamp st;
  if (files.resolve(file, target) == 0 && target == file && files.stat(file, st) == 0 &&
      st.kind == TFileStamp::folder)
    return TStatus::failure(ansitext(ktr("quiz", "it is a folder, not a quiz file")), EISDIR, file);
  if (const int err = files.remove(file); err != 0)
    return TStatus::failure(faulttext(err), err, file);
  return TStatus::success();
}
}  // namespace

void TMyfiledialog::Deletefile(TMessage& msg) {
  // The pattern alone, or a folder clicked with the pattern after it: no file was picked.
  if (haswildcard(PathName)) return;
  // The whole name, however long: a cut one could name another file.
  std::string allofit = fill(ansitext(ktr("quiz", "Delete %1 ?")), {PathName});
  if (messagebox(this, allofit, "Delete File", mb_yesno | mb_iconquestion) != id_yes) return;
  const std::filesystem::path file = listedpath(PathName);
  const TStatus deleted = deletequizfile(filesystem(), file);
  if (deleted) {
    cancel(msg);
    return;
  }
  messagebox(this,
             fill(ansitext(ktr("quiz", "The quiz file %1 could not be deleted: %2.")),
                  {pathtext(file), deleted.message()}),
             "Warning", mb_ok | mb_iconexclamation);
}
