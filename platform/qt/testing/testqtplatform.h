#pragma once
// The Qt backend with the counters its tests read: beeps, printouts kept as PDFs and the
// help viewers open. It watches the backend it is through the backend's one seam for
// tests, so that the program's backend carries no counter.

#include <QString>
#include <vector>

#include "data/filesystem.h"
#include "platform/qt/qtbackend.h"

class TTestQtPlatform : public TQtPlatform, private TQtPlatform::TWatcher {
 public:
  TTestQtPlatform(int& argc, char** argv) : TQtPlatform(argc, argv, defaultfilesystem()) {
    watcher = this;
  }
  ~TTestQtPlatform() { watcher = nullptr; }
  static TTestQtPlatform& qt() { return static_cast<TTestQtPlatform&>(current()); }

  int beeps = 0;
  std::vector<QString> pdfprintouts;
  int helpviewers() const { return static_cast<int>(helpwindows().size()); }

 private:
  void beeped() override { ++beeps; }
  void keptpdf(const QString& path) override { pdfprintouts.push_back(path); }
};
