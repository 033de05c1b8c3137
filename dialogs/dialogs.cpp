/*
 * Creates each dialog's control objects in its constructor, with the dialog as their parent. The
 * order of creation has to follow the fields of the matching struct in records.h, or text and
 * check states would land in the wrong fields.
 */
#include "dialogs/dialogs.h"

TIonDialog::TIonDialog(TWindowsObject* AParent, std::string_view AName) : TDialog(AParent, AName) {
  new TRadioButton(this, 101);
  new TRadioButton(this, 102);
}

TCationDialog::TCationDialog(TWindowsObject* AParent, std::string_view AName)
    : TDialog(AParent, AName) {
  new TEdit(this, 101, namearraylength);
  new TEdit(this, 102, namearraylength);
  new TEdit(this, 103, numbertextlength);
}

TNameDialog::TNameDialog(TWindowsObject* AParent, std::string_view AName)
    : TDialog(AParent, AName) {
  new TEdit(this, 101, namearraylength);
  new TEdit(this, 102, namearraylength);
}

TChangeDialog::TChangeDialog(TWindowsObject* AParent, std::string_view AName)
    : TDialog(AParent, AName) {
  // The number takes bytes 0 to 5 of changerecord, then the radio buttons take choice[0] and
  // choice[1].
  new TEdit(this, 101, numbertextlength);
  new TRadioButton(this, 105);
  new TRadioButton(this, 106);
}

TExportDialog::TExportDialog(TWindowsObject* AParent, std::string_view AName)
    : TDialog(AParent, AName) {
  for (int id = 101; id <= 104; ++id) new TRadioButton(this, id);
}

TNumberDialog::TNumberDialog(TWindowsObject* AParent, std::string_view AName)
    : TDialog(AParent, AName) {
  new TEdit(this, 101, numbertextlength);
}
