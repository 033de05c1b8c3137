// The start-up floor: a QMainWindow with a menu bar of four menus whose client area paints
// a line of text, as the program's main window does at the least. When its first frame has
// reached the display server it prints the steady clock's reading in nanoseconds, as
// kelvora-startbench does, and ends.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "firstframe.h"

namespace {
class Client : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(QFont("Liberation Mono"));
    painter.drawText(8, 20, "Cations:             Anions:");
    if (painted) return;
    painted = true;
    afterframe([] {
      auto now = std::chrono::steady_clock::now().time_since_epoch();
      std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
      std::fflush(stdout);
      QTimer::singleShot(0, qApp, &QApplication::quit);
    });
  }
  bool painted = false;
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  watchframes();
  QMainWindow window;
  window.setWindowTitle("floor");
  for (const char* name : {"&List", "&Quiz", "&Practice", "&Help"}) {
    QMenu* menu = window.menuBar()->addMenu(name);
    menu->addAction("&First");
    menu->addAction("&Second");
  }
  window.setCentralWidget(new Client);
  window.show();
  return app.exec();
}
