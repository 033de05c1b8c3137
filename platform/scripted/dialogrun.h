#pragma once
// The scripted backend's dialog simulator: one dialog run, built from its template, that a
// test's script types into and clicks in as a user would (platform/scripted/scripted.h
// runs it).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"
#include "platform/platform.h"
#include "shapes/resource.h"

class TDialogPeer;

// What a script did wrong, or left unanswered: the test fails with its text.
struct TScriptError : std::logic_error {
  using std::logic_error::logic_error;
};

// One dialog run as a script sees it.
class TDialogRun {
 public:
  TDialogRun(TDialog& dialog, const TDialogTemplate& tmpl);
  ~TDialogRun();
  TDialog& dialog() { return Dialog; }
  std::string_view name() const;  // the template's own name ("HIGHEST")
  // The caption as the dialog shows it, in the teacher's language.
  std::string_view caption() const { return Template.caption; }

  std::string text(int id) const;
  uint16_t check(int id) const;
  std::vector<std::string> list(int id) const;
  int limit(int id) const;  // an edit's length limit in characters (-1: none)
  // A check-box list's rows as they stand, and a row checked or unchecked as Space on it
  // does (the dialog sees lbn_checkchange).
  std::vector<TCheckRow> rows(int id) const;
  void togglerow(int id, int index);

  // Types into an edit character by character, as a user would: characters past the limit
  // are refused, each with the beep. Returns how many were accepted.
  int type(int id, std::string_view chars);
  // The same for UTF-8 text, as a keyboard gives it: a character without a Windows-1252
  // form is refused with the beep as well.
  int typeutf8(int id, std::string_view utf8);
  // Pastes UTF-8 text at the end of an edit: the characters with a Windows-1252 form are
  // kept as far as the limit allows; one beep when anything was left out. Returns how many
  // were kept.
  int paste(int id, std::string_view utf8);
  // Clears an edit, then types.
  int settext(int id, std::string_view chars);
  // A radio button: checks it and unchecks the others of its group. A button: presses it
  // (1 OK and 2 Cancel through the dialog object, others through its command table).
  void click(int id);
  // A list box: selects the entry (the dialog sees lbn_selchange), or double-clicks it.
  void select(int id, std::string_view item);
  void doubleclick(int id, std::string_view item);
  // A key pressed while a list box has the focus (vk_delete ...), as the dialog sees it.
  void key(int id, int virtualkey);

  // A keystroke in the dialog: the application's accelerators see it (F1 gives help).
  void key(const TKeyStroke& stroke);

  bool closed() const { return Result.has_value(); }
  int result() const { return Result.value_or(0); }

 private:
  friend class TScriptedPlatform;
  class Peer;
  TDialogPeer& peer();
  // The edits' texts and the radio buttons' checks as they stand.
  void snapshot(std::map<int, std::string>& texts, std::map<int, uint16_t>& checks) const;
  TDialog& Dialog;
  const TDialogTemplate& Template;
  std::unique_ptr<Peer> ThePeer;
  std::optional<int> Result;
};

using TDialogScript = std::function<void(TDialogRun&)>;
