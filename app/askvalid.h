#pragma once
// The one "ask until the entry is valid" loop of the main window's commands: a dialog runs
// over a record the command owns until its check passes or the user cancels; each refusal
// is a "Warning" with the check's sentence, and the dialog comes back over the same record,
// so the user's entries are still there.

#include <string_view>

#include "data/status.h"
#include "platform/platform.h"
#include "platform/window.h"

// True once `check` (which reads `record`) passes; false for Cancel. D is the dialog class.
template <class D, class R, class Check>
bool askuntilvalid(TWindow& parent, std::string_view resource, R& record, Check check) {
  for (;;) {
    D dialog(&parent, resource);
    dialog.settransferbuffer(record);
    if (dialog.execute() == id_cancel) return false;
    const TStatus fit = check();
    if (fit) return true;
    messagebox(&parent, fit.message(), "Warning", mb_ok | mb_iconexclamation);
  }
}
