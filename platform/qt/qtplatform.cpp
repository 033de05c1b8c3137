#include "platform/qt/qtplatform.h"

#include <algorithm>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include "data/catalogue.h"
#include "platform/qt/qtbackend.h"
#include "platform/qt/qtfont.h"
#include "shapes/resource.h"

#ifdef KELVORA_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include <QGuiApplication>
#endif

// Qt drops a window system's close request for a window that a modal dialog blocks before
// any handler sees it; on X11 this filter notices such a request (WM_DELETE_WINDOW) so that
// it is carried out once the dialog has ended instead of being lost.
class CloseRequestFilter : public QAbstractNativeEventFilter {
 public:
  explicit CloseRequestFilter(TQtPlatform& platform) : Platform(platform) {
#ifdef KELVORA_XCB
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // On a Qt platform other than xcb, Connection stays null and the filter lets everything
    // through.
    if (QGuiApplication::platformName() == "xcb" && x11 && x11->connection()) {
      Connection = x11->connection();
      Protocols = atom("WM_PROTOCOLS");
      Delete = atom("WM_DELETE_WINDOW");
    }
#endif
  }
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
#ifdef KELVORA_XCB
    // With no modal run open, Qt delivers the close request itself, so noting it here as well
    // would handle it twice.
    if (!Connection || type != "xcb_generic_event_t" || Platform.modaldepth() == 0) return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client, as a window manager's close request is:
    // 0xA1 & 0x7F gives 33, XCB_CLIENT_MESSAGE.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    auto* client = static_cast<xcb_client_message_event_t*>(message);
    if (client->format != 32 || client->type != Protocols || client->data.data32[0] != Delete)
      return false;
    for (const auto& [object, widget] : Platform.widgets) {
      auto* window = dynamic_cast<TWindow*>(const_cast<TWindowsObject*>(object));
      // Unlike winId(), internalWinId() does not create a native window for a widget that has none
      // yet.
      if (window && widget && widget->internalWinId() == client->window)
        Platform.closerequested(*window);
    }
#else
    (void)type;
    (void)message;
#endif
    return false;
  }

 private:
#ifdef KELVORA_XCB
  xcb_atom_t atom(const char* name) {
    // The 0 asks the server to create the atom if it is missing, so only a failed request leaves
    // XCB_ATOM_NONE. The reply belongs to the caller and is freed below.
    auto cookie = xcb_intern_atom(Connection, 0, static_cast<uint16_t>(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(Connection, cookie, nullptr);
    xcb_atom_t a = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(reply);
    return a;
  }
  xcb_connection_t* Connection = nullptr;
  xcb_atom_t Protocols = XCB_ATOM_NONE, Delete = XCB_ATOM_NONE;
#endif
  TQtPlatform& Platform;
};

namespace {
class KeyFilter : public QObject {
 public:
  explicit KeyFilter(TQtPlatform& platform) : Platform(platform) {}
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (Platform.filterpicture(receiver, event)) return true;
    if (event->type() == QEvent::Polish) Platform.polishing(receiver);
    if (event->type() == QEvent::WindowActivate) {
      auto* widget = qobject_cast<QWidget*>(receiver);
      if (widget && widget->isWindow() && Platform.windowof(widget)) {
        Platform.lastactive = widget;
        Platform.keepmodalfocus(widget);
      }
    }
    if (event->type() == QEvent::KeyPress)
      return Platform.filterkey(receiver, static_cast<QKeyEvent*>(event));
    return false;
  }
  TQtPlatform& Platform;
};

// Reads the time of day; while it pauses, the title picture gets painted.
class TQtClock : public TSystemClock {
 public:
  void pause(int ms) override {
    // Keys and clicks stay queued during the pause and are delivered by a later call that admits
    // user input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    TSystemClock::pause(ms);
  }
};

int argcount = 1;
char argzero[] = "kelvora";
char* argvalues[] = {argzero, nullptr};
}  // namespace

TQtPlatform::TQtPlatform(int& argc, char** argv, TFileSystem& files) : TPlatform(files) {
  // The system's font configuration is read beside Qt's start, the title picture and the
  // making of the main window's parts; the fonts wait for it when they are first used.
  TFontWarming warming = warmfonts();
  if (QApplication::instance()) {
    // A test's own QApplication: use it.
  } else if (argc > 0 && argv) {
    App = std::make_unique<QApplication>(argc, argv);
  } else {
    App = std::make_unique<QApplication>(argcount, argvalues);
  }
  // The program ends when its main window is destroyed, not when Qt sees no window.
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt fills a tall gradient, such as the scroll bar's, in slices on its global pool, and the
  // first fill would make a thread for each slice while the first frame waits. The slices
  // are microseconds of work: one thread does them all, made now, beside the start.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  QThreadPool::globalInstance()->start([] {});
  Fonts = std::make_unique<TQtFonts>(std::move(warming));
  QApplication::setFont(dialogfont(false));
  KeyFilter = std::make_unique<::KeyFilter>(*this);
  qApp->installEventFilter(KeyFilter.get());
  CloseFilter = std::make_unique<CloseRequestFilter>(*this);
  qApp->installNativeEventFilter(CloseFilter.get());
  Clock = std::make_unique<TQtClock>();
}

TQtPlatform::~TQtPlatform() {
  // Both filters hold a reference to this platform, and deleting the widgets below still sends
  // events.
  qApp->removeEventFilter(KeyFilter.get());
  qApp->removeNativeEventFilter(CloseFilter.get());
  for (auto& picture : Pictures) delete picture.data();
  for (auto& help : Helps) delete help.viewer.data();
  // Objects given to deleteLater() are destroyed here, while the application they rely on still
  // exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  App.reset();
}

std::unique_ptr<TPlatform> makeqtplatform(int& argc, char** argv, TFileSystem& files) {
  return std::make_unique<TQtPlatform>(argc, argv, files);
}

QFont TQtPlatform::font(TFont f) const {
  return Fonts->font(f);
}

QWidget* TQtPlatform::widgetof(const TWindowsObject* object) const {
  auto it = widgets.find(object);
  return it == widgets.end() ? nullptr : it->second.data();
}

// Looks up the top-level window around the widget, so any child will do. The result is also null
// when that window belongs to an object that is not a TWindow.
TWindow* TQtPlatform::windowof(const QWidget* widget) const {
  if (!widget) return nullptr;
  const QWidget* top = widget->window();
  for (const auto& [object, w] : widgets)
    if (w == top) return dynamic_cast<TWindow*>(const_cast<TWindowsObject*>(object));
  return nullptr;
}

// Returning true swallows the key; false passes it on to the widget it was meant for.
bool TQtPlatform::filterkey(QObject* receiver, QKeyEvent* event) {
  TApplication* app = TApplication::current();
  if (!app || !app->MainWindow) return false;
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (!widget) return false;
  // A program window, or while a modal run is open its dialog or message box.
  if (modaldepth() > 0 ? widget->window() != QApplication::activeModalWidget() : !windowof(widget))
    return false;
  // A text field keeps the editing keys people know: there Ctrl+Z is its own undo.
  if ((qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QLineEdit*>(widget)) &&
      (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
       event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy) ||
       event->matches(QKeySequence::Paste) || event->matches(QKeySequence::SelectAll)))
    return false;
  TKeyStroke stroke;
  Qt::KeyboardModifiers mods = event->modifiers();
  stroke.alt = mods & Qt::AltModifier;
  stroke.shift = mods & Qt::ShiftModifier;
  stroke.control = mods & Qt::ControlModifier;
  // Letters come from the key code because with Ctrl the event's text is usually a control
  // character: Ctrl+S gives 115 ('s'), Ctrl+Shift+S gives 83 ('S').
  int key = event->key();
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
    stroke.virtualkey = true;
    // F5, for example, becomes vk_f1 + 4.
    stroke.code = vk_f1 + (key - Qt::Key_F1);
  } else if ((stroke.alt || stroke.control) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    // With Alt the character is the letter in the case Shift gives it.
    stroke.code = stroke.shift ? key : key - Qt::Key_A + 'a';
  } else {
    QString text = event->text();
    if (!text.isEmpty() && text[0].isPrint()) {
      auto cp = fromqt(text.left(1));
      if (!cp || cp->empty()) return false;
      // The cast to unsigned keeps a character above 127 from turning into a negative code.
      stroke.code = static_cast<uint8_t>((*cp)[0]);
    } else {
      return false;
    }
  }
  int command = app->translateaccelerator(stroke);
  if (command == 0) return false;
  // The command runs after Qt has finished with this key event, so it may destroy the receiving
  // widget. The application is looked up again because it may be gone or closed by then.
  QTimer::singleShot(0, qApp, [command] {
    TApplication* a = TApplication::current();
    if (a && a->MainWindow && a->MainWindow->created()) a->MainWindow->command(command);
  });
  return true;
}

// Only records the dismissal and swallows the event; the picture stays up until
// invalidatescreenrect covers it.
bool TQtPlatform::filterpicture(QObject* receiver, QEvent* event) {
  if (Pictures.empty()) return false;
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) return false;
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (!widget) return false;
  for (const auto& picture : Pictures)
    if (picture && widget->window() == picture) {
      PictureDismissed = true;
      return true;
    }
  return false;
}

void TQtPlatform::polishing(QObject* receiver) {
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (!widget || widget->window()->objectName() == "titlepicture") return;
  Fonts->ready();
}

bool TQtPlatform::bitmapdismissed() {
  // User input is admitted here, unlike in the clock's pause, so a waiting key or click can reach
  // filterpicture.
  QCoreApplication::processEvents();
  return PictureDismissed;
}

void TQtPlatform::closerequested(TWindow& window) {
  TMainWindowOwner* owner = TMainWindowOwner::current();
  // One request is kept: the first, unless the main window asks too. Requests for A, the main
  // window and then B leave the main window pending.
  if (!PendingClose || (owner && owner->ismainwindow(&window))) PendingClose = &window;
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->raise();
    modal->activateWindow();
  }
}

void TQtPlatform::keepmodalfocus(QWidget* activated) {
  // A program window can get the keyboard after a dialog or message box has taken it: one
  // shown just before (a quiz window opened by the Open dialog) takes it when its system
  // window maps, and Qt hands the focus of a window beside a window-modal box to their
  // common owner rather than to the box. The box takes it back once those events are done.
  QPointer<QWidget> modal = QApplication::activeModalWidget();
  if (!modal || modal == activated || !modal->isVisible()) return;
  QTimer::singleShot(0, modal, [modal] {
    if (!modal || QApplication::activeModalWidget() != modal || modal->isActiveWindow()) return;
    modal->raise();
    modal->activateWindow();
  });
}

void TQtPlatform::endmodalrun() {
  // The depth must drop first, so that the test below sees only the runs still open around this
  // one.
  leavemodal();
  if (modaldepth() > 0 || !PendingClose) return;
  QTimer::singleShot(0, qApp, [this] {
    TWindow* window = PendingClose;
    if (!window || modaldepth() > 0) return;  // a new modal run keeps it waiting
    // Cleared before the call, since closerequest may itself open a modal run that ends up back
    // here.
    PendingClose = nullptr;
    window->closerequest();
  });
}

// Must be called before the window's memory goes, or the timer set in endmodalrun would use a
// dangling pointer.
void TQtPlatform::windowgone(const TWindow& window) {
  if (PendingClose == &window) PendingClose = nullptr;
}

void TQtPlatform::messagebeep() {
  if (watcher) watcher->beeped();
  QApplication::beep();
}

TFont TQtPlatform::createfont(const TLogFont& lf) {
  return Fonts->create(lf);
}

void TQtPlatform::deletefont(TFont font) {
  Fonts->remove(font);
}

TExtent TQtPlatform::textextent(TFont font, std::string_view text) {
  // Nothing is drawn: the tiny image only gives the painter a device to measure on.
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  canvas.selectfont(font);
  return canvas.textextent(text);
}

TExtent TQtPlatform::screensize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {640, 480};
  // Qt counts in device-independent pixels: a screen 3840 pixels wide at a scale of 2 reports
  // 1920.
  QSize s = screen->geometry().size();
  return {s.width(), s.height()};
}

void TQtPlatform::showbitmap(std::string_view name, int x, int y) {
  auto bytes = findbitmap(name);
  QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
  if (image.isNull()) return;
  auto* label =
      new QLabel(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  label->setObjectName("titlepicture");
  label->setAccessibleName(QString::fromStdString(ktr("platform", "%1 title picture"))
                               .arg(QGuiApplication::applicationDisplayName()));
  label->setPixmap(QPixmap::fromImage(image));
  label->setGeometry(x, y, image.width(), image.height());
  // It takes the keyboard, so that a key ends its wait (bitmapdismissed).
  label->setFocusPolicy(Qt::StrongFocus);
  PictureDismissed = false;
  label->show();
  label->activateWindow();
  label->setFocus(Qt::ActiveWindowFocusReason);
  label->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  Pictures.push_back(label);
}

void TQtPlatform::invalidatescreenrect(const TRect& r) {
  // TRect's right and bottom lie just outside the area while QRect's corners are inside it: 0 to
  // 640 becomes 0 to 639.
  QRect area(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
  for (auto& picture : Pictures) {
    if (picture && picture->geometry().intersects(area)) {
      delete picture.data();
      picture = nullptr;
    }
  }
  Pictures.erase(std::remove_if(Pictures.begin(), Pictures.end(), [](auto& p) { return !p; }),
                 Pictures.end());
  if (Pictures.empty()) PictureDismissed = false;
}

TClock& TQtPlatform::clock() {
  return *Clock;
}

int TQtPlatform::messageloop(TApplication& app) {
  // A program closed before its loop starts gets no further quit, so entering exec() could wait
  // forever.
  if (app.closed) return app.exitcode;
  Quit.reset();
  Looping = true;
  int code = QApplication::exec();
  Looping = false;
  // A code given to postquit wins over what exec() returned.
  int result = Quit.value_or(code);
  Quit.reset();
  return result;
}

void TQtPlatform::postquit(int exitcode) {
  // A code posted while no loop runs is dropped when messageloop next enters its loop.
  Quit = exitcode;
  // Outside the loop this would make the next modal run end at once; the loop is not
  // entered at all once the application is closed.
  if (Looping) QCoreApplication::exit(exitcode);
}
