/*
 * Moves values between a transfer record, a dialog's control objects and the running dialog's
 * peer. Control objects hold no values themselves: they call their parent by id, and the dialog
 * passes the call to Peer while it is set and otherwise uses its own maps. TPlatform::attach
 * switches between the two, filling the peer from the maps when a run starts and saving values
 * back into them when it ends. The record is walked in the order in which the controls were
 * constructed.
 */
#include "platform/dialog.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/backend.h"
#include "platform/platform.h"

// The dialog takes ownership here, so the object must come from new. Controls keeps the order of
// construction, which fixes each field's offset in the record.
TControl::TControl(TDialog* AParent, int AnId) : Parent(AParent), Id(AnId) {
  Parent->Controls.push_back(this);
  Parent->Owned.emplace_back(this);
}

// A length below 1 becomes 1, so that TextLen - 1 is not negative and the field has room for its
// closing zero.
TEdit::TEdit(TDialog* AParent, int AnId, int ATextLen)
    : TControl(AParent, AnId), TextLen(std::max(ATextLen, 1)) {}

std::string TEdit::gettext() const {
  return Parent->gettext(Id);
}

void TEdit::settext(std::string_view text) {
  Parent->settext(Id, text.substr(0, static_cast<std::size_t>(TextLen - 1)));
}

void TEdit::transferin(const uint8_t* field) {
  const char* text = reinterpret_cast<const char*>(field);
  // A text that fills the field without a zero is cut at TextLen - 1, so the scan stays within the
  // field.
  std::size_t n = 0;
  while (n < static_cast<std::size_t>(TextLen - 1) && text[n] != '\0') ++n;
  settext(std::string_view(text, n));
}

void TEdit::transferout(uint8_t* field) {
  // Clearing the whole field first ends the text with a zero and leaves no bytes of an earlier,
  // longer text: with TextLen 21, "abc" is followed by 18 zeros.
  std::memset(field, 0, static_cast<std::size_t>(TextLen));
  std::string text = gettext();
  std::memcpy(field, text.data(), std::min(text.size(), static_cast<std::size_t>(TextLen - 1)));
}

TRadioButton::TRadioButton(TDialog* AParent, int AnId) : TControl(AParent, AnId) {}

uint16_t TRadioButton::getcheck() const {
  return Parent->getcheck(Id);
}
void TRadioButton::setcheck(uint16_t state) {
  Parent->setcheck(Id, state);
}

void TRadioButton::transferin(const uint8_t* field) {
  uint16_t state;
  // Copied bytewise because the field may sit at an odd offset, such as 21 after a 21-byte edit.
  std::memcpy(&state, field, 2);
  setcheck(state);
}

void TRadioButton::transferout(uint8_t* field) {
  uint16_t state = getcheck();
  std::memcpy(field, &state, 2);
}

TDialog::TDialog(TWindowsObject* AParent, std::string_view AName)
    : TWindowsObject(AParent), Name(AName) {
  oncommand(id_ok, &TDialog::ok);
  oncommand(id_cancel, &TDialog::cancel);
}

TDialog::~TDialog() {
  unbindall();
  Controls.clear();
}

int TDialog::execute() {
  if (TransferBuffer) {
    // The sizes must match exactly, padding included: an edit of 21 bytes and two radio buttons
    // need 25, while a struct of char[21] and two uint16_t usually has 26 and is refused.
    std::size_t need = 0;
    for (TControl* c : Controls) need += c->transfersize();
    if (need != TransferSize)
      throw std::logic_error("dialog " + Name + ": transfer record of " +
                             std::to_string(TransferSize) + " bytes for controls of " +
                             std::to_string(need));
  }
  return TPlatform::current().execdialog(*this);
}

void TDialog::setupwindow() {
  if (TransferBuffer) transferin();
}

void TDialog::ok(TMessage&) {
  // A refusal leaves both the record and the run as they are. The copy comes before the close,
  // while the peer can still be read.
  if (!canclose()) return;
  if (TransferBuffer) transferout();
  closedialog(id_ok);
}

void TDialog::cancel(TMessage&) {
  closedialog(id_cancel);
}

void TDialog::closedialog(int result) {
  if (Peer) Peer->close(result);
}

TControl* TDialog::control(int id) const {
  for (TControl* c : Controls)
    if (c->Id == id) return c;
  return nullptr;
}

void TDialog::transferin() {
  auto* p = static_cast<const uint8_t*>(TransferBuffer);
  for (TControl* c : Controls) {
    c->transferin(p);
    p += c->transfersize();
  }
}

void TDialog::transferout() {
  auto* p = static_cast<uint8_t*>(TransferBuffer);
  for (TControl* c : Controls) {
    c->transferout(p);
    p += c->transfersize();
  }
}

std::string TDialog::gettext(int id) const {
  if (Peer) return Peer->gettext(id);
  auto it = texts.find(id);
  return it == texts.end() ? std::string() : it->second;
}

void TDialog::settext(int id, std::string_view text) {
  if (Peer)
    Peer->settext(id, text);
  else
    texts[id] = std::string(text);
}

uint16_t TDialog::getcheck(int id) const {
  if (Peer) return Peer->getcheck(id);
  auto it = checks.find(id);
  return it == checks.end() ? 0 : it->second;
}

void TDialog::setcheck(int id, uint16_t state) {
  if (Peer)
    Peer->setcheck(id, state);
  else
    checks[id] = state;
}

void TDialog::setlist(int id, const std::vector<std::string>& items) {
  lists[id] = items;
  if (Peer) Peer->setlist(id, items);
}

int TDialog::getselindex(int id) const {
  return Peer ? Peer->getselindex(id) : -1;
}

void TDialog::setchecklist(int id, std::vector<TCheckRow> rows) {
  checklists[id] = std::move(rows);
  if (Peer) Peer->setchecklist(id, checklists[id]);
}

std::vector<bool> TDialog::getlistchecks(int id) const {
  if (Peer) return Peer->getlistchecks(id);
  if (auto it = checklists.find(id); it != checklists.end()) return checksof(it->second);
  return {};
}

void TDialog::setlistchecks(int id, const std::vector<bool>& checks) {
  if (auto it = checklists.find(id); it != checklists.end()) putchecks(it->second, checks);
  if (Peer) Peer->setlistchecks(id, checks);
}

std::vector<bool> checksof(const std::vector<TCheckRow>& rows) {
  std::vector<bool> checks;
  for (const TCheckRow& row : rows) checks.push_back(row.checked);
  return checks;
}

void putchecks(std::vector<TCheckRow>& rows, const std::vector<bool>& checks) {
  // Stops at the shorter of the two: surplus checks are dropped and rows beyond them keep their
  // own.
  for (std::size_t i = 0; i < rows.size() && i < checks.size(); ++i) rows[i].checked = checks[i];
}

int32_t listkeynotification(int virtualkey) {
  return virtualkey == vk_delete ? lbn_deletekey : 0;
}

// The backends' step around a run, kept beside the dialog whose state it moves.
void TPlatform::attach(TDialog& dialog, TDialogPeer* peer) {
  if (peer) {
    dialog.Peer = peer;
    for (TControl* c : dialog.Controls) {
      if (auto* edit = dynamic_cast<TEdit*>(c)) {
        peer->setlimit(edit->Id, edit->TextLen - 1);
        if (auto it = dialog.texts.find(c->Id); it != dialog.texts.end())
          peer->settext(c->Id, it->second);
      } else if (auto it = dialog.checks.find(c->Id); it != dialog.checks.end()) {
        peer->setcheck(c->Id, it->second);
      }
    }
    for (const auto& [id, items] : dialog.lists) peer->setlist(id, items);
    for (const auto& [id, rows] : dialog.checklists) peer->setchecklist(id, rows);
  } else if (dialog.Peer) {
    // The attached controls and the check-box lists keep their last values once the
    // dialog is gone.
    for (auto& [id, rows] : dialog.checklists) putchecks(rows, dialog.Peer->getlistchecks(id));
    for (TControl* c : dialog.Controls) {
      if (dynamic_cast<TEdit*>(c))
        dialog.texts[c->Id] = dialog.Peer->gettext(c->Id);
      else if (dynamic_cast<TRadioButton*>(c))
        dialog.checks[c->Id] = dialog.Peer->getcheck(c->Id);
    }
    // Cleared last, because the loops above read through it; from here on the dialog answers from
    // its maps.
    dialog.Peer = nullptr;
  }
}
