#include "app/askvalid.h"
#include "app/symbolwindow.h"
#include "dialogs/dialogs.h"
#include "platform/platform.h"

bool TSymbolWindow::askhighest(int16_t& cationhigh, int16_t& anionhigh) {
  // One record for every round, so a dialog after the warning shows what the user typed.
  namerecord upperlimit{};
  return askuntilvalid<TNameDialog>(*this, "highest", upperlimit, [&] {
    return lists.readlimits(fieldtext(upperlimit.firstname), fieldtext(upperlimit.lastname),
                            cationhigh, anionhigh);
  });
}
