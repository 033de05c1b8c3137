// The start-up floor: a QMainWindow with a menu bar of four menus whose client area paints
// a line of text, as the program's main window does at the least. At its first paint it
// prints the steady clock's reading in nanoseconds, as kelvora-startbench does, and ends.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <cstdio>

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
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QApplication::quit);
  }
  bool painted = false;
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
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
