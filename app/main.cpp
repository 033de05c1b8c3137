#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/kelvora.h"
#include "data/filesystem.h"
#include "platform/qt/qtplatform.h"

int main(int argc, char** argv) {
  // One option of our own; nothing reaches the toolkit (it would act on some arguments).
  bool title = true;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--no-title") {
      title = false;
    } else {
      std::fprintf(stderr, "kelvora: unknown option %s (the one option is --no-title)\n", argv[i]);
      return 2;
    }
  }
  int qtargc = 1;
  char* args[] = {argv[0], nullptr};
  auto platform = makeqtplatform(qtargc, args, defaultfilesystem());
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::current_path(ec);
  if (ec) folder = ".";
  kelvoramain(folder, title);
  return 0;
}
