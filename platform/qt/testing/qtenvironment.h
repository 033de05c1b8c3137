#pragma once
// One Qt backend for a whole test program: QApplication may be made only once in a process,
// so it is made before the first test and ended after the last. No Qt header here, so that
// the program's tests outside platform/qt/ use it too. The user's configuration folder
// (XDG_CONFIG_HOME, where the main window's size and place are kept) is a temporary folder
// of the test program's own, removed at the end.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace qttesting {

// Sets `platform` to make(argc, argv) before the first test, where argv names the test
// program `name`, and resets it after the last. argc and argv outlive the backend, as
// QApplication wants.
template <typename TBackend, typename TMake>
class TQtEnvironment : public ::testing::Environment {
 public:
  TQtEnvironment(std::unique_ptr<TBackend>& platform, std::string name, TMake make)
      : platform(platform), name(std::move(name)), make(std::move(make)) {}
  void SetUp() override {
    std::string folder =
        (std::filesystem::temp_directory_path() / "kelvora-config-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    config = folder;
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    argv[0] = name.data();
    platform = make(argc, argv);
  }
  void TearDown() override {
    platform.reset();
    std::error_code ec;
    std::filesystem::remove_all(config, ec);
  }

 private:
  std::unique_ptr<TBackend>& platform;
  std::string name;
  TMake make;
  std::string config;
  int argc = 1;
  char* argv[2] = {nullptr, nullptr};
};

template <typename TBackend, typename TMake>
const ::testing::Environment* addqtenvironment(std::unique_ptr<TBackend>& platform,
                                               std::string name, TMake make) {
  return ::testing::AddGlobalTestEnvironment(
      new TQtEnvironment<TBackend, TMake>(platform, std::move(name), std::move(make)));
}

}  // namespace qttesting
