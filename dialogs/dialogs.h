#pragma once
// The dialog objects: each attaches its controls, in the order of its transfer record, to
// the template it is given by name ("highest", "NameDlg", "FirstDialog", "Addcat", "Addan",
// "numberdlg", "Changecat", "Changean", "versionsdlg", "exportdlg"; case does not matter).
//
//   namerecord upperlimit{};
//   TNameDialog dialog(MainWindow, "highest");
//   dialog.settransferbuffer(upperlimit);
//   if (dialog.execute() != id_cancel) ... read upperlimit ...

#include <string_view>

#include "dialogs/records.h"
#include "platform/dialog.h"

// FIRSTDIALOG: radio 101, radio 102. Record: ionchoice.
class TIonDialog : public TDialog {
 public:
  TIonDialog(TWindowsObject* AParent, std::string_view AName);
};

// ADDCAT, ADDAN, CHANGECAT, CHANGEAN: edit 101 (21), edit 102 (21), edit 103 (6).
// Record: ionrecord.
class TCationDialog : public TDialog {
 public:
  TCationDialog(TWindowsObject* AParent, std::string_view AName);
};

// HIGHEST, NAMEDLG: edit 101 (21), edit 102 (21). Record: namerecord.
class TNameDialog : public TDialog {
 public:
  TNameDialog(TWindowsObject* AParent, std::string_view AName);
};

// NUMBERDLG: edit 101 (6), radio 105, radio 106. Record: changerecord.
class TChangeDialog : public TDialog {
 public:
  TChangeDialog(TWindowsObject* AParent, std::string_view AName);
};

// EXPORTDLG: radio 101, 102, 103, 104. Record: exportchoice.
class TExportDialog : public TDialog {
 public:
  TExportDialog(TWindowsObject* AParent, std::string_view AName);
};

// VERSIONSDLG: edit 101 (6). Record: numberrecord.
class TNumberDialog : public TDialog {
 public:
  TNumberDialog(TWindowsObject* AParent, std::string_view AName);
};

using PIonDialog = TIonDialog*;
using PCationDialog = TCationDialog*;
using PNameDialog = TNameDialog*;
using PChangeDialog = TChangeDialog*;
