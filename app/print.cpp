/*
 * Prints the ion lists after a prompt, opens the printer setup and switches the preview of
 * printouts on or off.
 */
#include "app/symbolwindow.h"
#include "data/catalogue.h"
#include "data/codepage.h"
#include "ions/paintions.h"
#include "platform/dialog.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/printprompt.h"

void TSymbolWindow::print(TMessage&) {
  reply = static_cast<int16_t>(
      messagebox(this, printerready, "Information", mb_okcancel | mb_iconquestion));
  if (reply == id_cancel) return;
  TPrintBoxes talk(this);
  const TStatus printed = sendtoprinter(printionlist(lists.cations(), lists.anions()),
                                        ansitext(ktr("app", "Ion lists")), talk);
  // A failure that printended() accepts gets no warning here.
  if (!printed && !printended(printed))
    messagebox(this,
               printfailure(ansitext(ktr("app", "The ion list could not be printed.")), printed),
               "Warning", mb_ok | mb_iconexclamation);
}

void TSymbolWindow::printsetup(TMessage&) {
  ::printsetup(this);
}

void TSymbolWindow::previewprintouts(TMessage&) {
  // The :: reaches the global function; without it the name would find this method. The menu's
  // check mark follows the new state.
  const bool on = !::previewprintouts();
  setpreviewprintouts(on);
  checkmenuitem(cmpreview, on);
}
