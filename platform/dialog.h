#pragma once
// Modal dialogs built from the dialog templates in resources/, with transfer records.
//
// A dialog object names its template and attaches control objects to the template's
// controls by id; the order of attachment is the layout of the transfer record: an edit
// takes its text length in bytes (the text, then zeros), a radio button one 16-bit check
// state (1 checked, 0 not). When the dialog opens the controls are loaded from the record;
// OK (button 1) copies them back and closes with 1; Cancel (button 2) closes with 2 and
// leaves the record as it was.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/platform.h"  // the button ids
#include "platform/window.h"

class TDialog;
class TDialogPeer;

// Notification codes a control's handler finds in its message's lparam.
inline constexpr int32_t bn_clicked = 0;
inline constexpr int32_t lbn_selchange = 1;
inline constexpr int32_t lbn_dblclk = 2;
// Our own: the Delete key pressed while the list box has the focus, so a dialog can give the
// key the meaning of its Delete button.
inline constexpr int32_t lbn_deletekey = 3;
// Our own: the user checked or unchecked a row of a check-box list.
inline constexpr int32_t lbn_checkchange = 4;

// A row of a check-box list: its text, the part of it that is a formula (whose digits are
// shown as subscripts) and whether it is checked.
struct TCheckRow {
  std::string text;  // Windows-1252
  std::size_t formulaat = 0, formulalength = 0;
  bool checked = false;
  friend bool operator==(const TCheckRow&, const TCheckRow&) = default;
};
// The rows' checks in row order, and `checks` put on the rows they reach (a backend keeps
// rows this way too).
std::vector<bool> checksof(const std::vector<TCheckRow>& rows);
void putchecks(std::vector<TCheckRow>& rows, const std::vector<bool>& checks);

// What a key pressed in a list box tells the dialog (the list box's notification code), 0
// for a key the list box keeps to itself. Both backends ask this.
int32_t listkeynotification(int virtualkey);

// A control object attached to the template's control `id`. Create it with new in the
// dialog's constructor (new TEdit(this, 101, 21)); the dialog owns and frees it.
class TControl {
 public:
  TControl(TDialog* AParent, int AnId);
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  TDialog* Parent;
  int Id;

  // Bytes this control takes in the transfer record.
  virtual std::size_t transfersize() const = 0;
  virtual void transferin(const uint8_t* field) = 0;  // record -> control
  virtual void transferout(uint8_t* field) = 0;       // control -> record
};

// An edit control. Typing stops at TextLen - 1 characters (and, for the template's edits
// that do not scroll, once the visible width is full).
class TEdit : public TControl {
 public:
  TEdit(TDialog* AParent, int AnId, int ATextLen);
  int TextLen;
  std::string gettext() const;  // Windows-1252 bytes
  void settext(std::string_view text);
  std::size_t transfersize() const override { return static_cast<std::size_t>(TextLen); }
  void transferin(const uint8_t* field) override;
  void transferout(uint8_t* field) override;
};

// An automatic radio button: checking one unchecks the others of its group.
class TRadioButton : public TControl {
 public:
  TRadioButton(TDialog* AParent, int AnId);
  uint16_t getcheck() const;
  void setcheck(uint16_t state);
  std::size_t transfersize() const override { return 2; }
  void transferin(const uint8_t* field) override;
  void transferout(uint8_t* field) override;
};

class TDialog : public TWindowsObject {
 public:
  // AName: the template's name, matched without regard to case.
  TDialog(TWindowsObject* AParent, std::string_view AName);
  ~TDialog() override;

  std::string Name;

  // Points the transfer buffer at a record. The record must be exactly as long as the
  // attached controls' transfer sizes together (checked when the dialog runs).
  template <class R>
  void settransferbuffer(R& record) {
    static_assert(std::is_trivially_copyable_v<R> && std::is_standard_layout_v<R>);
    TransferBuffer = &record;
    TransferSize = sizeof(R);
  }
  void* TransferBuffer = nullptr;
  std::size_t TransferSize = 0;

  // Runs the dialog modally and returns the id that closed it (1 OK, 2 Cancel, or what a
  // handler passed to closedialog). A template that does not exist gives 2, as Cancel.
  // Message boxes and accelerators of the program's windows wait meanwhile.
  int execute();

  // Called when the controls exist, before the dialog shows: loads them from the record.
  virtual void setupwindow();
  // Button 1. The default: if canclose(), copy the controls into the record and close
  // with 1.
  virtual void ok(TMessage& msg);
  // Button 2. The default: close with 2; the record is untouched.
  virtual void cancel(TMessage& msg);
  virtual bool canclose() { return true; }
  // Ends the modal run with `result`.
  void closedialog(int result);
  bool running() const { return Peer != nullptr; }

  TControl* control(int id) const;

  // Copies between the record and the controls, in attachment order.
  void transferin();
  void transferout();

  // The template's controls while the dialog runs, whether or not a control object is
  // attached (lists, statics, the file dialogs' fields).
  std::string gettext(int id) const;
  void settext(int id, std::string_view text);
  uint16_t getcheck(int id) const;
  void setcheck(int id, uint16_t state);
  void setlist(int id, const std::vector<std::string>& items);
  // The selected entry of a list box, -1 for none.
  int getselindex(int id) const;
  // A check-box list: its rows (before the run or during it) and its checks, in row order.
  void setchecklist(int id, std::vector<TCheckRow> rows);
  std::vector<bool> getlistchecks(int id) const;
  void setlistchecks(int id, const std::vector<bool>& checks);

  TDialogPeer* peer() const { return Peer; }

 private:
  friend class TControl;
  friend class TPlatform;
  std::vector<TControl*> Controls;
  std::vector<std::unique_ptr<TControl>> Owned;
  TDialogPeer* Peer = nullptr;  // set by the backend for the length of the run
  // Values of attached controls before the dialog runs (and after it ends).
  std::map<int, std::string> texts;
  std::map<int, uint16_t> checks;
  std::map<int, std::vector<std::string>> lists;
  std::map<int, std::vector<TCheckRow>> checklists;
};
