#include <filesystem>
#include <system_error>

#include "app/kelvora.h"
#include "platform/qt/qtplatform.h"

int main(int argc, char** argv) {
  auto platform = makeqtplatform(argc, argv);
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::current_path(ec);
  if (ec) folder = ".";
  kelvoramain(folder);
  return 0;
}
