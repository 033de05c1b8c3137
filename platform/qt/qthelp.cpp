// The help viewer: winhelp's files shown in a window of their own per owner and file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/qtbackend.h"
#include "platform/qt/qttext.h"

#ifndef KELVORA_RESOURCES_DIR
#define KELVORA_RESOURCES_DIR ""
#endif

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
