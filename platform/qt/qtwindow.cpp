#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/editwindow.h"
#include "platform/keys.h"
#include "platform/qt/qtaccess.h"
#include "platform/qt/qtbackend.h"
#include "platform/reading.h"
#include "platform/shown.h"
#include "shapes/resource.h"

// Where the main window's size and place are kept: the user's configuration folder
// ($XDG_CONFIG_HOME/kelvora/kelvora.ini on Linux).
QSettings& kelvorasettings() {
  static QSettings store(QSettings::IniFormat, QSettings::UserScope, "kelvora", "kelvora");
  return store;
}

namespace {
QSettings& settings() {
  return kelvorasettings();
}
constexpr const char* geometrykey = "mainwindow/geometry";

// The zooms a window steps through, in percent: a projector wants the top ones.
constexpr int zooms[] = {100, 125, 150, 175, 200, 250, 300};
QString zoomsetting(const std::string& name) {
  return "zoom/" + QString::fromStdString(name);
}
// A kept zoom as the nearest step at or below it; anything else is 100 %.
int keptzoom(const std::string& name) {
  if (name.empty()) return 100;
  bool ok = false;
  const int kept = settings().value(zoomsetting(name), 100).toInt(&ok);
  int zoom = 100;
  for (int z : zooms)
    if (ok && z <= kept) zoom = z;
  return zoom;
}

// Runs `action` from the event loop, as the old system queued its messages: a handler may
// then destroy the very widget whose event started it.
void later(QObject* guard, std::function<void()> action) {
  QTimer::singleShot(0, guard, std::move(action));
}

class TQtWindowPeer;

// The client area: paint(), the keyboard's characters, and what a screen reader reads of it.
class ClientWidget : public QWidget, public TQtPainted {
 public:
  ClientWidget(TQtWindowPeer& peer, QWidget* parent);
  const TReading& reading() override;
  QRect onclient(const TPageRect& r) const override;
  QRect caretrect() const override;
  QString title() const override { return window() ? window()->windowTitle() : QString(); }
  QWidget* surface() override { return this; }
  // What the window shows changed (or its scroll position moved): a reader that listens
  // is told what, once the events of the moment have run.
  void changed(bool scrolled);
  void tellreader();
  TReading Reading;
  bool Stale = true;
  bool Telling = false;    // a tellreader is queued
  bool Scrolled = false;   // the scroll position moved since the last tellreader
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // Null once the window is destroyed: the widget itself goes later, and a handler may
  // destroy the window in the middle of an event.
  TQtWindowPeer* Peer;
};

// The edit control of an edit window: no wrapping; characters without a Windows-1252 form
// are refused where they are typed or pasted.
class EditorWidget : public QPlainTextEdit {
 public:
  explicit EditorWidget(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName("editor");
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont f = TQtPlatform::qt().font(TFont::ansifixed);
    setFont(f);
  }
  void keyPressEvent(QKeyEvent* event) override {
    QString text = event->text();
    if (!text.isEmpty() && text[0].isPrint() && !fromqt(text)) {
      messagebeep();
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
  }
  void insertFromMimeData(const QMimeData* source) override {
    QString kept;
    bool refused = false;
    for (QChar c : source->text()) {
      if (fromqt(QString(c)) || c == '\n' || c == '\r')
        kept += c;
      else
        refused = true;
    }
    if (refused) messagebeep();
    insertPlainText(kept);
  }
};

class HostWidget : public QWidget {
 public:
  HostWidget(TWindow* window, QWidget* parent, Qt::WindowFlags flags)
      : QWidget(parent, flags), Window(window) {}
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    TWindow* w = Window;
    if (!w) return;
    // Closing under a running dialog would pull the window from under it: the request
    // waits for the modal run to end.
    if (TQtPlatform::qt().modaldepth() > 0) {
      TQtPlatform::qt().closerequested(*w);
      return;
    }
    QPointer<HostWidget> self(this);
    later(this, [self, w] {
      if (self && self->Window) w->closerequest();
    });
  }
  void paintEvent(QPaintEvent*) override;  // edit windows: under the editor
  TWindow* Window;
  TQtWindowPeer* Peer = nullptr;
};

// A program window is a frame to a screen reader, named by its title.
QAccessibleInterface* hostfactory(const QString&, QObject* object) {
  if (auto* host = dynamic_cast<HostWidget*>(object)) return new QAccessibleWidget(host, QAccessible::Window);
  return nullptr;
}

class TQtWindowPeer : public TWindowPeer {
 public:
  TQtWindowPeer(TWindow& window, QWidget* parent) : Window(window) {
    Qt::WindowFlags flags = Qt::Window;
    // Without a system menu: a title and a close box only (a close request does what
    // Attr.CloseCommand says).
    if (!(window.Attr.Style & ws_sysmenu))
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    static const bool framed = (QAccessible::installFactory(hostfactory), true);
    (void)framed;
    Host = new HostWidget(&window, parent, flags);
    Host->Peer = this;
    Host->setWindowTitle(toqt(window.showncaption()));
    Host->setAttribute(Qt::WA_DeleteOnClose, false);
    Host->resize(640, 480);
    TWindowClass cls;
    window.getwindowclass(cls);
    if (!cls.icon.empty()) {
      auto bytes = findicon(cls.icon);
      QImage icon = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "ICO");
      if (!icon.isNull()) Host->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }
    auto* column = new QVBoxLayout(Host);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Menu = new QMenuBar(Host);
    Menu->setNativeMenuBar(false);
    column->setMenuBar(Menu);
    Menu->hide();
    if (auto* edit = dynamic_cast<TEditWindow*>(&window)) {
      Editor = new EditorWidget(Host);
      Editor->setPlainText(toqt(edit->Editor->gettext()).replace("\r\n", "\n"));
      QObject::connect(Editor, &QPlainTextEdit::textChanged, Host, [this, edit] {
        if (Quiet) return;
        QString text = Editor->toPlainText().replace("\n", "\r\n");
        if (auto cp = fromqt(text)) {
          edit->Editor->edited(*cp);
          return;
        }
        // Text that came past the key filter (an input method, a drop) with a character that
        // has no Windows-1252 form is refused as typing it would be, not kept on screen only.
        messagebeep();
        const int at = Editor->textCursor().position();
        Quiet = true;
        Editor->setPlainText(toqt(edit->Editor->gettext()).replace("\r\n", "\n"));
        QTextCursor cursor = Editor->textCursor();
        cursor.setPosition(std::min(at, static_cast<int>(Editor->toPlainText().size())));
        Editor->setTextCursor(cursor);
        Quiet = false;
      });
      column->addWidget(Editor);
    } else {
      auto* row = new QHBoxLayout;
      row->setContentsMargins(0, 0, 0, 0);
      row->setSpacing(0);
      Client = new ClientWidget(*this, Host);
      row->addWidget(Client, 1);
      if (window.Scroller && window.Scroller->hasvbar()) {
        VBar = new QScrollBar(Qt::Vertical, Host);
        QObject::connect(VBar, &QScrollBar::valueChanged, Host, [this](int v) {
          if (!Quiet && Window.Scroller) Window.Scroller->scrollto(Window.Scroller->XPos, v);
        });
        row->addWidget(VBar);
      }
      column->addLayout(row, 1);
      Blink = new QTimer(Host);
      Blink->setInterval(530);
      QObject::connect(Blink, &QTimer::timeout, Host, [this] {
        CaretOn = !CaretOn;
        if (Client) Client->update(scaled(Caret));
      });
    }
    setmenu(window.Attr.Menu);
    Zoom = keptzoom(window.Attr.Name);
    scrollerchanged();
    TQtPlatform::qt().widgets[&window] = Host;
    TMainWindowOwner* owner = TMainWindowOwner::current();
    Main = owner && owner->ismainwindow(&window);
    placefirst();
  }

  // The client area the window asks for, on the screen, with the bar and the menu around
  // it; a main window's remembered size and place instead, once there are some. The first
  // measuring of the window: the parts made before it need no font.
  void placefirst() {
    TQtPlatform::qt().polishing(Host);
    if (const TExtent asked = Window.firstsize(); asked.width > 0 && asked.height > 0) {
      QSize size(asked.width * Zoom / 100, asked.height * Zoom / 100);
      if (VBar) size.rwidth() += VBar->sizeHint().width();
      if (Menu && !Menu->isHidden()) size.rheight() += Menu->sizeHint().height();
      if (QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
      Host->resize(size);
    }
    if (!Main) return;
    const QByteArray kept = settings().value(geometrykey).toByteArray();
    if (!kept.isEmpty()) Host->restoreGeometry(kept);
  }
  ~TQtWindowPeer() override { destroy(); }

  QWidget* focuswidget() const {
    return Editor ? static_cast<QWidget*>(Editor) : static_cast<QWidget*>(Client);
  }

  void show(int cmd) override {
    if (!Host) return;
    if (cmd == sw_hide) {
      Host->hide();
      return;
    }
    Shown = true;
    if (cmd == sw_showmaximized || (Window.Attr.Style & ws_maximize))
      Host->showMaximized();
    else
      Host->showNormal();
    Host->raise();
    takekeyboard();
  }
  bool isvisible() const override { return Host && Host->isVisible(); }
  void setcaption(std::string_view text) override {
    if (Host) Host->setWindowTitle(toqt(text));
  }
  void setfocus() override {
    if (!Host) return;
    takekeyboard();
    focuswidget()->setFocus(Qt::OtherFocusReason);
  }
  // The window gets the keyboard once its system window maps, which may be after a message
  // box opened next has shown: it counts as the window the user works in from now on, so
  // that the box stacks over it and gives the keyboard back to it.
  void takekeyboard() {
    TQtPlatform::qt().lastactive = Host;
    Host->activateWindow();
  }
  bool hasfocus() const override {
    return Host && Host->isActiveWindow() && QApplication::focusWidget() == focuswidget();
  }
  void invalidate(bool) override {
    if (Client) Client->update();
    if (Host) Host->update();
    if (Client) Client->changed(false);
  }

  // Ctrl++ (or Ctrl+=), Ctrl+- and Ctrl+0 of a window that zooms: true when the key was one.
  bool zoomkey(QKeyEvent* event) {
    if (Window.Attr.Name.empty() || !(event->modifiers() & Qt::ControlModifier) ||
        (event->modifiers() & Qt::AltModifier))
      return false;
    const auto at = std::find(std::begin(zooms), std::end(zooms), Zoom);
    int zoom = Zoom;
    switch (event->key()) {
      case Qt::Key_Plus:
      case Qt::Key_Equal:
        if (at + 1 < std::end(zooms)) zoom = *(at + 1);
        break;
      case Qt::Key_Minus:
      case Qt::Key_Underscore:
        if (at != std::begin(zooms)) zoom = *(at - 1);
        break;
      case Qt::Key_0:
      case Qt::Key_ParenRight:
        zoom = 100;
        break;
      default:
        return false;
    }
    setzoom(zoom);
    return true;
  }
  void setzoom(int zoom) {
    if (zoom == Zoom) return;
    Zoom = zoom;
    settings().setValue(zoomsetting(Window.Attr.Name), zoom);
    settings().sync();
    // A window of a size of its own grows and shrinks with what it shows.
    if (Host && !Host->isMaximized() && !Host->isFullScreen() && !Main &&
        Window.firstsize().width > 0)
      placefirst();
    if (Client) {
      Window.clientresized(Client->width() * 100 / Zoom, Client->height() * 100 / Zoom);
      if (Window.Scroller) scrollerchanged();
    }
    invalidate(true);
  }
  // Page coordinates (after the scroll) to the client area's pixels, and back.
  int scaled(int v) const { return v * Zoom / 100; }
  QRect scaled(const QRect& r) const {
    return QRect(QPoint(scaled(r.left()), scaled(r.top())),
                 QPoint(scaled(r.right() + 1) - 1, scaled(r.bottom() + 1) - 1));
  }
  void setmenu(std::string_view name) override {
    if (!Menu) return;
    Menu->clear();
    const std::optional<std::vector<TShownMenuEntry>> menu =
        name.empty() ? std::nullopt : shownmenu(name);
    Menu->setVisible(menu.has_value());
    if (!menu) return;
    for (const TShownMenuEntry& entry : *menu) {
      if (entry.popup()) {
        QMenu* popup = Menu->addMenu(toqt(entry.text));
        for (const TShownMenuEntry& item : entry.items) {
          if (item.separator())
            popup->addSeparator();
          else
            addcommand(popup->addAction(toqt(item.text)), item.command);
        }
      } else {
        addcommand(Menu->addAction(toqt(entry.text)), entry.command);
      }
    }
    for (const auto& [command, checked] : Window.menuchecks()) checkmenu(command, checked);
  }
  void checkmenu(int command, bool checked) override {
    if (!Menu) return;
    for (QAction* action : Menu->findChildren<QAction*>()) {
      if (action->data().toInt() != command || action->isSeparator() || action->menu()) continue;
      action->setCheckable(true);
      action->setChecked(checked);
    }
  }
  void addcommand(QAction* action, int command) {
    action->setData(command);
    TWindow* w = &Window;
    QPointer<HostWidget> host(Host);
    QObject::connect(action, &QAction::triggered, Host, [host, w, command] {
      later(host, [host, w, command] {
        if (host && host->Window) w->command(command);
      });
    });
  }
  void scrollerchanged() override {
    if (Client) Client->changed(true);
    if (!VBar || !Window.Scroller) return;
    Quiet = true;
    VBar->setRange(0, Window.Scroller->YRange);
    VBar->setPageStep(Window.Scroller->pageunits());
    VBar->setValue(Window.Scroller->YPos);
    Quiet = false;
  }
  void createcaret(int width, int height) override {
    Caret = QRect(Caret.topLeft(), QSize(width, height));
    CaretExists = true;
    CaretShown = false;
  }
  void setcaretpos(int x, int y) override {
    // A paint() places the caret too: repainting for a caret that stayed put would paint
    // again and again.
    if (Caret.topLeft() == QPoint(x, y)) return;
    const QRect old = Caret;
    Caret.moveTo(x, y);
    // Only the caret's two places are repainted, and within a paint only what that paint
    // does not cover already: the caret is drawn at its end, so a keystroke's repaint
    // stays one paint.
    if (!Client || !CaretExists) return;
    for (const QRect& r : {old, Caret})
      if (!Painting.contains(scaled(r))) Client->update(scaled(r));
  }
  void showcaret(bool visible) override {
    if (!CaretExists || !Blink) return;
    CaretShown = visible;
    CaretOn = true;
    if (visible)
      Blink->start();
    else
      Blink->stop();
    if (!Painting.contains(scaled(Caret))) Client->update(scaled(Caret));
  }
  void destroycaret() override {
    CaretExists = CaretShown = false;
    if (Blink) Blink->stop();
    if (Client && !Painting.contains(scaled(Caret))) Client->update(scaled(Caret));
  }
  void editortext(std::string_view text) override {
    if (!Editor) return;
    Quiet = true;
    Editor->setPlainText(toqt(text).replace("\r\n", "\n"));
    Quiet = false;
  }
  void destroy() override {
    if (!Host) return;
    if (Main && Shown) {
      settings().setValue(geometrykey, Host->saveGeometry());
      settings().sync();
    }
    TQtPlatform::qt().widgets.erase(&Window);
    TQtPlatform::qt().windowgone(Window);
    Host->Window = nullptr;
    Host->Peer = nullptr;
    // The host goes later; its caret timer must not tick into this peer once it is freed.
    if (Blink) {
      Blink->stop();
      QObject::disconnect(Blink, nullptr, nullptr, nullptr);
    }
    if (Client) {
      Client->Peer = nullptr;
      Client->Stale = true;
      Client->forgetparts();
    }
    Host->hide();
    Host->deleteLater();
    Host = nullptr;
    Client = nullptr;
    Editor = nullptr;
    VBar = nullptr;
    Blink = nullptr;
    Menu = nullptr;
  }

  // `update`: the part of the surface being repainted; paint() learns it in page coordinates.
  void paintclient(QWidget* surface, const QRect& update) {
    QPainter painter(surface);
    painter.fillRect(surface->rect(), Qt::white);
    painter.save();
    // At 100 % nothing is scaled: the drawing is exactly what it was before zoom existed.
    if (Zoom != 100) painter.scale(Zoom / 100.0, Zoom / 100.0);
    int dx = 0, dy = 0;
    if (Window.Scroller) {
      dx = -Window.Scroller->XPos * Window.Scroller->XUnit;
      dy = -Window.Scroller->YPos * Window.Scroller->YUnit;
      painter.translate(dx, dy);
    }
    // The update in page units, widened to whole pixels of the page.
    const QRect unscaled =
        Zoom == 100 ? update
                    : QRect(QPoint(update.left() * 100 / Zoom, update.top() * 100 / Zoom),
                            QPoint((update.right() + 1) * 100 / Zoom + 1,
                                   (update.bottom() + 1) * 100 / Zoom + 1));
    QRect page = unscaled.translated(-dx, -dy);
    TQtCanvas canvas(
        painter, {page.left(), page.top(), page.left() + page.width(), page.top() + page.height()});
    Painting = update;
    Window.paintpage(canvas);
    Painting = QRect();
    painter.restore();
    if (CaretExists && CaretShown && CaretOn) painter.fillRect(scaled(Caret), Qt::black);
  }

  TWindow& Window;
  HostWidget* Host = nullptr;
  ClientWidget* Client = nullptr;
  EditorWidget* Editor = nullptr;
  QScrollBar* VBar = nullptr;
  QMenuBar* Menu = nullptr;
  QTimer* Blink = nullptr;
  QRect Caret;
  bool CaretExists = false, CaretShown = false, CaretOn = true;
  QRect Painting;  // what the paint under way covers (client pixels); empty between paints
  bool Quiet = false;
  bool Main = false;   // the application's main window: its size and place are kept
  bool Shown = false;  // it has been on the screen, so its geometry means something
  int Zoom = 100;      // percent
};

ClientWidget::ClientWidget(TQtWindowPeer& peer, QWidget* parent) : QWidget(parent), Peer(&peer) {
  setObjectName("client");
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  installpaintedaccess();
}

const TReading& ClientWidget::reading() {
  if (!Stale) return Reading;
  Stale = false;
  if (!Peer) {
    Reading = {};
    return Reading;
  }
  // Measured as the paint measures: the same canvas, drawing nowhere.
  QImage nowhere(1, 1, QImage::Format_RGB32);
  QPainter painter(&nowhere);
  TQtCanvas measure(painter);
  Reading = readwindow(Peer->Window, measure);
  return Reading;
}

QRect ClientWidget::onclient(const TPageRect& r) const {
  if (!Peer) return {};
  int dx = 0, dy = 0;
  if (const TScroller* s = Peer->Window.Scroller.get()) {
    dx = -s->XPos * s->XUnit;
    dy = -s->YPos * s->YUnit;
  }
  return Peer->scaled(QRect(QPoint(r.left + dx, r.top + dy), QPoint(r.right + dx - 1, r.bottom + dy - 1)));
}

QRect ClientWidget::caretrect() const {
  if (!Peer || !Peer->CaretExists) return {};
  return Peer->scaled(Peer->Caret);
}

void ClientWidget::changed(bool scrolled) {
  Scrolled = Scrolled || scrolled;
  if (!readerlistening()) {
    Stale = true;
    return;
  }
  if (Telling) return;
  Telling = true;
  QPointer<ClientWidget> self(this);
  later(this, [self] {
    if (self) self->tellreader();
  });
}

void ClientWidget::tellreader() {
  Telling = false;
  const bool scrolled = std::exchange(Scrolled, false);
  TReading before = reading();
  Stale = true;
  const TReading& after = reading();
  tellaccess(*this, before, after, scrolled);
}

void ClientWidget::paintEvent(QPaintEvent* event) {
  if (Peer) Peer->paintclient(this, event->rect());
}

void HostWidget::paintEvent(QPaintEvent* event) {
  if (Peer && Peer->Editor) Peer->paintclient(this, event->rect());
}

// The virtual key of a key that moves a page, 0 for others.
int scrollvirtualkey(int key) {
  switch (key) {
    case Qt::Key_PageUp:
      return vk_prior;
    case Qt::Key_PageDown:
      return vk_next;
    case Qt::Key_End:
      return vk_end;
    case Qt::Key_Home:
      return vk_home;
    case Qt::Key_Left:
      return vk_left;
    case Qt::Key_Up:
      return vk_up;
    case Qt::Key_Right:
      return vk_right;
    case Qt::Key_Down:
      return vk_down;
    default:
      return 0;
  }
}

void ClientWidget::keyPressEvent(QKeyEvent* event) {
  if (!Peer) return;
  if (Peer->zoomkey(event)) return;
  TScroller* scroller = Peer->Window.Scroller.get();
  if (int vk = scrollvirtualkey(event->key());
      vk && scroller && !(event->modifiers() & Qt::AltModifier) && scroller->scrollkey(vk))
    return;
  // Accelerators were looked at by the application's filter; which keystroke is a
  // character is wmcharof's to say.
  Qt::KeyboardModifiers mods = event->modifiers();
  TKeyStroke stroke{.alt = (mods & Qt::AltModifier) != 0,
                    .shift = (mods & Qt::ShiftModifier) != 0,
                    .control = (mods & Qt::ControlModifier) != 0};
  std::vector<TKeyStroke> strokes;
  auto add = [&](bool virtualkey, int code) {
    TKeyStroke s = stroke;
    s.virtualkey = virtualkey;
    s.code = code;
    strokes.push_back(s);
  };
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      add(true, vk_return);
      break;
    case Qt::Key_Backspace:
      add(true, vk_back);
      break;
    case Qt::Key_Escape:
      add(false, 0x1B);
      break;
    case Qt::Key_Tab:
      add(false, '\t');
      break;
    default: {
      QString text = event->text();
      if (text.isEmpty() || !text[0].isPrint()) break;
      auto cp = fromqt(text);
      if (!cp) {
        // No Windows-1252 form: refused where it would be typed.
        if (wmcharof(stroke)) {
          messagebeep();
          return;
        }
        break;
      }
      for (char c : *cp) add(false, static_cast<uint8_t>(c));
    }
  }
  std::vector<uint8_t> codes;
  for (const TKeyStroke& s : strokes)
    if (auto code = wmcharof(s)) codes.push_back(*code);
  if (codes.empty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  TWindow& w = Peer->Window;
  for (uint8_t c : codes) {
    if (!Peer) break;
    w.sendmessage(wm_char, c);
  }
}

void ClientWidget::wheelEvent(QWheelEvent* event) {
  if (!Peer) return;
  TWindow& w = Peer->Window;
  if (!w.Scroller) return;
  w.Scroller->wheel(event->angleDelta().y());
}

void ClientWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (!readerlistening()) return;
  // After the toolkit's own word that the area has the keyboard.
  QPointer<ClientWidget> self(this);
  later(this, [self] {
    if (self && self->Peer) tellfocus(*self);
  });
}

void ClientWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!Peer) return;
  // The page's units: at a zoom the page is smaller than the client area by as much.
  Peer->Window.clientresized(width() * 100 / Peer->Zoom, height() * 100 / Peer->Zoom);
  if (Peer->Window.Scroller) Peer->scrollerchanged();
}
}  // namespace

std::unique_ptr<TWindowPeer> TQtPlatform::createwindow(TWindow& window) {
  QWidget* parent = nullptr;
  for (TWindowsObject* p = window.Parent; p && !parent; p = p->Parent) parent = widgetof(p);
  return std::make_unique<TQtWindowPeer>(window, parent);
}
