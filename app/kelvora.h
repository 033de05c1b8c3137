#pragma once
// The program's start and end: the stream registrations, the title picture, the
// application object with its main window, and the message loop.

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "data/random.h"
#include "platform/application.h"
#include "platform/platform.h"

class TMyApplication : public TApplication {
 public:
  // `folder`: where the ion list files are, the folder the program started in.
  TMyApplication(std::string_view AName, std::filesystem::path folder);
  // The main window draws from the generator, so it goes first.
  ~TMyApplication() override;
  void InitMainWindow() override;
  void InitInstance() override;

 protected:
  // The program's one generator, which the main window draws from.
  TRandom& random() { return generator; }

 private:
  std::filesystem::path home;
  TProgramRandom generator;  // the program's one generator, seeded from the clock
};

// Registers the stream types (the collection, the ion, the quiz line) before any file is
// read.
void registertypes();

// Shows the title picture centred on the screen, holds it for three seconds of `clock` and
// gives the picture's screen rectangle in r.
void showtheintro(TRect& r, TClock& clock);

// The main block on the current platform: registrations, title picture, main window, the
// picture erased, start-up warnings, the message loop. Gives the loop's exit code.
// Without `title` (kelvora --no-title) no picture is shown and nothing waits.
int kelvoramain(const std::filesystem::path& folder, bool title = true);
// The same with the title picture held on `introclock` and the application `makeapp`
// gives for the folder: for measuring start-up without the wait.
using TAppMaker = std::function<std::unique_ptr<TMyApplication>(const std::filesystem::path&)>;
int kelvoramain(const std::filesystem::path& folder, TClock& introclock, const TAppMaker& makeapp);
