// One printout as the program makes it with no print system: the bytes of FILE through the
// emulated printer into a PDF in DIR/Printouts. Prints one line: the seconds from the first
// byte to the closed file, the PDF's size in bytes, and the peak memory (kB) of the idle
// program and after the printout.
//   kelvora-printbench FILE DIR
#include <QDateTime>
#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "data/filesystem.h"
#include "platform/escp.h"
#include "platform/qt/qtplatform.h"
#include "platform/qt/qtpdffile.h"

namespace {
long peakkb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE DIR\n", argv[0]);
    return 2;
  }
  int qtargc = 1;
  char* qtargv[] = {argv[0], nullptr};
  auto platform = makeqtplatform(qtargc, qtargv, defaultfilesystem());
  std::ifstream in(argv[1], std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  const long idle = peakkb();
  const auto start = std::chrono::steady_clock::now();
  QString error;
  const QString path = pdfpages(escppages(bytes), "Bench", QString::fromLocal8Bit(argv[2]),
                                QDateTime(QDate(2000, 1, 1), QTime(12, 0)), error);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (path.isEmpty()) {
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return 1;
  }
  std::printf("%.4f %lld %ld %ld\n", took.count(), static_cast<long long>(QFileInfo(path).size()),
              idle, peakkb());
  return 0;
}
