#pragma once
// The Open dialog of quiz files: the platform's open dialog with a Delete button (108) that
// deletes the file last picked in the file list. The Delete key on the file list does
// the same, since the button's Alt+D belongs to "&Directories:".

#include <string>
#include <string_view>

#include "platform/filedialog.h"

inline constexpr int iddelete = 108;

class TMyfiledialog : public TFileDialog {
 public:
  TMyfiledialog(TWindowsObject* AParent, std::string_view AName, std::string& AFilePath,
                TFileSystem& files);

  // Nothing before a file was picked in the file list (also after a click in the folder
  // list, which names a folder and the pattern). Otherwise asks; on Yes deletes the
  // file and closes the dialog as Cancel does. A deletion that fails is reported and the
  // dialog stays open.
  void Deletefile(TMessage& msg);

 private:
  void filelistkey(TMessage& msg);
};
