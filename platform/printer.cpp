/*
 * Sends a printout's bytes to the file or device that stands for LPT1 and words failures for the
 * user. sendtoprinter opens through the current platform, whose default opendevice leads to
 * openfiledevice and a TFileDevice; it then writes, closes and reports. The device remembers its
 * first failure, so the result of close() covers the whole printout and has to be checked before
 * the printout counts as done.
 */
#include "platform/printer.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/filesystem.h"
#include "platform/platform.h"

namespace {
bool islpt1(std::string_view device) {
  if (device.size() != 4) return false;
  // The length was checked first, so four characters are there to index. toupper needs the
  // unsigned char cast, since a negative char is outside its domain.
  for (std::size_t i = 0; i < 4; ++i)
    if (std::toupper(static_cast<unsigned char>(device[i])) != "LPT1"[i]) return false;
  return true;
}

// What a device's failure means to the teacher, in the words of the system or, where the
// device never waits, in ours.
std::string devicefault(int err) {
  // ENXIO is what a non-blocking open for writing gives on a FIFO that no process has open for
  // reading.
  if (err == ENXIO) return "nothing is reading from it";
  if (err == ETIMEDOUT)
    return "it took nothing for " + std::to_string(devicepatience / 1000) + " seconds";
  return std::strerror(err);
}

// Owns the open file. A null `file` means closed, and a non-empty `problem` means failed; once
// set, `problem` is never replaced or cleared, so error() names the first cause and not a later
// consequence.
class TFileDevice : public TDeviceFile {
 public:
  TFileDevice(std::unique_ptr<TFile> f, std::string path)
      : file(std::move(f)), path(std::move(path)) {}
  bool write(std::string_view bytes) override {
    if (!file) {
      // A write after a clean close is itself recorded as a failure, so a further close() then
      // returns false.
      if (problem.empty()) problem = "The printer LPT1 (" + path + ") is closed";
      return false;
    }
    // After a failure nothing more is sent, which keeps later bytes from following a gap.
    if (!problem.empty()) return false;
    int err = 0;
    file->write(bytes.data(), bytes.size(), err);
    if (err) {
      problem = "Could not write to the printer LPT1 (" + path + "): " + devicefault(err);
      return false;
    }
    return true;
  }
  bool close() override {
    // Closing again touches no file and repeats the outcome so far.
    if (!file) return problem.empty();
    const int err = file->close(false);
    file.reset();
    // An error at closing can be the first sign that bytes were lost, so it counts as a failure
    // too, unless a write error is already recorded.
    if (err && problem.empty())
      problem = "Could not finish the printout on LPT1 (" + path + "): " + devicefault(err);
    return problem.empty();
  }
  std::string error() const override { return problem; }

 private:
  std::unique_ptr<TFile> file;
  std::string path;
  std::string problem;
};
}  // namespace

// The platform's default device: the file at devicepath().
std::unique_ptr<TDeviceFile> TPlatform::opendevice(std::string_view device, std::string_view,
                                                   std::string& error) {
  // The document name is dropped here, because a plain file has no print job to carry it.
  return openfiledevice(device, filesystem(), error);
}

std::unique_ptr<TDeviceFile> opendevice(std::string_view device, std::string& error) {
  return TPlatform::current().opendevice(device, "", error);
}

std::unique_ptr<TDeviceFile> opendevice(std::string_view device, std::string_view document,
                                        std::string& error) {
  return TPlatform::current().opendevice(device, document, error);
}

std::string devicepath(std::string_view device) {
  if (!islpt1(device)) return "";
  const char* setting = std::getenv("KELVORA_LPT1");
  // A variable that is set but empty is treated as unset.
  if (setting && *setting) return setting;
  return "LPT1.PRN";
}

std::unique_ptr<TDeviceFile> openfiledevice(std::string_view device, TFileSystem& files,
                                            std::string& error) {
  std::string path = devicepath(device);
  // An empty path means the device name was not LPT1, since devicepath gives a non-empty path for
  // that name.
  if (path.empty()) {
    error = "There is no printer device " + std::string(device);
    return nullptr;
  }
  int err = 0;
  auto file = files.opendevice(path, err);
  if (!file) {
    error = "Could not open the printer LPT1 (" + path + "): " + devicefault(err);
    return nullptr;
  }
  // Clears text left from an earlier call, so a caller may reuse the same string.
  error.clear();
  return std::make_unique<TFileDevice>(std::move(file), path);
}

bool sendtoprinter(TWindowsObject* owner, std::string_view bytes, std::string_view what,
                   std::string_view document) {
  std::string error;
  auto printfile = opendevice("LPT1", document, error);
  if (printfile) {
    // The result can be ignored, because close() returns false after a failed write as well.
    printfile->write(bytes);
    if (printfile->close()) return true;
    error = printfile->error();
    if (error.empty()) return false;  // ended by the user, who needs no message
  }
  // Reached with the reason from either a failed open or a failed close. The full stop is added
  // here, so error texts are worded without one.
  messagebox(owner, std::string(what) + "\n\n" + error + ".", "Warning",
             mb_ok | mb_iconexclamation);
  return false;
}
