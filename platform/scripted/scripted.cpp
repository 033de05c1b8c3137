/*
 * Plays the screen, the user and the printer for a program under test, all in memory. Calls from
 * the program land in per-window records, which the window peers write, and in public lists of
 * what was shown or printed. Whatever needs a user's decision takes the front entry of its own
 * queue; the call is recorded before an empty queue throws, so the record also holds the one
 * nobody answered. Input goes the other way: the test's calls go straight to the window, its
 * scroller, its editor or the application's accelerators. Everything runs synchronously, and
 * dialogs may nest.
 */
#include "platform/scripted/scripted.h"

#include <algorithm>

#include "platform/editwindow.h"
#include "platform/keys.h"
#include "shapes/resource.h"

// Returns at once; only the clock's own time moves.
void TScriptedClock::pause(int ms) {
  ++pauses;
  advance(ms);
}

void TScriptedClock::advance(int ms) {
  constexpr long day = 24L * 3600 * 100;
  long t = ((now.hour * 60L + now.minute) * 60 + now.second) * 100 + now.hundredths;
  // Counted in hundredths of a second and wrapped at midnight: 23:59:59.50 plus 600 ms gives
  // 8640010, which wraps to 10, or 00:00:00.10. Adding a day before the second remainder keeps a
  // negative step in range, so 1000 ms back from midnight is 23:59:59.00. Steps under 10 ms are
  // lost in the division.
  t = ((t + ms / 10) % day + day) % day;
  now.hundredths = static_cast<uint16_t>(t % 100);
  now.second = static_cast<uint16_t>(t / 100 % 60);
  now.minute = static_cast<uint16_t>(t / 6000 % 60);
  now.hour = static_cast<uint16_t>(t / 360000);
}

TExtent TScriptedCanvas::textextent(std::string_view text) {
  auto it = metrics.find(font);
  TExtent cell = it == metrics.end() ? TExtent{charwidth, charheight} : it->second;
  // Every byte takes one full cell: "abc" in an 8 x 13 font measures 24 x 13, and an empty text is
  // 0 wide but still 13 high.
  return {cell.width * static_cast<int>(text.size()), cell.height};
}

// Holds no state of its own: each call looks up the window's record in the platform, keyed by the
// window's address. Both the platform and the window must outlive the peer.
class TScriptedPlatform::WindowPeer : public TWindowPeer {
 public:
  WindowPeer(TScriptedPlatform& screen, TWindow& window) : Screen(screen), Window(window) {}
  TScriptedWindow& state() { return Screen.Windows[&Window]; }

  void show(int cmd) override {
    TScriptedWindow& s = state();
    s.visible = cmd != sw_hide;
    // Hiding leaves the maximized flag as it was. A window with the ws_maximize style comes up
    // maximized whatever command shows it.
    if (s.visible) s.maximized = cmd == sw_showmaximized || (Window.Attr.Style & ws_maximize) != 0;
    if (!s.visible && Screen.Focus == &Window) Screen.Focus = nullptr;
  }
  bool isvisible() const override { return Screen.Windows.at(&Window).visible; }
  void setcaption(std::string_view text) override { state().caption = text; }
  void setfocus() override { Screen.Focus = &Window; }
  bool hasfocus() const override { return Screen.Focus == &Window; }
  void invalidate(bool erase) override { state().invalidations.push_back(erase); }
  void setmenu(std::string_view name) override {
    std::optional<std::vector<TShownMenuEntry>> shown;
    // An empty name takes the menu bar away; an unknown one throws before the record changes.
    if (!name.empty() && !(shown = shownmenu(name)))
      throw TScriptError("there is no menu " + std::string(name));
    state().menu = name;
    state().menubar = shown ? *std::move(shown) : std::vector<TShownMenuEntry>{};
    // The new bar takes over the check marks the window already keeps, so they need not be set
    // again.
    for (const auto& [command, checked] : Window.menuchecks()) state().checked[command] = checked;
  }
  void checkmenu(int command, bool checked) override { state().checked[command] = checked; }
  void scrollerchanged() override {}
  void createcaret(int width, int height) override {
    auto& c = state().caret;
    // A new caret starts hidden at 0, 0, even when it replaces a visible one.
    c = {};
    c.exists = true;
    c.width = width;
    c.height = height;
  }
  void setcaretpos(int x, int y) override {
    state().caret.x = x;
    state().caret.y = y;
  }
  void showcaret(bool visible) override {
    if (state().caret.exists) state().caret.visible = visible;
  }
  void destroycaret() override { state().caret = {}; }
  void editortext(std::string_view text) override { state().editortext = text; }
  // The record stays in the map, marked as destroyed, so a test can still examine the window
  // afterwards.
  void destroy() override {
    TScriptedWindow& s = state();
    s.destroyed = true;
    s.visible = false;
    s.caret = {};
    if (Screen.Focus == &Window) Screen.Focus = nullptr;
  }

 private:
  TScriptedPlatform& Screen;
  TWindow& Window;
};

// The test backend: printouts go to the real files of the test's own folder.
TScriptedPlatform::TScriptedPlatform() : TPlatform(defaultfilesystem()) {}
TScriptedPlatform::~TScriptedPlatform() = default;

void TScriptedPlatform::answerdialog(TDialogScript script) {
  Dialogs.push_back(std::move(script));
}
void TScriptedPlatform::answermessagebox(int answer) {
  Answers.push_back({answer, {}});
}
void TScriptedPlatform::answermessagebox(int answer, std::vector<TKeyStroke> keys) {
  Answers.push_back({answer, std::move(keys)});
}

TDialogScript TScriptedPlatform::ok(std::map<int, std::string> texts, std::vector<int> clicks) {
  // The script runs later, inside execdialog(), so it owns its texts and clicks. Texts are entered
  // in order of id, clicks in the order given. Since settext() types, an edit's length limit
  // applies to them too.
  return [texts = std::move(texts), clicks = std::move(clicks)](TDialogRun& run) {
    for (const auto& [id, text] : texts) run.settext(id, text);
    for (int id : clicks) run.click(id);
    run.click(id_ok);
  };
}

TDialogScript TScriptedPlatform::cancel() {
  return [](TDialogRun& run) { run.click(id_cancel); };
}

TDialogScript TScriptedPlatform::choosefile(std::string name) {
  return [name = std::move(name)](TDialogRun& run) {
    // Control 100 has to be an edit, or settext() throws.
    run.settext(100, name);
    run.click(id_ok);
  };
}

// Looks up without inserting, so asking about a window that was never created fails instead of
// returning a blank record.
const TScriptedWindow& TScriptedPlatform::state(const TWindow& window) const {
  auto it = Windows.find(&window);
  if (it == Windows.end()) throw TScriptError("window \"" + window.Title + "\" was never created");
  return it->second;
}

TScriptedCanvas TScriptedPlatform::paint(TWindow& window, std::map<TFont, TExtent> metrics,
                                         std::optional<TPageRect> update) {
  TScriptedCanvas canvas;
  canvas.metrics = std::move(metrics);
  // At position 3 with a unit of 8 the origin is -24: page column 24 stands at the client area's
  // left edge. Without a scroller the origin stays 0.
  auto takeorigin = [&] {
    if (!window.Scroller) return;
    canvas.originx = -window.Scroller->XPos * window.Scroller->XUnit;
    canvas.originy = -window.Scroller->YPos * window.Scroller->YUnit;
  };
  takeorigin();
  // Turns client coordinates into page coordinates, which needs the origin taken just before: with
  // originx -24, client column 0 is page column 24.
  if (update)
    canvas.area = {update->left - canvas.originx, update->top - canvas.originy,
                   update->right - canvas.originx, update->bottom - canvas.originy};
  window.paintpage(canvas);
  // The origin the painting ends with: a page that shrank may have moved the position.
  takeorigin();
  return canvas;
}

namespace {
// Searches submenus depth first. Popups and separators never match themselves, whatever command
// number they carry.
bool menuhas(const std::vector<TMenuEntry>& entries, int command) {
  for (const TMenuEntry& e : entries) {
    if (!e.popup() && !e.separator() && e.command == command) return true;
    if (e.popup() && menuhas(e.items, command)) return true;
  }
  return false;
}
}  // namespace

void TScriptedPlatform::choosemenu(TWindow& window, int command) {
  const TScriptedWindow& s = state(window);
  // A modal run blocks the menu, so a handler that tries this while a dialog is open gets an error
  // too.
  if (modaldepth() > 0) throw TScriptError("a menu was chosen while a modal run was open");
  if (!s.visible) throw TScriptError("the menu of a hidden window was chosen");
  const TMenuResource* menu = findmenu(s.menu);
  if (!menu || !menuhas(menu->bar, command))
    throw TScriptError("menu " + s.menu + " has no command " + std::to_string(command));
  window.command(command);
}

// The first taker ends the way of a keystroke: accelerators, then the scroller, then WM_CHAR. The
// scroller is offered only virtual keys pressed without Alt, and a stroke that wmcharof() gives no
// character for is dropped.
void TScriptedPlatform::key(TWindow& window, const TKeyStroke& stroke) {
  if (TApplication* app = TApplication::current(); app && app->processaccels(stroke)) return;
  if (stroke.virtualkey && !stroke.alt && window.Scroller &&
      window.Scroller->scrollkey(stroke.code))
    return;
  if (auto code = wmcharof(stroke)) window.sendmessage(wm_char, *code);
}

void TScriptedPlatform::typechar(TWindow& window, uint8_t code) {
  // Goes through key(), so an accelerator may take the character before the window sees it.
  key(window, TKeyStroke{.code = code});
}

void TScriptedPlatform::type(TWindow& window, std::string_view chars) {
  // One WM_CHAR per byte, so a character that UTF-8 writes in two bytes would arrive as two.
  for (char c : chars) typechar(window, static_cast<uint8_t>(c));
}

void TScriptedPlatform::typeeditor(TWindow& window, std::string_view chars) {
  auto* edit = dynamic_cast<TEditWindow*>(&window);
  if (!edit) throw TScriptError("window \"" + window.Title + "\" has no editor");
  // Hands the editor its whole new text in one step, bypassing accelerators and WM_CHAR; the
  // record then takes what the editor itself reports.
  edit->Editor->edited(edit->Editor->gettext() + std::string(chars));
  Windows[&window].editortext = edit->Editor->gettext();
}

void TScriptedPlatform::seteditor(TWindow& window, std::string_view text) {
  auto* edit = dynamic_cast<TEditWindow*>(&window);
  if (!edit) throw TScriptError("window \"" + window.Title + "\" has no editor");
  edit->Editor->edited(std::string(text));
  Windows[&window].editortext = edit->Editor->gettext();
}

void TScriptedPlatform::close(TWindow& window) {
  if (!state(window).visible)
    throw TScriptError("window \"" + window.Title + "\" is not on the screen to be closed");
  // This is just the request: the window's record changes only when the window in turn calls its
  // peer. A destroyed window counts as not visible and is refused above.
  window.closerequest();
}

void TScriptedPlatform::wheel(TWindow& window, int delta) {
  if (!state(window).visible) throw TScriptError("the wheel turned over a hidden window");
  // A window without a scroller ignores the wheel.
  if (window.Scroller) window.Scroller->wheel(delta);
}

void TScriptedPlatform::resizeclient(TWindow& window, int width, int height) {
  TScriptedWindow& s = Windows.at(&window);
  // Stored before the window is told, so the record already has the new size while clientresized()
  // runs.
  s.client = {width, height};
  window.clientresized(width, height);
}

std::unique_ptr<TWindowPeer> TScriptedPlatform::createwindow(TWindow& window) {
  TWindowClass cls;
  window.getwindowclass(cls);
  auto peer = std::make_unique<WindowPeer>(*this, window);
  // Has to come before setmenu(), which writes into this record. Assigning a fresh one also resets
  // what an earlier window at the same address left behind.
  Windows[&window] = TScriptedWindow{};
  Windows[&window].caption = window.showncaption();
  peer->setmenu(window.Attr.Menu);
  if (auto* edit = dynamic_cast<TEditWindow*>(&window))
    Windows[&window].editortext = edit->Editor->gettext();
  TExtent client = Windows[&window].client;
  // The window learns its starting size, 640 x 400 by default, before the caller has the peer in
  // hand.
  window.clientresized(client.width, client.height);
  return peer;
}

int TScriptedPlatform::execdialog(TDialog& dialog) {
  // An index, not a reference: the script may open another dialog, and the growing vector would
  // leave a reference dangling.
  std::size_t index = dialogs.size();
  dialogs.push_back(TDialogCall{dialog.Name, "", dialog.Parent, {}, {}, id_cancel});
  const TDialogTemplate* tmpl = finddialog(dialog.Name);
  // A dialog without a template counts as cancelled and uses up no script.
  if (!tmpl) return id_cancel;
  dialogs[index].found = tmpl->name;
  if (Dialogs.empty())
    throw TScriptError("dialog " + std::string(tmpl->name) + " was not answered by the script");
  // Taken off the queue before it runs, so a dialog opened from within it gets the next script.
  TDialogScript script = std::move(Dialogs.front());
  Dialogs.pop_front();

  // Must be declared before the run, which keeps a reference to this template.
  const TShownTemplate shown(*tmpl);
  TDialogRun run(dialog, shown.get());
  // Undoes the modal state and detaches the peer even when the script throws. Declared after the
  // run, it is destroyed first, so the dialog never keeps a pointer to a peer that is gone.
  struct Modal {
    TScriptedPlatform& p;
    TDialog& d;
    Modal(TScriptedPlatform& p, TDialog& d, TDialogPeer* peer) : p(p), d(d) {
      p.entermodal();
      attach(d, peer);
    }
    ~Modal() {
      attach(d, nullptr);
      p.leavemodal();
    }
  } modal(*this, dialog, &run.peer());

  dialog.setupwindow();
  // Taken between setupwindow() and the script, so it holds what the dialog put into its controls
  // and nothing the script typed.
  run.snapshot(dialogs[index].opentexts, dialogs[index].openchecks);
  script(run);
  if (!run.closed())
    throw TScriptError("the script left dialog " + std::string(tmpl->name) + " open");
  dialogs[index].result = run.result();
  return run.result();
}

int TScriptedPlatform::messagebox(TWindowsObject* owner, std::string_view text,
                                  std::string_view caption, unsigned flags) {
  messageboxes.push_back({owner, std::string(text), std::string(caption), flags, 0});
  if (Answers.empty())
    throw TScriptError("message box \"" + std::string(caption) + ": " + std::string(text) +
                       "\" was not answered by the script");
  TBoxAnswer given = std::move(Answers.front());
  Answers.pop_front();
  int answer = given.answer;
  if (!given.keys.empty()) {
    // The keys act while the box counts as open, so a command they trigger runs at a modal depth
    // above 0.
    entermodal();
    for (const TKeyStroke& stroke : given.keys)
      if (TApplication* app = TApplication::current()) app->processaccels(stroke);
    leavemodal();
  }
  // The answer must be a button the box really has: answering Yes to a box with only OK throws.
  if (!messageboxbuttons(flags).gives(answer))
    throw TScriptError("message box \"" + std::string(text) + "\" (flags " + std::to_string(flags) +
                       ") has no button " + std::to_string(answer));
  messageboxes.back().answer = answer;
  return answer;
}

TFont TScriptedPlatform::createfont(const TLogFont& font) {
  fontscreated.push_back(font);
  ++fontsalive;
  // Handles count upward and are never given out twice, so a deleted font's handle does not come
  // back for a new one.
  return static_cast<TFont>(NextFont++);
}

void TScriptedPlatform::deletefont(TFont) {
  // Only the balance is kept: two fonts created and one deleted leave 1.
  --fontsalive;
}

bool TScriptedPlatform::winhelp(TWindowsObject* owner, std::string_view file, uint16_t command,
                                uint32_t data) {
  helpcalls.push_back({owner, std::string(file), command, data});
  return true;
}

void TScriptedPlatform::showbitmap(std::string_view name, int x, int y) {
  auto size = bitmapsize(name);
  if (!size) throw TScriptError("there is no bitmap " + std::string(name));
  // Stored as edges, not as a size: a 32 x 32 bitmap at 10, 20 gives 10, 20, 42, 52.
  bitmapsshown.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y),
                          static_cast<int16_t>(x + size->width),
                          static_cast<int16_t>(y + size->height)});
}

namespace {
// Collects a printout twice, as one run of bytes and split into parts, and hands both to the
// platform on closing. The bytes gather in the platform's single `printing` buffer, which a new
// device empties, so printouts have to follow one another. The talk is kept by reference and may
// be used as late as the destructor.
class TScriptedDevice : public TDeviceFile {
 public:
  TScriptedDevice(TScriptedPlatform& screen, TPrintTalk& talk) : Screen(screen), Talk(talk) {
    Screen.printing.clear();
    // One unnamed part exists from the start, so write() has a place for bytes sent before any
    // startpart().
    Sections.push_back({});
  }
  ~TScriptedDevice() override {
    // A device dropped without close() still leaves its printout in the record.
    if (open) (void)close();
  }
  TStatus write(std::string_view bytes) override {
    if (!open && problem) problem = TStatus::failure("The printer LPT1 (scripted) is closed", EBADF);
    // A TStatus tests true while all is well. The first failure sticks: later writes return it and
    // add nothing.
    if (!problem) return problem;
    if (auto limit = Screen.printerfailsafter) {
      // With a limit of 10 and 8 bytes printed, a write of 5 puts through 2 and then fails; a
      // write of exactly 2 succeeds. The comparison keeps the unsigned subtraction from wrapping
      // when the limit is already passed.
      std::size_t room = *limit > Screen.printing.size() ? *limit - Screen.printing.size() : 0;
      if (bytes.size() > room) {
        Screen.printing.append(bytes.substr(0, room));
        problem = TStatus::failure("Could not write to the printer LPT1 (scripted): device full",
                                   ENOSPC, "scripted");
        return problem;
      }
    }
    Screen.printing.append(bytes);
    Sections.back().bytes.append(bytes);
    return problem;
  }
  TStatus startpart(std::string_view name) override {
    // The first named part takes over the initial one if nothing was written yet; otherwise bytes
    // sent earlier stay in a part without a name.
    if (Sections.back().name.empty() && Sections.back().bytes.empty())
      Sections.back().name = name;
    else
      Sections.push_back({std::string(name), ""});
    return TStatus::success();
  }
  TStatus close() override {
    // Recording and asking happen once; a second close() only returns the status. A failed
    // printout is recorded too, but the question is put only when nothing has failed, and No turns
    // success into eprintended.
    if (open) {
      open = false;
      Screen.printouts.push_back(Screen.printing);
      Screen.printing.clear();
      Screen.printsections.push_back(Sections);
      if (problem && Screen.printerasks && !Talk.ask(*Screen.printerasks))
        problem = TStatus::failure("The printout was ended", eprintended);
    }
    return problem;
  }

 private:
  TScriptedPlatform& Screen;
  TPrintTalk& Talk;
  bool open = true;
  TStatus problem;
  std::vector<TPrintSection> Sections;
};
}  // namespace

bool TScriptedPlatform::printsetup(TWindowsObject*) {
  ++printsetups;
  if (Setups.empty()) throw TScriptError("Print Setup was shown and nothing answers it");
  const bool chosen = Setups.front();
  Setups.pop_front();
  return chosen;
}

bool TScriptedPlatform::previewprintout(const TPrintedDocument& printout,
                                        std::string_view document) {
  previews.push_back(printout);
  previewnames.emplace_back(document);
  if (Previews.empty())
    throw TScriptError("the preview of \"" + std::string(document) + "\" was shown and nothing "
                       "answers it");
  const bool print = Previews.front();
  Previews.pop_front();
  return print;
}

TOpenedDevice TScriptedPlatform::opendevice(std::string_view device, std::string_view document,
                                            TPrintTalk& talk) {
  // Both refusals come before the document name is noted, so `printnames` lists only printouts
  // that were really opened.
  if (devicepath(device).empty())
    return {nullptr, TStatus::failure("There is no printer device " + std::string(device))};
  if (printeropenfails)
    return {nullptr,
            TStatus::failure("Could not open the printer LPT1 (scripted): not ready", ENXIO,
                             "scripted")};
  printnames.emplace_back(document);
  return {std::make_unique<TScriptedDevice>(*this, talk), TStatus::success()};
}

int TScriptedPlatform::messageloop(TApplication&) {
  while (!Queue.empty() && !Quit) {
    auto action = std::move(Queue.front());
    // Removed before it runs; actions it posts join the end of the queue and run in this same
    // loop.
    Queue.pop_front();
    action();
  }
  // -1 means the queue ran dry without a quit. A quit leaves the remaining actions queued and is
  // not reset, so a later loop returns the same code at once.
  return Quit.value_or(-1);
}
