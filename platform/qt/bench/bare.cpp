// A QMainWindow and nothing else: at its first paint it prints the steady clock's reading
// in nanoseconds, as kelvora-startbench does, and ends.
#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {
class Client : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), Qt::white);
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
  window.setWindowTitle("bare");
  window.setCentralWidget(new Client);
  window.show();
  return app.exec();
}
