/*
 * Sends a printout to LPT1 as raw bytes and turns each failure on the way into a sentence.
 * sendtoprinter() asks for a preview first when the platform previews, then opens the device
 * through the current TPlatform, writes the sections in order and closes it. A platform that keeps
 * the default opendevice() ends in openfiledevice(), whose TFileDevice remembers its first
 * failure. That is why the status of single writes can be ignored and the result taken from
 * close().
 */
#include "platform/printer.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/filesystem.h"
#include "platform/platform.h"

namespace {
// The length is checked first, so "LPT1:" with its colon is refused and the loop stays inside the
// name.
bool islpt1(std::string_view device) {
  if (device.size() != 4) return false;
  // toupper() is undefined for negative values other than EOF, so a Windows-1252 letter above 127
  // must become unsigned before the call.
  for (std::size_t i = 0; i < 4; ++i)
    if (std::toupper(static_cast<unsigned char>(device[i])) != "LPT1"[i]) return false;
  return true;
}

enum class TDeviceStep { open, write, finish };

// A device's failure as a sentence, one for each step and each kind of fault: in the words
// of the system or, where the device never waits, in ours.
std::string devicefailure(TDeviceStep step, const std::string& path, int err) {
  const int seconds = devicepatience / 1000;
  const std::string cause = systemtext(std::strerror(err));
  // ENXIO is what opening a FIFO without a reader gives, EPIPE what writing gives once the reader
  // has gone; both get the same wording. These cases and the timeout leave %2 unused, so the
  // system's own text shows only for other errors.
  const bool unread = err == ENXIO || err == EPIPE, silent = err == ETIMEDOUT;
  std::string text;
  switch (step) {
    case TDeviceStep::open:
      text = unread   ? ktr("platform",
                            "Could not open the printer LPT1 (%1): nothing is reading "
                              "from it")
             : silent ? ktr("platform",
                            "Could not open the printer LPT1 (%1): it took nothing "
                            "for %n seconds",
                            nullptr, seconds)
                      : ktr("platform", "Could not open the printer LPT1 (%1): %2");
      break;
    case TDeviceStep::write:
      text = unread   ? ktr("platform",
                            "Could not write to the printer LPT1 (%1): nothing is "
                              "reading from it")
             : silent ? ktr("platform",
                            "Could not write to the printer LPT1 (%1): it took "
                            "nothing for %n seconds",
                            nullptr, seconds)
                      : ktr("platform", "Could not write to the printer LPT1 (%1): %2");
      break;
    case TDeviceStep::finish:
      text = unread   ? ktr("platform",
                            "Could not finish the printout on LPT1 (%1): nothing is "
                              "reading from it")
             : silent ? ktr("platform",
                            "Could not finish the printout on LPT1 (%1): it took "
                            "nothing for %n seconds",
                            nullptr, seconds)
                      : ktr("platform", "Could not finish the printout on LPT1 (%1): %2");
      break;
  }
  return fill(ansitext(text), {path, cause});
}

class TFileDevice : public TDeviceFile {
 public:
  TFileDevice(std::unique_ptr<TFile> f, std::string path)
      : file(std::move(f)), path(std::move(path)) {}
  TStatus write(std::string_view bytes) override {
    // A write after close() fails with EBADF, but an earlier failure stays the one reported.
    // Either way the next test returns before the null file is used.
    if (!file && problem)
      problem = failed(fill(ansitext(ktr("platform", "The printer LPT1 (%1) is closed")), {path}),
                       EBADF);
    if (!problem) return problem;
    int err = 0;
    file->write(bytes.data(), bytes.size(), err);
    if (err) problem = failed(devicefailure(TDeviceStep::write, path, err), err);
    return problem;
  }
  // A second close() only repeats the remembered status. An error while closing counts only if
  // nothing failed before: after a full disk in write(), the sentence is still the one about
  // writing.
  TStatus close() override {
    if (!file) return problem;
    const int err = file->close(false);
    file.reset();
    if (err && problem) problem = failed(devicefailure(TDeviceStep::finish, path, err), err);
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
  // A variable set to nothing counts as unset. The path is therefore empty only for a name other
  // than LPT1, which openfiledevice() relies on.
  if (setting && *setting) return setting;
  return "LPT1.PRN";
}

TOpenedDevice openfiledevice(std::string_view device, TFileSystem& files) {
  std::string path = devicepath(device);
  if (path.empty())
    return {nullptr, TStatus::failure(fill(
                         ansitext(ktr("platform", "There is no printer device %1")), {device}))};
  int err = 0;
  auto file = files.opendevice(path, err);
  if (!file)
    return {nullptr, TStatus::failure(devicefailure(TDeviceStep::open, path, err), err, path)};
  return {std::make_unique<TFileDevice>(std::move(file), path), TStatus::success()};
}

TStatus sendtoprinter(std::string_view bytes, std::string_view document, TPrintTalk& talk) {
  // The single section has no name, so no startpart() is sent for it.
  return sendtoprinter(std::vector<TPrintSection>{{"", std::string(bytes)}}, document, talk);
}

TStatus sendtoprinter(const std::vector<TPrintSection>& sections, std::string_view document,
                      TPrintTalk& talk) {
  TPlatform& platform = TPlatform::current();
  // The preview comes before the device is opened, because opening creates or empties the file.
  // Its refusal carries eprintended, so printended() holds for it and a caller can stay silent.
  if (platform.previewing() &&
      !platform.previewprintout(escpdocument(sections, document), document))
    return TStatus::failure(
        ansitext(ktr("platform", "The printout was cancelled in its preview")), eprintended);
  TOpenedDevice lpt = opendevice("LPT1", document, talk);
  if (!lpt.device) return lpt.status;
  // A write that failed fails the close too, with the first failure.
  for (const TPrintSection& section : sections) {
    if (!section.name.empty()) (void)lpt.device->startpart(section.name);
    (void)lpt.device->write(section.bytes);
  }
  return lpt.device->close();
}

bool TPlatform::printsetup(TWindowsObject*) {
  return false;
}

// Agrees without showing anything, so that sendtoprinter() goes on to the device.
bool TPlatform::previewprintout(const TPrintedDocument&, std::string_view) {
  return true;
}

bool printsetup(TWindowsObject* owner) {
  return TPlatform::current().printsetup(owner);
}

bool previewprintouts() {
  return TPlatform::current().previewing();
}

void setpreviewprintouts(bool on) {
  TPlatform::current().setpreviewing(on);
}

// Adds the full stop itself, so the sentences built above end without one: "There is no printer
// device LPT2" gets its stop here.
std::string printfailure(std::string_view what, const TStatus& failed) {
  return std::string(what) + "\n\n" + failed.message() + ".";
}
