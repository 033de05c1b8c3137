#include "app/symbolwindow.h"
#include "data/number.h"
#include "dialogs/dialogs.h"
#include "platform/platform.h"

namespace {
constexpr std::string_view outofrange =
    "Make sure your values are within the range of cations and anions listed!!";
}  // namespace

bool TSymbolWindow::askhighest(int16_t& cationhigh, int16_t& anionhigh) {
  // One record for every round, so a dialog after the warning shows what the user typed.
  namerecord upperlimit{};
  for (;;) {
    TNameDialog dialog(this, "highest");
    dialog.settransferbuffer(upperlimit);
    if (dialog.execute() == id_cancel) return false;
    std::optional<int16_t> value1 = readnumber(fieldtext(upperlimit.firstname));
    std::optional<int16_t> value2 = readnumber(fieldtext(upperlimit.lastname));
    if (value1 && value2 && *value1 >= 1 && *value2 >= 1 && *value1 <= cations->Count() &&
        *value2 <= anions->Count()) {
      cationhigh = *value1;
      anionhigh = *value2;
      return true;
    }
    warn(outofrange);
  }
}
