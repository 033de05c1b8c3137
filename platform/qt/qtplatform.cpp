#include "platform/qt/qtplatform.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qt/qtbackend.h"
#include "platform/resource.h"

#ifndef KELVORA_RESOURCES_DIR
#define KELVORA_RESOURCES_DIR ""
#endif

namespace {
class KeyFilter : public QObject {
 public:
  explicit KeyFilter(TQtPlatform& platform) : Platform(platform) {}
  bool eventFilter(QObject* receiver, QEvent* event) override {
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
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    TSystemClock::pause(ms);
  }
};

void loadfonts() {
  const char* folders[] = {"/usr/share/fonts/truetype/liberation2",
                           "/usr/share/fonts/truetype/liberation"};
  for (const char* folder : folders) {
    QDir dir(folder);
    if (!dir.exists()) continue;
    for (const char* name : {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf",
                             "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"})
      if (dir.exists(name)) QFontDatabase::addApplicationFont(dir.filePath(name));
    return;
  }
}

QFont pixelfont(const char* family, int pixels, bool bold = false) {
  QFont f(family);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

int argcount = 1;
char argzero[] = "kelvora";
char* argvalues[] = {argzero, nullptr};
}  // namespace

TQtPlatform::TQtPlatform(int& argc, char** argv) {
  if (QApplication::instance()) {
    // A test's own QApplication: use it.
  } else if (argc > 0 && argv) {
    App = std::make_unique<QApplication>(argc, argv);
  } else {
    App = std::make_unique<QApplication>(argcount, argvalues);
  }
  // The program ends when its main window is destroyed, not when Qt sees no window.
  QApplication::setQuitOnLastWindowClosed(false);
  loadfonts();
  QApplication::setFont(dialogfont());
  Fonts[static_cast<int>(TFont::defaultfont)] = pixelfont("Liberation Sans", 16, true);
  Fonts[static_cast<int>(TFont::ansifixed)] = pixelfont("Liberation Mono", 13);
  KeyFilter = std::make_unique<::KeyFilter>(*this);
  qApp->installEventFilter(KeyFilter.get());
  Clock = std::make_unique<TQtClock>();
}

TQtPlatform::~TQtPlatform() {
  qApp->removeEventFilter(KeyFilter.get());
  for (auto& picture : Pictures) delete picture.data();
  for (auto& help : Helps) delete help.viewer.data();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  App.reset();
}

std::unique_ptr<TPlatform> makeqtplatform(int& argc, char** argv) {
  return std::make_unique<TQtPlatform>(argc, argv);
}

QFont TQtPlatform::font(TFont f) const {
  auto it = Fonts.find(static_cast<int>(f));
  return it == Fonts.end() ? Fonts.at(0) : it->second;
}

QWidget* TQtPlatform::widgetof(const TWindowsObject* object) const {
  auto it = widgets.find(object);
  return it == widgets.end() ? nullptr : it->second.data();
}

TWindow* TQtPlatform::windowof(const QWidget* widget) const {
  if (!widget) return nullptr;
  const QWidget* top = widget->window();
  for (const auto& [object, w] : widgets)
    if (w == top) return dynamic_cast<TWindow*>(const_cast<TWindowsObject*>(object));
  return nullptr;
}

bool TQtPlatform::filterkey(QObject* receiver, QKeyEvent* event) {
  TApplication* app = TApplication::current();
  if (!app || !app->MainWindow || modaldepth() > 0) return false;
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (!widget || !windowof(widget)) return false;
  TKeyStroke stroke;
  Qt::KeyboardModifiers mods = event->modifiers();
  stroke.alt = mods & Qt::AltModifier;
  stroke.shift = mods & Qt::ShiftModifier;
  stroke.control = mods & Qt::ControlModifier;
  int key = event->key();
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
    stroke.virtualkey = true;
    stroke.code = vk_f1 + (key - Qt::Key_F1);
  } else if ((stroke.alt || stroke.control) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    // With Alt the character is the letter in the case Shift gives it.
    stroke.code = stroke.shift ? key : key - Qt::Key_A + 'a';
  } else {
    QString text = event->text();
    if (!text.isEmpty() && text[0].isPrint()) {
      auto cp = fromqt(text.left(1));
      if (!cp || cp->empty()) return false;
      stroke.code = static_cast<uint8_t>((*cp)[0]);
    } else {
      return false;
    }
  }
  int command = app->translateaccelerator(stroke);
  if (command == 0) return false;
  QTimer::singleShot(0, qApp, [command] {
    TApplication* a = TApplication::current();
    if (a && a->MainWindow && a->MainWindow->created()) a->MainWindow->command(command);
  });
  return true;
}

void TQtPlatform::messagebeep() {
  ++beeps;
  QApplication::beep();
}

TFont TQtPlatform::createfont(const TLogFont& lf) {
  int pitch = lf.pitchandfamily & 0x0F;
  int family = lf.pitchandfamily & 0xF0;
  const char* name = "Liberation Sans";
  if (pitch == 1 || family == 0x30) name = "Liberation Mono";
  if (family == 0x10) name = "Liberation Serif";
  QFont f(name);
  f.setWeight(lf.weight >= 600 ? QFont::Bold : QFont::Normal);
  if (lf.height < 0) {
    f.setPixelSize(-lf.height);
  } else if (lf.height > 0) {
    // A positive height is the whole cell: find the largest pixel size whose line fits.
    int size = lf.height;
    f.setPixelSize(size);
    while (size > 1 && QFontMetrics(f).height() > lf.height) f.setPixelSize(--size);
  } else {
    f.setPixelSize(16);
  }
  int handle = NextFont++;
  Fonts[handle] = f;
  return static_cast<TFont>(handle);
}

void TQtPlatform::deletefont(TFont font) {
  if (static_cast<int>(font) >= 16) Fonts.erase(static_cast<int>(font));
}

QString TQtPlatform::findhelpfile(std::string_view file) {
  QString name = QString::fromStdString(std::string(file));
  QStringList folders = {QDir::currentPath(), QCoreApplication::applicationDirPath(),
                         QString(KELVORA_RESOURCES_DIR)};
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;
    QDir dir(folder);
    // Help files are named as a case-blind system named them.
    for (const QString& entry : dir.entryList(QDir::Files))
      if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  }
  return {};
}

int TQtPlatform::helpviewers() const {
  int n = 0;
  for (const Help& h : Helps)
    if (h.viewer) ++n;
  return n;
}

QWidget* TQtPlatform::helpviewer(std::string_view file) const {
  QString name = QString::fromStdString(std::string(file));
  for (const Help& h : Helps)
    if (h.viewer && h.file.compare(name, Qt::CaseInsensitive) == 0) return h.viewer;
  return nullptr;
}

std::vector<std::pair<QString, QWidget*>> TQtPlatform::helpwindows() const {
  std::vector<std::pair<QString, QWidget*>> out;
  for (const Help& h : Helps)
    if (h.viewer) out.emplace_back(h.file, h.viewer.data());
  return out;
}

bool TQtPlatform::winhelp(TWindowsObject* owner, std::string_view file, uint16_t command,
                          uint32_t data) {
  QString name = QString::fromStdString(std::string(file));
  auto same = [&](const Help& h) {
    return h.owner == owner && h.file.compare(name, Qt::CaseInsensitive) == 0;
  };
  Helps.erase(std::remove_if(Helps.begin(), Helps.end(), [](const Help& h) { return !h.viewer; }),
              Helps.end());
  if (command == help_Quit) {
    for (Help& h : Helps)
      if (same(h)) delete h.viewer.data();
    Helps.erase(std::remove_if(Helps.begin(), Helps.end(), same), Helps.end());
    return true;
  }
  if (command != help_Index && command != help_Context) return false;

  QWidget* viewer = nullptr;
  QTextBrowser* browser = nullptr;
  for (Help& h : Helps)
    if (same(h)) viewer = h.viewer;
  if (!viewer) {
    QWidget* parent = nullptr;
    for (const TWindowsObject* o = owner; o && !parent; o = o->Parent) parent = widgetof(o);
    viewer = new QWidget(parent, Qt::Window);
    viewer->setObjectName("helpviewer");
    viewer->resize(560, 480);
    auto* column = new QVBoxLayout(viewer);
    auto* row = new QHBoxLayout;
    auto* contents = new QPushButton("&Contents", viewer);
    auto* back = new QPushButton("&Back", viewer);
    auto* close = new QPushButton("Close", viewer);
    close->setShortcut(Qt::Key_Escape);
    row->addWidget(contents);
    row->addWidget(back);
    row->addStretch(1);
    row->addWidget(close);
    column->addLayout(row);
    browser = new QTextBrowser(viewer);
    browser->setOpenExternalLinks(false);
    column->addWidget(browser, 1);
    QObject::connect(contents, &QPushButton::clicked, browser, [browser] {
      browser->scrollToAnchor("top");
      browser->verticalScrollBar()->setValue(0);
    });
    QObject::connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    QObject::connect(close, &QPushButton::clicked, viewer, &QWidget::close);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    Helps.push_back({owner, name, viewer});
  } else {
    browser = viewer->findChild<QTextBrowser*>();
  }
  QString path = findhelpfile(file);
  bool found = false;
  if (!path.isEmpty()) {
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
      QByteArray bytes = f.readAll();
      browser->setHtml(
          toqt(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
      found = true;
    }
  }
  if (!found) {
    browser->setHtml("<h2>Help</h2><p>Cannot find the help file <b>" + name.toHtmlEscaped() +
                     "</b>.</p><p>Help files belong in the program's folder.</p>");
  }
  viewer->setWindowTitle(
      found ? browser->documentTitle().isEmpty() ? name : browser->documentTitle() : "Help");
  if (found && command == help_Context) browser->scrollToAnchor(QString::number(data));
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return found;
}

TExtent TQtPlatform::screensize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {640, 480};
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
  label->setPixmap(QPixmap::fromImage(image));
  label->setGeometry(x, y, image.width(), image.height());
  label->show();
  label->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  Pictures.push_back(label);
}

void TQtPlatform::invalidatescreenrect(const TRect& r) {
  QRect area(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
  for (auto& picture : Pictures) {
    if (picture && picture->geometry().intersects(area)) {
      delete picture.data();
      picture = nullptr;
    }
  }
  Pictures.erase(std::remove_if(Pictures.begin(), Pictures.end(), [](auto& p) { return !p; }),
                 Pictures.end());
}

TClock& TQtPlatform::clock() {
  return *Clock;
}

int TQtPlatform::messageloop(TApplication& app) {
  if (app.closed) return app.exitcode;
  Quit.reset();
  Looping = true;
  int code = QApplication::exec();
  Looping = false;
  int result = Quit.value_or(code);
  Quit.reset();
  return result;
}

void TQtPlatform::postquit(int exitcode) {
  Quit = exitcode;
  // Outside the loop this would make the next modal run end at once; the loop is not
  // entered at all once the application is closed.
  if (Looping) QCoreApplication::exit(exitcode);
}
