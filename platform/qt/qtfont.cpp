#include "platform/qt/qtfont.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <stdexcept>
#include <utility>

#ifdef __linux__
#include <sched.h>
#endif

#ifdef KELVORA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {
const TQtFonts* Current = nullptr;
constexpr const char* legiblefamily = "B612";

// Whether the legible face is there afterwards.
bool loadfonts() {
  // One list of the families: each hasFamily() would ask fontconfig and list them anew.
  const QStringList known = QFontDatabase::families();
  const auto has = [&known](const char* family) {
    return known.contains(QString::fromLatin1(family), Qt::CaseInsensitive);
  };
  bool legible = has(legiblefamily);
  if (!legible) {
    QDir dir("/usr/share/fonts/opentype/b612");
    for (const char* name : {"B612-Regular.otf", "B612-Bold.otf"})
      if (dir.exists(name) && QFontDatabase::addApplicationFont(dir.filePath(name)) >= 0)
        legible = true;
  }
  // Where the system already knows both families (fontconfig finds the same packaged files),
  // loading them again costs start-up time and changes nothing.
  if (has("Liberation Mono") && has("Liberation Sans")) return legible;
  const char* folders[] = {"/usr/share/fonts/truetype/liberation2",
                           "/usr/share/fonts/truetype/liberation"};
  for (const char* folder : folders) {
    QDir dir(folder);
    if (!dir.exists()) continue;
    for (const char* name : {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf",
                             "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"})
      if (dir.exists(name)) QFontDatabase::addApplicationFont(dir.filePath(name));
    break;
  }
  return legible;
}

QFont pixelfont(const char* family, int pixels, bool bold = false) {
  QFont f(family);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}
}  // namespace

TFontWarming::TFontWarming(std::function<void()> work)
    : Done(std::make_shared<std::atomic<bool>>(false)) {
#ifdef __linux__
  const int maker = sched_getcpu();
#else
  const int maker = -1;  // elsewhere the system places the thread as it will
#endif
  Thread = std::jthread([work = std::move(work), done = Done, maker] {
#ifdef __linux__
    cpu_set_t allowed;
    if (maker >= 0 && sched_getaffinity(0, sizeof allowed, &allowed) == 0 &&
        CPU_COUNT(&allowed) > 1 && CPU_ISSET(maker, &allowed)) {
      CPU_CLR(maker, &allowed);
      sched_setaffinity(0, sizeof allowed, &allowed);
    }
#else
    (void)maker;
#endif
    work();
    done->store(true);
    done->notify_all();
  });
}

void TFontWarming::wait() const {
  if (Done) Done->wait(false);
}

TFontWarming warmfonts() {
#ifdef KELVORA_FONTCONFIG
  // Reading the configuration's files and font caches is most of the fonts' start-up, and
  // fontconfig may be asked from any thread: Qt's first request then finds it done.
  return TFontWarming([] { FcInit(); });
#else
  return {};
#endif
}

TQtFonts::TQtFonts(TFontWarming warming) : Warming(std::move(warming)) {
  Fonts[static_cast<int>(TFont::defaultfont)] = pixelfont("Liberation Sans", 16, true);
  Fonts[static_cast<int>(TFont::ansifixed)] = pixelfont("Liberation Mono", 13);
  Previous = Current;
  Current = this;
}

TQtFonts::~TQtFonts() {
  if (Current == this) Current = Previous;
}

void TQtFonts::ready() const {
  if (Loaded) return;
  Warming.wait();
  Loaded = true;
  Legible = loadfonts();
}

QFont TQtFonts::font(TFont f) const {
  ready();
  auto it = Fonts.find(static_cast<int>(f));
  return it == Fonts.end() ? Fonts.at(0) : it->second;
}

TFont TQtFonts::create(const TLogFont& lf) {
  ready();
  int pitch = lf.pitchandfamily & 0x0F;
  int family = lf.pitchandfamily & 0xF0;
  const char* name = "Liberation Sans";
  // The bold Swiss face (the practice window's large one) draws formulas a student must read
  // apart: in Liberation Sans capital I and small l are one bar ("AlI3" reads "All3"). B612
  // Bold (fonts-b612) gives l its tail and 0 a narrower oval than O. (Its regular weight is
  // not asked for by name: fontconfig gives B612 Mono for it.)
  if (family == 0x20 && lf.weight >= 600 && Legible)
    name = legiblefamily;
  if (pitch == 1 || family == 0x30) name = "Liberation Mono";
  if (family == 0x10) name = "Liberation Serif";
  QFont f(name);
  f.setWeight(lf.weight >= 600 ? QFont::Bold : QFont::Normal);
  if (lf.height < 0) {
    f.setPixelSize(-lf.height);
  } else if (lf.height > 0) {
    // A positive height is the whole cell: find the largest pixel size whose line fits.
    // A line grows in step with the size, so one measurement gives the size to start from,
    // and each size tried costs the loading of a font.
    auto lineat = [&](int size) {
      f.setPixelSize(size);
      return QFontMetrics(f).height();
    };
    int size = lf.height;
    const int full = lineat(size);
    if (full > lf.height) {
      size = std::max(1, lf.height * lf.height / full);
      while (size < lf.height && lineat(size + 1) <= lf.height) ++size;
      while (size > 1 && lineat(size) > lf.height) --size;
    }
    f.setPixelSize(size);
  } else {
    f.setPixelSize(16);
  }
  int handle = NextFont++;
  Fonts[handle] = f;
  return static_cast<TFont>(handle);
}

void TQtFonts::remove(TFont font) {
  if (static_cast<int>(font) >= 16) Fonts.erase(static_cast<int>(font));
}

QFont qtfont(TFont f) {
  if (!Current) throw std::logic_error("no Qt font table");
  return Current->font(f);
}

QFont dialogfont(bool ready) {
  if (ready && Current) Current->ready();
  QFont f("Liberation Sans");
  f.setPixelSize(13);
  return f;
}

TDialogUnits dialogunits(const QFont& font) {
  QFontMetrics metrics(font);
  const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  int average = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
  return {average, metrics.height()};
}
