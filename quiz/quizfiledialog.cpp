#include "quiz/quizfiledialog.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"

TMyfiledialog::TMyfiledialog(TWindowsObject* AParent, std::string_view AName,
                             std::string& AFilePath)
    : TFileDialog(AParent, AName, AFilePath) {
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
std::string unfit(const std::filesystem::path& file) {
  std::error_code ec;
  auto status = std::filesystem::symlink_status(file, ec);
  if (ec || !std::filesystem::exists(status)) return "there is no such file";
  if (std::filesystem::is_directory(status)) return "it is a folder, not a quiz file";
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
  std::string why = unfit(file);
  if (why.empty()) {
    std::error_code ec;
    if (std::filesystem::remove(file, ec)) {
      cancel(msg);
      return;
    }
    why = ec ? ec.message() : "there is no such file";
  }
  messagebox(this, "The quiz file " + file.string() + " could not be deleted: " + why + ".",
             "Warning", mb_ok | mb_iconexclamation);
}
