#pragma once
// A painted window read by a screen reader: its client area's accessible interface and its
// parts' (tables and their cells, a list's lines, texts, the answer being typed), built from
// what the window's paint draws (platform/reading.h), and the events that tell a reader
// what changed.

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

#include "platform/reading.h"

// What a painted window's client area gives its accessible interfaces.
class TQtPainted {
 public:
  virtual ~TQtPainted();
  // What the window's paint shows now, over the whole page.
  virtual const TReading& reading() = 0;
  // A page rectangle in the client area's pixels (zoom and scroll taken in).
  virtual QRect onclient(const TPageRect& r) const = 0;
  virtual QRect caretrect() const = 0;  // client pixels; empty without a caret
  virtual QString title() const = 0;
  virtual QWidget* surface() = 0;

  // The accessible interfaces made for the parts, by part; freed with the surface.
  std::map<TPartKey, unsigned> Parts;
  // A verdict that just appeared is where the reader is put, so that it is spoken, until the
  // student types again; then the reader is back on the answer.
  std::optional<TPartKey> Verdict;
  void forgetparts();
};

// Whether a reader listens: the desktop's accessibility bus is on, or a listener is set.
// Without one nothing is read or sent.
bool readerlistening();
// A test's listener, given every event sent to the reader (Qt hands events on only while the
// desktop's bus is on, which the offscreen platform never is); null for none.
void setreaderlistener(std::function<void(QAccessibleEvent*)> listener);

// Installs the factory that gives painted windows their interfaces (once).
void installpaintedaccess();

// The client area got the keyboard: a reader is put on the part the student works in (the
// answer being typed, the row or line first in view), as a list puts it on its current item.
void tellfocus(TQtPainted& view);

// Tells a reader what changed between two readings of `view`: texts, the answer typed
// (insertions, removals, the caret), a verdict (a name and description change it follows),
// the rows of a table and the lines of a list. `scrolled`: the scroll position moved, so the
// row or line first in view is the reader's place.
void tellaccess(TQtPainted& view, const TReading& before, const TReading& after, bool scrolled);
