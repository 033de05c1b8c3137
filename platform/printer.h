#pragma once
// The printer device "LPT1", opened for writing per printout.
//
// KELVORA_LPT1 names the device or file that receives the bytes (created or emptied per
// printout). Without it the backend decides: the Qt one prints on its emulated ESC/P
// printer (platform/qt/qtprinter.h); the file device writes LPT1.PRN in the working folder.
//
// Nothing here shows anything: a failure comes back as a TStatus, and what a printout must
// ask or tell the teacher on its way goes through the TPrintTalk that the command gave.

#include <cerrno>
#include <memory>
#include <string>
#include <string_view>

#include "data/status.h"

class TFileSystem;
class TWindowsObject;

// The code of a printout the teacher ended (Cancel in its progress, No to the PDF offered
// instead): the teacher knows already, so nothing more is said.
inline constexpr int eprintended = ECANCELED;
inline bool printended(const TStatus& s) {
  return !s && s.code() == eprintended;
}

// The printout's own questions and notices, put to the teacher by the command that printed.
// Texts are Windows-1252, as every text of the program.
class TPrintTalk {
 public:
  virtual ~TPrintTalk() = default;
  // A yes-or-no question the printout cannot go on without ("Save the printout as a PDF
  // instead?"); true for Yes.
  virtual bool ask(std::string_view question) = 0;
  // Where a printout that went well ended up, when nothing else showed the teacher.
  virtual void tell(std::string_view notice) = 0;
};

// The message boxes of a window: a question as a "Warning" with Yes and No, a notice as an
// "Information" with OK, both owned by `owner`.
class TPrintBoxes : public TPrintTalk {
 public:
  explicit TPrintBoxes(TWindowsObject* owner) : Owner(owner) {}
  bool ask(std::string_view question) override;
  void tell(std::string_view notice) override;

 private:
  TWindowsObject* Owner;
};

class TDeviceFile {
 public:
  virtual ~TDeviceFile() = default;
  // Sends the bytes exactly as given: no conversion, no line-end translation. A failure of
  // the device (now or before) names its file.
  virtual TStatus write(std::string_view bytes) = 0;
  // Flushes and closes: a failure when anything failed since the device was opened, or
  // printended() when the teacher ended the printout there.
  virtual TStatus close() = 0;
};

// A device that opened, or why it did not (the status names the file).
struct TOpenedDevice {
  std::unique_ptr<TDeviceFile> device;  // null when it could not be opened
  TStatus status;
};

// Opens `device` ("LPT1") for writing through the current platform. `document` names the
// printout ("Quiz") where the device is a print system's job; `talk` is what the printout
// asks and tells the teacher through, and must outlive the device.
TOpenedDevice opendevice(std::string_view device, std::string_view document, TPrintTalk& talk);

// Where the bytes of `device` go on this machine: KELVORA_LPT1 if set, else LPT1.PRN in the
// working folder. Only "LPT1" (any case) is known; other names give "".
std::string devicepath(std::string_view device);

// The real device: the file at devicepath(), opened through `files` so that it never
// blocks: a FIFO with no reader, a device that takes nothing (TFileSystem::opendevice).
TOpenedDevice openfiledevice(std::string_view device, TFileSystem& files);

// The line-printer convention after the prompt: opens LPT1, sends `bytes`, closes.
// `document` names the printout ("Ion lists", "Quiz", "Practice results") for a print
// system that keeps jobs by name. Success when every byte went out.
TStatus sendtoprinter(std::string_view bytes, std::string_view document, TPrintTalk& talk);

// The "Warning" text of a printout that failed: `what` ("The quiz could not be printed."),
// a blank line, and the failure as a sentence.
std::string printfailure(std::string_view what, const TStatus& failed);
