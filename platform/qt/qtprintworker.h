#pragma once
// Work a printout hands to a thread of its own, so that a print system or a device that
// does not answer never freezes the windows: the window's thread waits with its events
// running and the progress dialog up, and may give the work up.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include "data/status.h"

class QString;
class TDeviceFile;
class TPrintProgress;

// How long the print system may take to answer: finding the printers, taking a job.
inline constexpr std::chrono::milliseconds answerpatience(5000);

// Runs `work` on a thread of its own and waits for it at most `patience`, the windows kept
// alive by `progress` meanwhile. False when it did not end in time or the teacher cancelled:
// the work then goes on alone and sees `abandoned` set. `work` may touch only what it owns.
bool runbounded(std::function<void(const std::atomic<bool>& abandoned)> work,
                std::chrono::milliseconds patience, TPrintProgress& progress);

// Sends `bytes` to `device` (named `where` to the teacher) from a thread of its own, a piece
// at a time, while `progress` shows how much it took. There is no bound of its own: the
// device's write fails once it takes nothing for a while (TFileSystem::opendevice). Cancel
// gives printended(); the thread then stops after the piece it is sending, and the device
// is closed once neither side holds it.
TStatus writeoffthread(std::shared_ptr<TDeviceFile> device, std::string_view bytes,
                       const QString& where, TPrintProgress& progress);
