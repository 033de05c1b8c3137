#include <filesystem>
#include <system_error>

#include "app/kelvora.h"
#include "platform/qt/qtplatform.h"

int main(int, char** argv) {
  // The program takes no arguments; none reach the toolkit either (it would act on some).
  int argc = 1;
  char* args[] = {argv[0], nullptr};
  auto platform = makeqtplatform(argc, args);
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::current_path(ec);
  if (ec) folder = ".";
  kelvoramain(folder);
  return 0;
}
