/*
 * Drives and reads the Qt backend's widgets on behalf of tests. Calls that take a TWindow go from
 * it to its host widget through the current TQtPlatform, look inside for the client area, editor
 * or menu bar, and hand back plain structs or a bool; when the widget is not there the result is
 * empty or false. Keys for a window and keys for a modal dialog share one translation from
 * TKeyStroke to a Qt key event. Effects that are queued need the event loop to run: resizeclient
 * and closehelp run it themselves because they check the outcome, after other calls the test does
 * it.
 */
#include "platform/qt/testing/qttesting.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include "platform/qt/qtbackend.h"

namespace qttesting {
namespace {
QWidget* host(const TWindow& window) {
  return TQtPlatform::qt().widgetof(&window);
}

// Where the window paints and takes its keys: the client area, or an edit window's editor.
QWidget* surface(const TWindow& window) {
  QWidget* h = host(window);
  if (!h) return nullptr;
  if (auto* client = h->findChild<QWidget*>("client")) return client;
  return h->findChild<QWidget*>("editor");
}

// Calls itself for a popup's entries, so nested menus come out as nested items. A separator keeps
// nothing but its flag, and a popup keeps command 0; for the rest the command is the number stored
// in the action's data.
TMenuItem item(QAction* action) {
  TMenuItem out;
  out.separator = action->isSeparator();
  if (out.separator) return out;
  out.text = tocp1252(action->text());
  if (QMenu* menu = action->menu()) {
    out.popup = true;
    for (QAction* a : menu->actions()) out.items.push_back(item(a));
  } else {
    out.command = action->data().toInt();
    out.checked = action->isChecked();
  }
  return out;
}

QMenuBar* bar(const TWindow& window) {
  QWidget* h = host(window);
  return h ? h->findChild<QMenuBar*>() : nullptr;
}

THelpView view(const QString& file, QWidget* viewer) {
  THelpView out;
  out.file = tocp1252(file);
  out.title = tocp1252(viewer->windowTitle());
  // A viewer without a text browser gives an empty text, not a failure.
  if (auto* browser = viewer->findChild<QTextBrowser*>())
    out.text = tocp1252(browser->toPlainText());
  out.visible = viewer->isVisible();
  QScreen* screen = viewer->screen();
  out.onscreen = screen && screen->availableGeometry().contains(viewer->frameGeometry());
  return out;
}
}  // namespace

void processevents(int rounds) {
  // Handling one event may post another, so a single pass can leave work behind.
  for (int i = 0; i < rounds; ++i) QCoreApplication::processEvents();
}

void later(std::function<void()> action) {
  // With qApp as context the action is dropped if the application ends before it runs.
  QTimer::singleShot(0, qApp, std::move(action));
}

TPixels grabclient(const TWindow& window) {
  TPixels out;
  QWidget* area = surface(window);
  if (!area) return out;
  // RGB32 has four bytes a pixel, which is what lets a scan line be read as QRgb below. On a
  // scaled screen the picture counts device pixels, so it can be larger than the widget.
  QImage image = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
  out.width = image.width();
  out.height = image.height();
  out.rgb.reserve(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // The top byte of an RGB32 pixel is no colour: white is 0xFFFFFFFF there and 0xFFFFFF here.
    for (int x = 0; x < out.width; ++x) out.rgb.push_back(line[x] & 0xFFFFFFu);
  }
  return out;
}

bool paintclient(const TWindow& window, std::optional<TPageRect> part) {
  QWidget* area = surface(window);
  if (!area) return false;
  // Kept between calls, so that repeated paints of one size do not time an allocation too.
  static QImage image;
  if (image.size() != area->size()) image = QImage(area->size(), QImage::Format_RGB32);
  // The part comes as edges and QRegion wants a size: left 10, right 110 gives width 100.
  QRegion region =
      part ? QRegion(part->left, part->top, part->right - part->left, part->bottom - part->top)
           : QRegion(area->rect());
  // The offset puts the part at its own place in the picture; without it the part would land at
  // the top-left corner.
  area->render(&image, region.boundingRect().topLeft(), region);
  return true;
}

bool resizeclient(const TWindow& window, int width, int height) {
  QWidget* area = surface(window);
  if (!area) return false;
  QWidget* h = host(window);
  // The host grows by what the client area lacks: a 320x260 host around a 300x200 client, asked
  // for 400x300, becomes 420x360.
  h->resize(h->size() + QSize(width, height) - area->size());
  processevents();
  // Also false when the layout or the window system did not give the size asked for.
  return area->size() == QSize(width, height);
}

TExtent textextent(TFont font, std::string_view text) {
  return fontextent(font, text);
}

std::optional<std::vector<TMenuItem>> menubar(const TWindow& window) {
  QMenuBar* menu = bar(window);
  if (!menu) return std::nullopt;
  std::vector<TMenuItem> out;
  for (QAction* a : menu->actions()) out.push_back(item(a));
  return out;
}

bool choosemenu(const TWindow& window, int entry, int index) {
  QMenuBar* menu = bar(window);
  if (!menu) return false;
  QList<QAction*> top = menu->actions();
  // Positions count separators too, as they do in what menubar returns.
  if (entry < 0 || entry >= top.size()) return false;
  QAction* action = top[entry];
  if (index >= 0) {
    if (!action->menu()) return false;
    QList<QAction*> items = action->menu()->actions();
    if (index >= items.size()) return false;
    action = items[index];
  }
  // A bar entry that opens a popup is no choice by itself; it needs an index into the popup.
  if (action->isSeparator() || (action->menu() && index < 0)) return false;
  action->trigger();
  return true;
}

namespace {
bool sendkeyto(QWidget* target, const TKeyStroke& stroke);
}  // namespace

bool sendkey(const TWindow& window, const TKeyStroke& stroke) {
  return sendkeyto(surface(window), stroke);
}

bool sendkeytomodal(const TKeyStroke& stroke) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return false;
  QWidget* focus = modal->focusWidget();
  // The focused control gets the key if it belongs to this very dialog, else the dialog itself
  // does.
  return sendkeyto(focus && focus->window() == modal ? focus : modal, stroke);
}

bool cancelmodal() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return false;
  QTest::keyClick(modal, Qt::Key_Escape);
  return true;
}

bool closehelp(std::string_view file) {
  QWidget* viewer = TQtPlatform::qt().helpviewer(file);
  if (!viewer) return false;
  // Through the viewer's system window, as the window system delivers a click: a window
  // that a modal dialog blocks does not get it.
  QWindow* window = viewer->windowHandle();
  // The click goes to the viewer's window, so the button's centre is turned into viewer
  // coordinates. Without a system window nothing is clicked and the viewer is reported as still
  // there.
  for (auto* button : viewer->findChildren<QPushButton*>())
    if (window && button->text() == "Close")
      QTest::mouseClick(window, Qt::LeftButton, {}, button->mapTo(viewer, button->rect().center()));
  processevents();
  return !TQtPlatform::qt().helpviewer(file);
}

namespace {
bool sendkeyto(QWidget* target, const TKeyStroke& stroke) {
  if (!target) return false;
  Qt::KeyboardModifiers mods;
  if (stroke.alt) mods |= Qt::AltModifier;
  if (stroke.shift) mods |= Qt::ShiftModifier;
  if (stroke.control) mods |= Qt::ControlModifier;
  int key = 0;
  QString text;
  int code = stroke.code;
  if (stroke.virtualkey) {
    static const std::pair<int, int> paging[] = {
        {vk_prior, Qt::Key_PageUp}, {vk_next, Qt::Key_PageDown}, {vk_end, Qt::Key_End},
        {vk_home, Qt::Key_Home},    {vk_left, Qt::Key_Left},     {vk_up, Qt::Key_Up},
        {vk_right, Qt::Key_Right},  {vk_down, Qt::Key_Down},     {vk_delete, Qt::Key_Delete}};
    // Both rows of function keys are consecutive: vk_f1 + 2 becomes Key_F1 + 2, which is F3.
    if (code >= vk_f1 && code < vk_f1 + 12) key = Qt::Key_F1 + (code - vk_f1);
    for (auto [vk, qtkey] : paging)
      if (code == vk) key = qtkey;
    // Return and backspace go on with key 0 and are met by the '\r' and '\b' cases below; another
    // virtual key not found above is refused.
    if (!key && code != vk_return && code != vk_back) return false;
  }
  if (!key) {
    switch (code) {
      case '\r':
        key = Qt::Key_Return;
        text = "\r";
        break;
      case '\b':
        key = Qt::Key_Backspace;
        text = "\b";
        break;
      case '\t':
        key = Qt::Key_Tab;
        text = "\t";
        break;
      case 0x1B:
        key = Qt::Key_Escape;
        text = QString(QChar(0x1B));
        break;
      default: {
        if (code < 0x20 || code > 0xFF) return false;
        text = toqt(std::string(1, static_cast<char>(code)));
        if (text.isEmpty()) return false;
        QChar c = text[0];
        // A capital brings Shift along, and Shift turns a small letter into its capital, so 'A'
        // alone and 'a' with Shift send the same event.
        if (c.isUpper()) mods |= Qt::ShiftModifier;
        if ((mods & Qt::ShiftModifier) && c.isLower()) text = text.toUpper();
        // Qt names the keys of Latin-1 characters by their capital's code.
        char16_t upper = c.toUpper().unicode();
        // A character whose capital lies outside Latin-1 has key 0 and is known by its text alone:
        // 0x80, the euro sign, is U+20AC.
        key = upper <= 0xFF ? upper : 0;
      }
    }
  }
  QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(key), text, mods);
  return true;
}
}  // namespace

bool closebox(const TWindow& window) {
  QWidget* h = host(window);
  if (!h) return false;
  // The window may refuse to close; true says that it was asked.
  h->close();
  return true;
}

std::vector<THelpView> helpviews() {
  std::vector<THelpView> out;
  for (const auto& [file, viewer] : TQtPlatform::qt().helpwindows())
    out.push_back(view(file, viewer));
  return out;
}

std::optional<THelpView> helpview(std::string_view file) {
  QWidget* viewer = TQtPlatform::qt().helpviewer(file);
  if (!viewer) return std::nullopt;
  // The name asked for may differ in case, so the viewer is looked up again for the name it is
  // registered under.
  for (const auto& [name, w] : TQtPlatform::qt().helpwindows())
    if (w == viewer) return view(name, viewer);
  return std::nullopt;
}

}  // namespace qttesting
