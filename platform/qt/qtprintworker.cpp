#include "platform/qt/qtprintworker.h"

#include <QString>
#include <algorithm>
#include <mutex>
#include <string>
#include <thread>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "platform/printer.h"
#include "platform/qt/qtprogress.h"

namespace {
// How often the waiting window's thread looks at the work.
constexpr std::chrono::milliseconds lookevery(5);
// A piece small enough that a device taking a few bytes at a time shows its progress and
// a Cancel is heard soon after the piece is taken.
constexpr std::size_t piece = 4096;
}  // namespace

bool runbounded(std::function<void(const std::atomic<bool>& abandoned)> work,
                std::chrono::milliseconds patience, TPrintProgress& progress) {
  struct TShared {
    std::mutex lock;
    bool done = false;
    std::atomic<bool> abandoned{false};
  };
  auto shared = std::make_shared<TShared>();
  // Detached: a print system that never answers keeps its thread until the program ends.
  std::thread([shared, work = std::move(work)] {
    work(shared->abandoned);
    std::lock_guard<std::mutex> hold(shared->lock);
    shared->done = true;
  }).detach();
  const auto until = std::chrono::steady_clock::now() + patience;
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(shared->lock);
      if (shared->done) return true;
    }
    if (progress.cancelled() || std::chrono::steady_clock::now() >= until) break;
    progress.keepalive();
    std::this_thread::sleep_for(lookevery);
  }
  shared->abandoned = true;
  return false;
}

TStatus writeoffthread(std::shared_ptr<TDeviceFile> device, std::string_view bytes,
                       const QString& where, TPrintProgress& progress) {
  struct TShared {
    std::mutex lock;
    std::size_t taken = 0;
    bool done = false;
    TStatus result;
    std::atomic<bool> abandoned{false};
  };
  auto shared = std::make_shared<TShared>();
  const std::size_t total = bytes.size();
  std::thread([shared, device = std::move(device), bytes = std::string(bytes)] {
    TStatus result;
    std::size_t at = 0;
    while (at < bytes.size() && result && !shared->abandoned) {
      const std::size_t n = std::min(piece, bytes.size() - at);
      result = device->write(std::string_view(bytes).substr(at, n));
      if (result) at += n;
      std::lock_guard<std::mutex> hold(shared->lock);
      shared->taken = at;
    }
    std::lock_guard<std::mutex> hold(shared->lock);
    shared->result = result;
    shared->done = true;
  }).detach();
  for (;;) {
    std::size_t taken;
    {
      std::lock_guard<std::mutex> hold(shared->lock);
      if (shared->done) return shared->result;
      taken = shared->taken;
    }
    if (!progress.sent(where, static_cast<qint64>(taken), static_cast<qint64>(total))) break;
    std::this_thread::sleep_for(lookevery);
  }
  shared->abandoned = true;
  return TStatus::failure(ansitext(ktr("platform", "The printout was cancelled")), eprintended);
}
