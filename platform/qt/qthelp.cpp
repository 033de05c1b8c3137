// The help viewer: winhelp's files, each shown in one window of its own whichever window asks.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "data/catalogue.h"
#include "platform/qt/qtbackend.h"
#include "platform/qt/qtplatform.h"
#include "platform/qt/qttext.h"

namespace {
// Where help files may be, besides the current folder: beside the program, where an
// installed program's data is (bin/../share/kelvora), and, for a program run from a build
// tree, that tree's resources folder (the nearest folder above the program that holds a
// CMakeCache.txt).
QStringList helpfolders() {
  const QString exe = QCoreApplication::applicationDirPath();
  QStringList folders = {QDir::currentPath(), exe, QDir(exe).filePath("../share/kelvora")};
  QDir up(exe);
  for (int level = 0; level < 4 && !up.isRoot(); ++level, up.cdUp()) {
    if (up.exists("CMakeCache.txt")) {
      folders << up.filePath("resources");
      break;
    }
  }
  return folders;
}
}  // namespace

namespace {
std::string& helplanguage() {
  static std::string code;
  return code;
}

// The entry of `dir` named `name` as a case-blind system named it, or empty.
QString entrynamed(const QDir& dir, const QString& name) {
  for (const QString& entry : dir.entryList(QDir::Files))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  return {};
}
}  // namespace

void sethelplanguage(std::string_view code) {
  // A code is a folder's name: one made of anything but letters, digits, '_' and '-'
  // (a path, "..") could lead outside the help folders, and is taken as English.
  bool plain = std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-';
  });
  helplanguage() = plain ? std::string(code) : std::string();
}

QString TQtPlatform::findhelpfile(std::string_view file) {
  QString name = QString::fromStdString(std::string(file));
  const QStringList folders = helpfolders();
  // The translation in any folder before the English file in any, so that an English copy
  // in the current folder does not hide the installed translation.
  const QString language = QString::fromStdString(helplanguage());
  if (!language.isEmpty()) {
    for (const QString& folder : folders) {
      QDir dir(folder);
      if (folder.isEmpty() || !dir.cd(language)) continue;
      if (QString path = entrynamed(dir, name); !path.isEmpty()) return path;
    }
  }
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;
    if (QString path = entrynamed(QDir(folder), name); !path.isEmpty()) return path;
  }
  return {};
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

namespace {
// The frame a window manager puts around a window, allowed for before it is known.
constexpr int framemargin = 32;
}  // namespace

// Beside the window that asked (centred on it), and wholly on that window's screen.
void TQtPlatform::placeviewer(QWidget* viewer, const TWindowsObject* owner) const {
  QWidget* near = nullptr;
  for (const TWindowsObject* o = owner; o && !near; o = o->Parent) near = widgetof(o);
  QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
  QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  room.adjust(0, framemargin, 0, 0);  // the title bar above the client area
  QSize size(std::min(560, room.width() - framemargin), std::min(480, room.height() - framemargin));
  QRect place(QPoint(0, 0), size.expandedTo(QSize(200, 150)).boundedTo(room.size()));
  place.moveCenter(near && near->isVisible() ? near->frameGeometry().center() : room.center());
  place.moveLeft(std::clamp(place.left(), room.left(), room.right() + 1 - place.width()));
  place.moveTop(std::clamp(place.top(), room.top(), room.bottom() + 1 - place.height()));
  viewer->setGeometry(place);
}

bool TQtPlatform::winhelp(TWindowsObject* owner, std::string_view file, uint16_t command,
                          uint32_t data) {
  QString name = QString::fromStdString(std::string(file));
  // One viewer per file, whichever window asked: a second request brings it forward.
  auto same = [&](const Help& h) { return h.file.compare(name, Qt::CaseInsensitive) == 0; };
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
    // A window of its own, as the help system's was: no program window or dialog blocks it,
    // so help can be read while a dialog asks something.
    viewer = new QWidget(nullptr, Qt::Window);
    viewer->setObjectName("helpviewer");
    placeviewer(viewer, owner);
    auto* column = new QVBoxLayout(viewer);
    auto* row = new QHBoxLayout;
    auto* contents = new QPushButton(QString::fromStdString(ktr("platform", "&Contents")), viewer);
    auto* back = new QPushButton(QString::fromStdString(ktr("platform", "&Back")), viewer);
    auto* close = new QPushButton(QString::fromStdString(ktr("platform", "Close")), viewer);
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
    Helps.push_back({name, viewer});
  } else {
    browser = viewer->findChild<QTextBrowser*>();
  }
  const QString helptitle = QString::fromStdString(ktr("platform", "Help"));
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
    // The translations are the program's own, so their markup stands; the name is escaped.
    browser->setHtml(
        "<h2>" + helptitle.toHtmlEscaped() + "</h2><p>" +
        QString::fromStdString(ktr("platform", "Cannot find the help file <b>%1</b>."))
            .arg(name.toHtmlEscaped()) +
        "</p><p>" +
        QString::fromStdString(ktr("platform", "Help files belong in the program's folder."))
            .toHtmlEscaped() +
        "</p>");
  }
  viewer->setWindowTitle(
      found ? browser->documentTitle().isEmpty() ? name : browser->documentTitle() : helptitle);
  if (found && command == help_Context) browser->scrollToAnchor(QString::number(data));
  if (viewer->isMinimized())
    viewer->showNormal();
  else
    viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return found;
}
