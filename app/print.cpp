/*
 * Asks the user to confirm and, unless the answer is Cancel, hands the printout of both ion lists
 * on to the printer.
 */
#include "app/symbolwindow.h"
#include "ions/paintions.h"
#include "platform/dialog.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/printprompt.h"

void TSymbolWindow::print(TMessage&) {
  reply = static_cast<int16_t>(
      messagebox(this, printerready, "Information", mb_okcancel | mb_iconquestion));
  if (reply == id_cancel) return;
  sendtoprinter(this, printionlist(lists.cations(), lists.anions()),
                "The ion list could not be printed.", "Ion lists");
}
