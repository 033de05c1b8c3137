#pragma once
// LPT1 on a desktop of today: the program's ESC/P stream goes through the emulated printer
// (platform/escp.h) and its pages are drawn (qtpagedraw.h), one job per printout, on the
// system's printer (qtdestination.h), through CUPS where it is there (qtcupsjob.h); with no
// printer, into a PDF in the folder "Printouts" of the working folder (qtpdffile.h), which
// the desktop's PDF viewer then shows. KELVORA_LPT1 set sends the raw bytes to that file or
// device instead, from a thread of its own (qtprintworker.h). Either way a printout that
// takes a while shows its progress, with Cancel (qtprogress.h).

#include <memory>
#include <string_view>

#include "platform/printer.h"

// The emulated LPT1 for the document named `document`; it prints when closed, on the
// chosen printer or, with none, into a PDF. A print system that does not answer within a
// few seconds is given up on, and the teacher is asked through `talk` whether to keep the
// printout as a PDF instead; a PDF no viewer showed is told of there. A printout the
// teacher ended (Cancel, or no PDF) closes with printended().
std::unique_ptr<TDeviceFile> openemulatedprinter(std::string_view document, TPrintTalk& talk);

// A device whose bytes go out from a thread of its own, `document`'s progress shown while
// they do; `where` names it to the teacher ("LPT1 (/dev/usb/lp0)").
std::unique_ptr<TDeviceFile> offthreaddevice(std::unique_ptr<TDeviceFile> device,
                                             std::string_view document, std::string_view where);
