#pragma once
// The Qt backend with the counters its tests read: beeps, printouts kept as PDFs and the
// help viewers open.

#include <QString>
#include <vector>

#include "data/filesystem.h"
#include "platform/qt/qtbackend.h"

class TTestQtPlatform : public TQtPlatform {
 public:
  TTestQtPlatform(int& argc, char** argv) : TQtPlatform(argc, argv, defaultfilesystem()) {}
  static TTestQtPlatform& qt() { return static_cast<TTestQtPlatform&>(current()); }

  int beeps = 0;
  std::vector<QString> pdfprintouts;
  int helpviewers() const { return static_cast<int>(helpwindows().size()); }

  void beeped() override { ++beeps; }
  void printedpdf(const QString& path) override { pdfprintouts.push_back(path); }
};
