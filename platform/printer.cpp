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
  for (std::size_t i = 0; i < 4; ++i)
    if (std::toupper(static_cast<unsigned char>(device[i])) != "LPT1"[i]) return false;
  return true;
}

// What a device's failure means to the teacher, in the words of the system or, where the
// device never waits, in ours.
std::string devicefault(int err) {
  if (err == ENXIO || err == EPIPE) return "nothing is reading from it";
  if (err == ETIMEDOUT)
    return "it took nothing for " + std::to_string(devicepatience / 1000) + " seconds";
  return std::strerror(err);
}

class TFileDevice : public TDeviceFile {
 public:
  TFileDevice(std::unique_ptr<TFile> f, std::string path)
      : file(std::move(f)), path(std::move(path)) {}
  TStatus write(std::string_view bytes) override {
    if (!file && problem) problem = failed("The printer LPT1 (" + path + ") is closed", EBADF);
    if (!problem) return problem;
    int err = 0;
    file->write(bytes.data(), bytes.size(), err);
    if (err)
      problem = failed("Could not write to the printer LPT1 (" + path + "): " + devicefault(err),
                       err);
    return problem;
  }
  TStatus close() override {
    if (!file) return problem;
    const int err = file->close(false);
    file.reset();
    if (err && problem)
      problem = failed(
          "Could not finish the printout on LPT1 (" + path + "): " + devicefault(err), err);
    return problem;
  }

 private:
  TStatus failed(std::string message, int err) const {
    return TStatus::failure(std::move(message), err, path);
  }
  std::unique_ptr<TFile> file;
  std::string path;
  TStatus problem;
};
}  // namespace

bool TPrintBoxes::ask(std::string_view question) {
  return messagebox(Owner, question, "Warning", mb_yesno | mb_iconexclamation) == id_yes;
}

void TPrintBoxes::tell(std::string_view notice) {
  messagebox(Owner, notice, "Information", mb_ok);
}

// The platform's default device: the file at devicepath().
TOpenedDevice TPlatform::opendevice(std::string_view device, std::string_view, TPrintTalk&) {
  return openfiledevice(device, filesystem());
}

TOpenedDevice opendevice(std::string_view device, std::string_view document, TPrintTalk& talk) {
  return TPlatform::current().opendevice(device, document, talk);
}

std::string devicepath(std::string_view device) {
  if (!islpt1(device)) return "";
  const char* setting = std::getenv("KELVORA_LPT1");
  if (setting && *setting) return setting;
  return "LPT1.PRN";
}

TOpenedDevice openfiledevice(std::string_view device, TFileSystem& files) {
  std::string path = devicepath(device);
  if (path.empty())
    return {nullptr, TStatus::failure("There is no printer device " + std::string(device))};
  int err = 0;
  auto file = files.opendevice(path, err);
  if (!file)
    return {nullptr, TStatus::failure(
                         "Could not open the printer LPT1 (" + path + "): " + devicefault(err),
                         err, path)};
  return {std::make_unique<TFileDevice>(std::move(file), path), TStatus::success()};
}

TStatus sendtoprinter(std::string_view bytes, std::string_view document, TPrintTalk& talk) {
  TOpenedDevice lpt = opendevice("LPT1", document, talk);
  if (!lpt.device) return lpt.status;
  // A write that failed fails the close too, with the first failure.
  (void)lpt.device->write(bytes);
  return lpt.device->close();
}

std::string printfailure(std::string_view what, const TStatus& failed) {
  return std::string(what) + "\n\n" + failed.message() + ".";
}
