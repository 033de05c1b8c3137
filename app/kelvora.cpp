/*
 * Brings the program up, runs it and takes it down. Both entry points go through startprogram(),
 * which registers the stream types, may show the title picture, makes and starts the application
 * and then enters the message loop. The picture's rectangle travels from showtheintro() to the
 * repaint that follows the start.
 */
#include "app/kelvora.h"

#include "app/symbolwindow.h"
#include "quiz/quiz.h"

TMyApplication::TMyApplication(std::string_view AName, std::filesystem::path folder)
    : TApplication(AName), home(std::move(folder)) {}

TMyApplication::~TMyApplication() {
  // MainWindow is inherited, so left to itself it would outlive generator and home, which go first
  // as members of the derived class.
  MainWindow.reset();
}

void TMyApplication::InitMainWindow() {
  MainWindow =
      std::make_unique<TSymbolWindow>(nullptr, kelvoratitle, home, defaultfilesystem(), generator);
}

void TMyApplication::InitInstance() {
  TApplication::InitInstance();
  loadaccelerators("Accelerators_1");
}

void registertypes() {
  registerstreamtypes();
}

void showtheintro(TRect& r, TClock& clock) {
  r = {};
  // Without the bitmap r stays all zeros, yet the wait below still runs. A picture 400 wide on a
  // screen 640 wide gets left = 320 - 200 = 120 and right = 520.
  if (auto size = bitmapsize("Bitmap_1")) {
    TExtent screen = screensize();
    int left = screen.width / 2 - size->width / 2;
    int top = screen.height / 2 - size->height / 2;
    showbitmap("Bitmap_1", left, top);
    r = {static_cast<int16_t>(left), static_cast<int16_t>(top),
         static_cast<int16_t>(left + size->width), static_cast<int16_t>(top + size->height)};
  }
  // A key or a click ends it at once.
  introwait(clock, [] { return bitmapdismissed(); });
}

namespace {
// `introclock` null: no title picture.
int startprogram(const std::filesystem::path& folder, TClock* introclock,
                 const TAppMaker& makeapp) {
  registertypes();
  TRect R;
  if (introclock) showtheintro(R, *introclock);
  std::unique_ptr<TMyApplication> MyApp = makeapp(folder);
  MyApp->start();
  if (introclock) invalidatescreenrect(R);
  return MyApp->run();  // the main window reports its load problems first
}
}  // namespace

int kelvoramain(const std::filesystem::path& folder, bool title) {
  return startprogram(folder, title ? &systemclock() : nullptr,
                      [](const std::filesystem::path& home) {
                        return std::make_unique<TMyApplication>(kelvoratitle, home);
                      });
}

int kelvoramain(const std::filesystem::path& folder, TClock& introclock, const TAppMaker& makeapp) {
  return startprogram(folder, &introclock, makeapp);
}
