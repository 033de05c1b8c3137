/*
 * Keeps the controls of a dialog as plain values in memory and lets a script change them the way a
 * user's input would. Both sides share that state: the dialog object works on it through the peer,
 * the script through the run. Where an input has a notification, the control changes first and the
 * dialog is told afterwards, so its handler already finds the new value. The dialog ends when the
 * peer's close() stores a result; from then on typing, clicking, selecting and keys throw, while
 * texts, checks and lists can still be read.
 */
#include "platform/scripted/dialogrun.h"

#include <algorithm>

#include "data/codepage.h"
#include "platform/application.h"
#include "platform/backend.h"

// The controls of one running dialog, built from its template.
class TDialogRun::Peer : public TDialogPeer {
 public:
  struct Control {
    const TControlTemplate* tmpl = nullptr;
    std::string text;
    uint16_t check = 0;
    // -1 means no limit; 0 would refuse every character.
    int limit = -1;
    std::vector<std::string> items;
    int selection = -1;
    std::vector<TCheckRow> rows;
  };

  Peer(TDialogRun& run) : Run(run) {
    // Controls with id -1 get no entry, so neither side can address them. Each entry points into
    // the template, which must therefore outlive the run.
    for (const TControlTemplate& c : run.Template.controls)
      if (c.id != -1) {
        Control& control = Controls[c.id];
        control.tmpl = &c;
        control.text = c.text;
      }
  }

  // Throws on an unknown id instead of adding an empty control, so a mistyped id in a test shows
  // at once.
  Control& at(int id) {
    auto it = Controls.find(id);
    if (it == Controls.end())
      throw TScriptError("dialog " + std::string(Run.name()) + " has no control " +
                         std::to_string(id));
    return it->second;
  }
  const Control& at(int id) const { return const_cast<Peer*>(this)->at(id); }

  std::string gettext(int id) const override { return at(id).text; }
  void settext(int id, std::string_view text) override { at(id).text = text; }
  uint16_t getcheck(int id) const override { return at(id).check; }
  void setcheck(int id, uint16_t state) override { at(id).check = state; }
  // Only stored here: type() and paste() enforce it, while text the dialog sets itself is not cut.
  void setlimit(int id, int maxchars) override { at(id).limit = maxchars; }
  void setlist(int id, const std::vector<std::string>& items) override {
    Control& c = at(id);
    c.items = items;
    // The old index would point at an unrelated entry of the new list.
    c.selection = -1;
  }
  int getselindex(int id) const override { return at(id).selection; }
  void setchecklist(int id, const std::vector<TCheckRow>& rows) override { at(id).rows = rows; }
  std::vector<bool> getlistchecks(int id) const override { return checksof(at(id).rows); }
  void setlistchecks(int id, const std::vector<bool>& checks) override {
    putchecks(at(id).rows, checks);
  }
  // The first result stands; a later close() in the same run changes nothing.
  void close(int result) override {
    if (!Run.Result) Run.Result = result;
  }

  TDialogRun& Run;
  std::map<int, Control> Controls;
};

// The peer's constructor reads Template through the run, so Template has to stay declared before
// ThePeer in the class.
TDialogRun::TDialogRun(TDialog& dialog, const TDialogTemplate& tmpl)
    : Dialog(dialog), Template(tmpl), ThePeer(std::make_unique<Peer>(*this)) {}

TDialogRun::~TDialogRun() = default;

std::string_view TDialogRun::name() const {
  return Template.name;
}
std::string TDialogRun::text(int id) const {
  return ThePeer->at(id).text;
}
uint16_t TDialogRun::check(int id) const {
  return ThePeer->at(id).check;
}
std::vector<std::string> TDialogRun::list(int id) const {
  return ThePeer->at(id).items;
}
std::vector<TCheckRow> TDialogRun::rows(int id) const {
  return ThePeer->at(id).rows;
}

void TDialogRun::togglerow(int id, int index) {
  if (closed()) throw TScriptError("checking a row in a closed dialog");
  auto& c = ThePeer->at(id);
  if (c.tmpl->kind != TControlKind::checklist)
    throw TScriptError("control " + std::to_string(id) + " is not a check-box list");
  if (index < 0 || index >= static_cast<int>(c.rows.size()))
    throw TScriptError("list " + std::to_string(id) + " has no row " + std::to_string(index));
  c.rows[static_cast<std::size_t>(index)].checked =
      !c.rows[static_cast<std::size_t>(index)].checked;
  Dialog.command(id, lbn_checkchange);
}

int TDialogRun::limit(int id) const {
  return ThePeer->at(id).limit;
}

// Takes single-byte characters and sends the dialog no notification. With a limit of 3 and "ab" in
// the edit, typing "cde" accepts one character, beeps twice and returns 1.
int TDialogRun::type(int id, std::string_view chars) {
  if (closed()) throw TScriptError("typing into a closed dialog");
  auto& c = ThePeer->at(id);
  if (c.tmpl->kind != TControlKind::edit)
    throw TScriptError("control " + std::to_string(id) + " is not an edit");
  int accepted = 0;
  for (char ch : chars) {
    if (c.limit >= 0 && static_cast<int>(c.text.size()) >= c.limit) {
      messagebeep();
      continue;
    }
    c.text += ch;
    ++accepted;
  }
  return accepted;
}

namespace {
// UTF-8 text split into its characters (a stray byte is a character of its own).
std::vector<std::string_view> characters(std::string_view utf8) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < utf8.size();) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte tells the length: C3 A9 becomes one view of two bytes, while a stray A9 is
    // below C0 and stands alone.
    std::size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A sequence cut off by the end of the text yields just the bytes that are left.
    n = std::min(n, utf8.size() - i);
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}
}  // namespace

int TDialogRun::typeutf8(int id, std::string_view utf8) {
  int accepted = 0;
  for (std::string_view ch : characters(utf8)) {
    if (auto cp = utf8tocp1252(ch))
      accepted += type(id, *cp);
    else
      messagebeep();
  }
  return accepted;
}

int TDialogRun::paste(int id, std::string_view utf8) {
  if (closed()) throw TScriptError("pasting into a closed dialog");
  auto& c = ThePeer->at(id);
  if (c.tmpl->kind != TControlKind::edit)
    throw TScriptError("control " + std::to_string(id) + " is not an edit");
  bool refused = false;
  int kept = 0;
  // A refused character is skipped and the rest still tried: with a limit of 4 and "ab" in the
  // edit, pasting "cяd" leaves "abcd", beeps once and returns 2.
  for (std::string_view ch : characters(utf8)) {
    auto cp = utf8tocp1252(ch);
    if (!cp || (c.limit >= 0 && static_cast<int>(c.text.size()) >= c.limit)) {
      refused = true;
      continue;
    }
    c.text += *cp;
    ++kept;
  }
  if (refused) messagebeep();
  return kept;
}

int TDialogRun::settext(int id, std::string_view chars) {
  auto& c = ThePeer->at(id);
  if (c.tmpl->kind != TControlKind::edit)
    throw TScriptError("control " + std::to_string(id) + " is not an edit");
  // Cleared only after the kind check, so a wrong id does not empty some other control.
  c.text.clear();
  return type(id, chars);
}

void TDialogRun::click(int id) {
  if (closed()) throw TScriptError("clicking in a closed dialog");
  auto& c = ThePeer->at(id);
  if (c.tmpl->kind == TControlKind::radiobutton) {
    clickradio(*ThePeer, Template, id);
    // A radio button's click reaches the dialog only if it binds a command to that id; a button's
    // click is sent regardless.
    if (Dialog.bindscommand(id)) Dialog.command(id, bn_clicked);
  } else if (c.tmpl->kind == TControlKind::button) {
    Dialog.command(id, bn_clicked);
  } else {
    throw TScriptError("control " + std::to_string(id) + " cannot be clicked");
  }
}

void TDialogRun::select(int id, std::string_view item) {
  if (closed()) throw TScriptError("selecting in a closed dialog");
  auto& c = ThePeer->at(id);
  // Among equal entries the first is selected.
  auto it = std::find(c.items.begin(), c.items.end(), item);
  if (it == c.items.end())
    throw TScriptError("list " + std::to_string(id) + " has no entry " + std::string(item));
  c.selection = static_cast<int>(it - c.items.begin());
  Dialog.command(id, lbn_selchange);
}

void TDialogRun::doubleclick(int id, std::string_view item) {
  select(id, item);
  // The selection notification sent by select() may already have closed the dialog, and then no
  // double-click follows.
  if (!closed()) Dialog.command(id, lbn_dblclk);
}

void TDialogRun::key(const TKeyStroke& stroke) {
  if (closed()) throw TScriptError("a key in a closed dialog");
  if (TApplication* app = TApplication::current()) app->processaccels(stroke);
}

TDialogPeer& TDialogRun::peer() {
  return *ThePeer;
}

void TDialogRun::snapshot(std::map<int, std::string>& texts,
                          std::map<int, uint16_t>& checks) const {
  // Adds to the maps without clearing them; kinds other than edits and radio buttons are left out.
  for (const auto& [id, c] : ThePeer->Controls) {
    if (c.tmpl->kind == TControlKind::edit) texts[id] = c.text;
    if (c.tmpl->kind == TControlKind::radiobutton) checks[id] = c.check;
  }
}

void TDialogRun::key(int id, int virtualkey) {
  if (closed()) throw TScriptError("a key pressed in a closed dialog");
  auto& c = ThePeer->at(id);
  if (c.tmpl->kind != TControlKind::listbox)
    throw TScriptError("control " + std::to_string(id) + " is not a list box");
  // A key for which listkeynotification() gives 0 is dropped, and the dialog hears nothing.
  if (int32_t notification = listkeynotification(virtualkey)) Dialog.command(id, notification);
}
