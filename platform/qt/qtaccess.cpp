/*
 * Describes a painted window to screen readers, which would otherwise find one widget with no
 * children. Qt asks paintedfactory() for the window's PaintedAccess, whose children are PartAccess
 * objects, one for each part key, made on demand by partaccess() and remembered by id in the
 * view's Parts. They hold no text of the page but look it up in the view's current reading on each
 * call. When the page changes, tellaccess() compares the old and new readings and sends the events
 * through send(). The view's Verdict is shared by both sides: while it is set, the verdict and not
 * the answer reports the focus. installpaintedaccess() has to run before Qt is first asked for a
 * view's interface.
 */
#include "platform/qt/qtaccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

#include "data/catalogue.h"
#include "platform/qt/qttext.h"

namespace {
// A static inside the function exists from the first call on, so the order in which files are
// initialised does not matter.
std::function<void(QAccessibleEvent*)>& listener() {
  static std::function<void(QAccessibleEvent*)> l;
  return l;
}

QString textof(const TReadPart& p) {
  return toqt(p.text);
}

QAccessible::Role roleof(TPartKind kind) {
  switch (kind) {
    case TPartKind::heading:
      return QAccessible::Heading;
    case TPartKind::table:
      return QAccessible::Table;
    case TPartKind::cell:
      return QAccessible::Cell;
    case TPartKind::line:
      return QAccessible::ListItem;
    case TPartKind::answer:
      return QAccessible::EditableText;
    default:
      return QAccessible::StaticText;
  }
}

QAccessibleInterface* partaccess(TQtPainted& view, const TPartKey& key);

// The part at `key` in the view's reading now; its interfaces are invalid while there is
// none (a verdict before the first answer, a row deleted).
class PartAccess : public QAccessibleInterface,
                   public QAccessibleTextInterface,
                   public QAccessibleValueInterface,
                   public QAccessibleTableInterface,
                   public QAccessibleTableCellInterface {
 public:
  // View is a plain pointer and cannot tell when its object has gone. Surface can, being a
  // QPointer that turns null with the widget, so view() answers null from then on and the methods
  // below give empty results.
  PartAccess(TQtPainted& view, const TPartKey& key)
      : View(&view), Surface(view.surface()), Key(key) {}

  TQtPainted* view() const { return Surface ? View : nullptr; }
  // Looked up anew on each call: a pointer kept from an earlier reading would dangle once the view
  // makes a new one.
  const TReadPart* part() const {
    TQtPainted* v = view();
    return v ? v->reading().find(Key) : nullptr;
  }

  bool isValid() const override { return part() != nullptr; }
  // A part has no QObject of its own. Qt therefore knows it only by the id that partaccess()
  // registers.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return Surface && Surface->window() ? Surface->window()->windowHandle() : nullptr;
  }
  // A cell belongs to the table with its table number; a table and the other parts belong directly
  // to the window.
  QAccessibleInterface* parent() const override {
    TQtPainted* v = view();
    if (!v) return nullptr;
    if (Key.kind == TPartKind::cell) return partaccess(*v, {TPartKind::table, Key.table, 0, 0, 0});
    return QAccessible::queryAccessibleInterface(Surface);
  }
  // Cells are numbered row by row: in a table of 3 columns, index 7 is row 2, column 1.
  // indexOfChild() does the reverse, 2 * 3 + 1 = 7, and the two must stay in step.
  QAccessibleInterface* child(int index) const override {
    if (Key.kind != TPartKind::table) return nullptr;
    const int columns = columnCount();
    if (columns == 0 || index < 0 || index >= rowCount() * columns) return nullptr;
    return cellAt(index / columns, index % columns);
  }
  int childCount() const override {
    return Key.kind == TPartKind::table ? rowCount() * columnCount() : 0;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (Key.kind != TPartKind::table || !child) return -1;
    if (auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface())
      return cell->rowIndex() * columnCount() + cell->columnIndex();
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0, n = childCount(); i < n; ++i)
      if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  // The typed answer is given as the value, under a fixed name, so that a reader can say what the
  // field is and then what is in it. Other parts have their text as the name, except a table,
  // which has a name of its own.
  QString text(QAccessible::Text t) const override {
    const TReadPart* p = part();
    if (!p) return {};
    switch (t) {
      case QAccessible::Name:
        if (p->kind == TPartKind::table) return toqt(p->name);
        if (p->kind == TPartKind::answer)
          return QString::fromStdString(ktr("platform", "Your answer"));
        return textof(*p);
      case QAccessible::Value:
        return p->kind == TPartKind::answer ? textof(*p) : QString();
      case QAccessible::Description:
        return p->kind == TPartKind::answer ? Described : QString();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  // In screen coordinates. A table has no place of its own and takes the union of its drawn cells.
  // The answer adds the caret's rectangle, so that it still has a place when nothing is typed yet.
  QRect rect() const override {
    TQtPainted* v = view();
    const TReadPart* p = part();
    if (!v || !p) return {};
    QRect r;
    if (p->kind == TPartKind::table) {
      const int rows = rowCount(), columns = columnCount();
      for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
          if (const TReadPart* c = v->reading().cell(p->table, row, column); c && c->drawn)
            r |= v->onclient(c->place);
    } else if (p->drawn) {
      r = v->onclient(p->place);
    }
    if (p->kind == TPartKind::answer) r |= v->caretrect();
    if (r.isNull()) return {};
    // Only the corner needs mapping, as the size is the same on the screen.
    return QRect(Surface->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return roleof(Key.kind); }
  QAccessible::State state() const override {
    QAccessible::State s;
    const TReadPart* p = part();
    if (!p || !Surface) return s;
    const QRect mine = rect();
    const QRect shown(Surface->mapToGlobal(QPoint(0, 0)), Surface->size());
    // A part with an empty rectangle, such as one not drawn, has no place to compare and is not
    // called offscreen while the window is visible.
    if (!Surface->isVisible() || (!mine.isEmpty() && !shown.intersects(mine))) s.offscreen = true;
    if (!Surface->isVisible()) s.invisible = true;
    const bool told = View->Verdict == Key;
    if (p->kind == TPartKind::answer) {
      s.editable = true;
      s.focusable = true;
      // Answer and verdict are never both focused: the answer gives way as long as Verdict is set,
      // though the keyboard focus stays in the same widget.
      s.focused = Surface->hasFocus() && !View->Verdict;
    } else {
      s.readOnly = true;
      s.focused = told && Surface->hasFocus();
    }
    return s;
  }
  // Decided by the key's kind and not by the part, so the answer stays the same while the part is
  // missing. The casts are needed because the result is a void pointer: each base class lies at
  // its own address inside the object, and a plain "this" would point to the wrong one.
  void* interface_cast(QAccessible::InterfaceType type) override {
    switch (type) {
      case QAccessible::TextInterface:
        return Key.kind == TPartKind::table ? nullptr : static_cast<QAccessibleTextInterface*>(this);
      case QAccessible::ValueInterface:
        return Key.kind == TPartKind::score ? static_cast<QAccessibleValueInterface*>(this)
                                            : nullptr;
      case QAccessible::TableInterface:
        return Key.kind == TPartKind::table ? static_cast<QAccessibleTableInterface*>(this)
                                            : nullptr;
      case QAccessible::TableCellInterface:
        return Key.kind == TPartKind::cell ? static_cast<QAccessibleTableCellInterface*>(this)
                                           : nullptr;
      default:
        return nullptr;
    }
  }

  // Text: the plain characters; the caret stands after the answer typed.
  QString plain() const {
    const TReadPart* p = part();
    return p ? textof(*p) : QString();
  }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override {
    return Key.kind == TPartKind::answer ? static_cast<int>(plain().size()) : 0;
  }
  void setCursorPosition(int) override {}
  // A negative end means up to the end of the text: for "NaCl", (2, -1) gives "Cl". An end before
  // the start is raised to it, so (3, 1) gives an empty string.
  QString text(int start, int end) const override {
    const QString all = plain();
    start = std::clamp(start, 0, static_cast<int>(all.size()));
    end = end < 0 ? static_cast<int>(all.size()) : std::clamp(end, start, static_cast<int>(all.size()));
    return all.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(plain().size()); }
  // A part is one line: a character, a word (blanks between), or the whole of it. Every
  // offset gives an answer, also those before and past the end that readers ask for.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    const QString all = plain();
    const int n = static_cast<int>(all.size());
    if (offset == -2) offset = cursorPosition();  // the caret, as AT-SPI asks for it
    *start = *end = std::clamp(offset, 0, n);
    // The place just after the last character holds no character, but the caret stands there, so
    // it still counts as part of the last word and of the line.
    if (offset < 0 || offset > n || (offset == n && boundary == QAccessible::CharBoundary))
      return {};
    switch (boundary) {
      case QAccessible::CharBoundary:
        *start = offset;
        *end = offset + 1;
        break;
      case QAccessible::WordBoundary: {
        // An offset at the end is moved onto the last character. In "right answer", offset 3 walks
        // back to 0 and forward over the blank to 6, giving "right "; offset 12 gives "answer"
        // from 6 to 12. With empty text `from` is -1, so the return below must come before it is
        // used as an index.
        int from = std::min(offset, n - 1), to = from;
        if (n == 0) return {};
        while (from > 0 && all[from - 1] != ' ') --from;
        while (to < n && all[to] != ' ') ++to;
        while (to < n && all[to] == ' ') ++to;  // a word takes the blanks after it
        *start = from;
        *end = to;
        break;
      }
      default:
        *start = 0;
        *end = n;
    }
    return all.mid(*start, *end - *start);
  }
  // Finds the unit at the offset, then the one that holds the character just before it. In "right
  // answer", offset 8 is in the word from 6, so offset 5 is asked for and gives "right ". A unit
  // that starts at 0 has nothing before it, which is also the case for the whole line.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    if (offset == -2) offset = cursorPosition();
    int s = 0, e = 0;
    textAtOffset(offset, boundary, &s, &e);
    if (s <= 0) {
      *start = *end = 0;
      return {};
    }
    return textAtOffset(s - 1, boundary, start, end);
  }
  // The mirror of textBeforeOffset(): the unit at offset 3 of "right answer" ends at 6, and the
  // unit at 6 is "answer". An empty unit, as from an offset out of range, has no successor and
  // gives the end of the text.
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    if (offset == -2) offset = cursorPosition();
    int s = 0, e = 0;
    textAtOffset(offset, boundary, &s, &e);
    const int n = characterCount();
    if (e >= n || e <= s) {
      *start = *end = n;
      return {};
    }
    return textAtOffset(e, boundary, start, end);
  }
  QRect characterRect(int offset) const override {
    // Its share of the part's width: the page knows the part, not each glyph.
    const QRect r = rect();
    const int n = characterCount();
    if (r.isEmpty() || n == 0 || offset < 0 || offset >= n) return {};
    // The same whole number of pixels for each character: a part 103 pixels wide with 10
    // characters gives 10 each, and character 3 begins 30 pixels from the left.
    const int w = r.width() / n;
    return QRect(r.left() + offset * w, r.top(), w, r.height());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QRect r = rect();
    const int n = characterCount();
    if (!r.contains(point) || n == 0) return -1;
    // The width is shared out in proportion: 35 pixels into a part of 103 with 10 characters is
    // 350 / 103, character 3.
    return std::min(n - 1, (point.x() - r.left()) * n / std::max(1, r.width()));
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  // Value: the score's right answers out of those tried.
  QVariant currentValue() const override {
    const TReadPart* p = part();
    return p ? QVariant(p->value) : QVariant();
  }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override {
    const TReadPart* p = part();
    return p ? QVariant(p->most) : QVariant();
  }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

  // Table.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Null where the reading has no such cell, so rows and columns out of range need no test of
  // their own.
  QAccessibleInterface* cellAt(int row, int column) const override {
    TQtPainted* v = view();
    if (!v || !v->reading().cell(Key.table, row, column)) return nullptr;
    return partaccess(*v, {TPartKind::cell, Key.table, row, column, 0});
  }
  // Nothing on the page can be selected, so the questions about a selection get empty answers and
  // the requests for one are refused.
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  // The column's title is carried as the name of each cell; the one in row 0 is read, so a table
  // without rows has no descriptions.
  QString columnDescription(int column) const override {
    TQtPainted* v = view();
    const TReadPart* c = v ? v->reading().cell(Key.table, 0, column) : nullptr;
    return c ? toqt(c->name) : QString();
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override {
    TQtPainted* v = view();
    return v ? v->reading().columns(Key.table) : 0;
  }
  int rowCount() const override {
    TQtPainted* v = view();
    return v ? v->reading().rows(Key.table) : 0;
  }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // Cell.
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return Key.column; }
  int rowIndex() const override { return Key.row; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  TQtPainted* View;
  QPointer<QWidget> Surface;
  TPartKey Key;
  QString Described;  // the answer's description: the verdict it was last judged with
};

// Gives the same interface for the same key as long as Qt still has it, so a reader can recognise
// a part and indexOfChild() can compare pointers. The id is looked up instead of keeping a
// pointer, because Qt answers null for an interface that was deleted; a new one then takes its
// place. The key needs no part in the current reading: the interface is merely invalid without
// one.
QAccessibleInterface* partaccess(TQtPainted& view, const TPartKey& key) {
  auto it = view.Parts.find(key);
  if (it != view.Parts.end())
    if (QAccessibleInterface* known = QAccessible::accessibleInterface(it->second)) return known;
  auto* made = new PartAccess(view, key);
  view.Parts[key] = QAccessible::registerAccessibleInterface(made);
  return made;
}

// The first part (row of a table, line of a list) whose place is in view, else the first.
const TReadPart* firstinview(TQtPainted& view, TPartKind kind) {
  const QRect shown = view.surface()->rect();
  const TReadPart* first = nullptr;
  for (const TReadPart& p : view.reading().parts) {
    if (p.kind != kind || (kind == TPartKind::cell && p.column != 0)) continue;
    if (!first) first = &p;
    if (p.drawn && view.onclient(p.place).top() >= shown.top() &&
        view.onclient(p.place).intersects(shown))
      return &p;
  }
  return first;
}

// The client area: a list when all it shows are lines, else a panel of its parts.
class PaintedAccess : public QAccessibleWidget {
 public:
  PaintedAccess(QWidget* widget, TQtPainted& view)
      : QAccessibleWidget(widget, QAccessible::Pane), View(view) {}

  // The pointers lead into the view's reading and hold only until that changes.
  std::vector<const TReadPart*> parts() const { return View.reading().toplevel(); }
  bool lines() const {
    const auto all = parts();
    // An empty page is no list: all_of() is true for an empty range, so that case is excluded
    // first.
    return !all.empty() && std::all_of(all.begin(), all.end(), [](const TReadPart* p) {
      return p->kind == TPartKind::line;
    });
  }
  QAccessible::Role role() const override {
    return lines() ? QAccessible::List : QAccessible::Pane;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return View.title();
    // The verdict as the window's description too: a reader on the window itself (not on
    // the answer) hears it change.
    if (t == QAccessible::Description)
      for (const TReadPart& p : View.reading().parts)
        if (p.kind == TPartKind::verdict) return textof(p);
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return static_cast<int>(parts().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto all = parts();
    if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
    return partaccess(View, keyof(*all[static_cast<std::size_t>(index)]));
  }
  // Works by identity, which relies on partaccess() returning the interface it gave before.
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto all = parts();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (partaccess(View, keyof(*all[i])) == child) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0, n = childCount(); i < n; ++i)
      if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) {
        // Goes one level deeper, so that a point in a table gives the cell; where no cell contains
        // it, the table itself.
        if (QAccessibleInterface* inner = c->childAt(x, y)) return inner;
        return c;
      }
    return nullptr;
  }
  // Where a reader is: the answer being typed, else the row or line first in view.
  QAccessibleInterface* focusChild() const override {
    // A verdict the reader was moved to comes before the answer, but only while it is still on the
    // page.
    if (View.Verdict && View.reading().find(*View.Verdict)) return partaccess(View, *View.Verdict);
    const TReadPart* at = nullptr;
    for (const TReadPart& p : View.reading().parts)
      if (p.kind == TPartKind::answer) at = &p;
    if (!at) at = firstinview(View, TPartKind::cell);
    if (!at) at = firstinview(View, TPartKind::line);
    return at ? partaccess(View, keyof(*at)) : nullptr;
  }

  TQtPainted& View;
};

// Null for an object that is no painted view leaves Qt free to find another interface for it.
QAccessibleInterface* paintedfactory(const QString&, QObject* object) {
  if (auto* view = dynamic_cast<TQtPainted*>(object)) {
    if (QWidget* w = view->surface()) return new PaintedAccess(w, *view);
  }
  return nullptr;
}

// The listener gets the event after Qt has had it. The events here live on the caller's stack, so
// a listener may not keep the pointer.
void send(QAccessibleEvent& event) {
  QAccessible::updateAccessibility(&event);
  if (listener()) listener()(&event);
}

// `before` is null for a part that is new; it then counts as changed.
void tellpart(TQtPainted& view, const TReadPart* before, const TReadPart& now) {
  const TPartKey key = keyof(now);
  QAccessibleInterface* iface = partaccess(view, key);
  if (now.kind == TPartKind::answer) {
    const QString old = before ? textof(*before) : QString();
    const QString text = textof(now);
    if (old == text) return;
    int common = 0;
    while (common < old.size() && common < text.size() && old[common] == text[common]) ++common;
    // The shared beginning is left out, so a reader speaks only what was typed. "Na" to "NaCl"
    // inserts "Cl" at 2; "NaCl" to "NaBr" removes "Cl" and then inserts "Br", both at 2. "K" to
    // "Na" shares nothing, and one update event replaces the whole.
    if (common > 0 || old.isEmpty() || text.isEmpty()) {
      if (common < old.size()) {
        QAccessibleTextRemoveEvent removed(iface, common, old.mid(common));
        send(removed);
      }
      if (common < text.size()) {
        QAccessibleTextInsertEvent inserted(iface, common, text.mid(common));
        send(inserted);
      }
    } else {
      QAccessibleTextUpdateEvent updated(iface, 0, old, text);
      send(updated);
    }
    // The caret comes after the text events, because its position is counted in the new text.
    QAccessibleTextCursorEvent caret(iface, static_cast<int>(text.size()));
    send(caret);
    return;
  }
  // The numbers are compared as well as the text, so a score whose value or maximum moved is told
  // even if its words are the same.
  if (before && before->text == now.text && before->value == now.value &&
      before->most == now.most)
    return;
  QAccessibleEvent named(iface, QAccessible::NameChanged);
  send(named);
  if (now.kind == TPartKind::score) {
    QAccessibleValueChangeEvent value(iface, now.value);
    send(value);
  }
}
}  // namespace

bool readerlistening() {
  return listener() || QAccessible::isActive();
}

// An empty function takes the listener away again.
void setreaderlistener(std::function<void(QAccessibleEvent*)> l) {
  listener() = std::move(l);
}

TQtPainted::~TQtPainted() {
  forgetparts();
}

// The interfaces point back to the view and must not outlive it, so the destructor calls this. An
// id may be stale already, hence the test before deleting.
void TQtPainted::forgetparts() {
  for (auto& [key, id] : Parts)
    if (QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
  Parts.clear();
}

void installpaintedaccess() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(paintedfactory);
}

// Sends the focus to the part that focusChild() picks, not to the window. Nothing is sent while
// the keyboard focus is elsewhere, as that would pull the reader away.
void tellfocus(TQtPainted& view) {
  QWidget* surface = view.surface();
  if (!surface || !surface->hasFocus()) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(surface);
  if (QAccessibleInterface* at = iface ? iface->focusChild() : nullptr) {
    QAccessibleEvent focus(at, QAccessible::Focus);
    send(focus);
  }
}

// The order matters: parts that went, the new shape, then new parts and changed text, and the
// moves of the focus last, when the reader knows what it is moved to. The interfaces read the
// view's current reading, so `after` has to be what the view shows already.
void tellaccess(TQtPainted& view, const TReading& before, const TReading& after, bool scrolled) {
  QWidget* surface = view.surface();
  if (!surface) return;
  bool shape = before.toplevel().size() != after.toplevel().size();
  // Tables are numbered from 0 without gaps, so the first number not found ends the search.
  for (int t = 0; !shape; ++t) {
    const TReadPart* table = after.find({TPartKind::table, t, 0, 0, 0});
    if (!table) break;
    shape = after.rows(t) != before.rows(t) || after.columns(t) != before.columns(t);
  }
  // Parts that came or went: the reader reads the children again.
  for (const TReadPart& p : before.parts)
    if (!after.find(keyof(p))) {
      // The interface stays in the view's Parts although its part has gone, and serves again if
      // the same key comes back.
      QAccessibleEvent gone(partaccess(view, keyof(p)), QAccessible::ObjectDestroyed);
      send(gone);
    }
  if (shape) {
    QAccessibleEvent reorder(surface, QAccessible::ObjectReorder);
    send(reorder);
  }
  for (int t = 0;; ++t) {
    const TReadPart* table = after.find({TPartKind::table, t, 0, 0, 0});
    if (!table) break;
    // Cells are known by row and column only: after a row is deleted, the key of row 2 stands for
    // other text. The reset makes a reader drop what it kept of the table.
    if (after.rows(t) != before.rows(t) || after.columns(t) != before.columns(t)) {
      QAccessibleTableModelChangeEvent reset(partaccess(view, keyof(*table)),
                                             QAccessibleTableModelChangeEvent::ModelReset);
      send(reset);
    }
  }
  const TReadPart* verdict = nullptr;
  const TReadPart* typed = nullptr;  // the answer, changed
  for (const TReadPart& p : after.parts) {
    const TReadPart* old = before.find(keyof(p));
    if (!old) {
      // Sent before tellpart(), so that a part is announced before its changes are.
      QAccessibleEvent made(partaccess(view, keyof(p)), QAccessible::ObjectCreated);
      send(made);
    }
    if (p.kind == TPartKind::verdict && (!old || old->text != p.text)) verdict = &p;
    if (p.kind == TPartKind::answer && old && old->text != p.text) typed = &p;
    tellpart(view, old, p);
  }
  // The verdict is spoken where the student is: it becomes the answer's description, and
  // a reader speaks the description of the object it follows when that changes.
  // A new judgement (the count tried moved on) is told also when it reads as the last one.
  const TReadPart* scorebefore = before.find({TPartKind::score, -1, 0, 0, 0});
  const TReadPart* scoreafter = after.find({TPartKind::score, -1, 0, 0, 0});
  // Two right answers in a row can leave the verdict's text as it was, while the count tried goes
  // from 4 to 5; the verdict is then taken up again. A score that has only just appeared has
  // nothing to compare with and does not count.
  if (!verdict && scorebefore && scoreafter && scorebefore->most != scoreafter->most)
    for (const TReadPart& p : after.parts)
      if (p.kind == TPartKind::verdict) verdict = &p;
  // The student typed on after a verdict: the reader goes back to the answer.
  if (typed && view.Verdict && !verdict) {
    // Cleared before the event goes out, since state() denies the answer the focus while Verdict
    // is set.
    view.Verdict.reset();
    if (surface->hasFocus()) {
      QAccessibleEvent focus(partaccess(view, keyof(*typed)), QAccessible::Focus);
      send(focus);
    }
  }
  // Without this, a verdict that left the page would keep the answer from ever reporting the
  // focus.
  if (!verdict && view.Verdict && !after.find(*view.Verdict)) view.Verdict.reset();
  if (verdict) {
    // Put where the reader is, it is spoken whole: a reader presents the object it is
    // moved to (a name or description change alone is not spoken by every reader).
    if (surface->hasFocus()) {
      // Set before the event, because a reader that asks back is answered from Verdict by state()
      // and focusChild().
      view.Verdict = keyof(*verdict);
      QAccessibleEvent focus(partaccess(view, *view.Verdict), QAccessible::Focus);
      send(focus);
    }
    QAccessibleEvent window(surface, QAccessible::DescriptionChanged);
    send(window);
    for (const TReadPart& p : after.parts)
      if (p.kind == TPartKind::answer) {
        // The cast holds because partaccess() registers nothing but PartAccess objects in Parts.
        // The description is stored before the event, as a reader may fetch it at once; it stays
        // until the next verdict replaces it.
        auto* answer = static_cast<PartAccess*>(partaccess(view, keyof(p)));
        answer->Described = textof(*verdict);
        QAccessibleEvent described(answer, QAccessible::DescriptionChanged);
        send(described);
      }
  }
  // After scrolling, the reader follows to the first row in view, or to the first line where there
  // is no table. This comes last and so has the final word on where the reader is.
  if (scrolled && surface->hasFocus()) {
    const TReadPart* at = firstinview(view, TPartKind::cell);
    if (!at) at = firstinview(view, TPartKind::line);
    if (at) {
      QAccessibleEvent focus(partaccess(view, keyof(*at)), QAccessible::Focus);
      send(focus);
    }
  }
}
