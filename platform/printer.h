#pragma once
// The printer device "LPT1", opened for writing per printout.
//
// KELVORA_LPT1 names the device or file that receives the bytes (created or emptied per
// printout). Without it the backend decides: the Qt one prints on its emulated ESC/P
// printer (platform/qt/qtprinter.h); the file device writes LPT1.PRN in the working folder.

#include <memory>
#include <string>
#include <string_view>

class TFileSystem;
class TWindowsObject;

class TDeviceFile {
 public:
  virtual ~TDeviceFile() = default;
  // Sends the bytes exactly as given: no conversion, no line-end translation. False when
  // the device failed (now or before); error() then says how.
  virtual bool write(std::string_view bytes) = 0;
  // Flushes and closes. False when anything failed since the device was opened, or when
  // the user ended the printout there (error() is then "": the user knows already).
  virtual bool close() = 0;
  virtual std::string error() const = 0;  // names the device's file; "" while all is well
};

// Opens `device` ("LPT1") for writing through the current platform. Null when it cannot be
// opened; `error` then says why, naming the file. `document` names the printout ("Quiz")
// where the device is a print system's job.
std::unique_ptr<TDeviceFile> opendevice(std::string_view device, std::string& error);
std::unique_ptr<TDeviceFile> opendevice(std::string_view device, std::string_view document,
                                        std::string& error);

// Where the bytes of `device` go on this machine: KELVORA_LPT1 if set, else LPT1.PRN in the
// working folder. Only "LPT1" (any case) is known; other names give "".
std::string devicepath(std::string_view device);

// The real device: the file at devicepath(), opened through `files` so that it never
// blocks: a FIFO with no reader, a device that takes nothing (TFileSystem::opendevice).
std::unique_ptr<TDeviceFile> openfiledevice(std::string_view device, TFileSystem& files,
                                            std::string& error);

// The line-printer convention after the prompt: opens LPT1, sends `bytes`, closes. A
// failure is reported to `owner` in a "Warning" message box that starts with `what`.
// `document` names the printout ("Ion lists", "Quiz", "Practice results") for a print
// system that keeps jobs by name. True when every byte went out.
bool sendtoprinter(TWindowsObject* owner, std::string_view bytes, std::string_view what,
                   std::string_view document);
