#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <vector>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "platform/backend.h"
#include "platform/qt/qtbackend.h"
#include "platform/qt/qtfont.h"
#include "platform/qt/qttext.h"
#include "platform/shown.h"
#include "shapes/resource.h"

namespace {
// Refuses characters without a Windows-1252 form, characters past the edit's limit and,
// for the edits that do not scroll, text wider than the edit can show. Typed or pasted, what
// can be kept is kept and the rest is refused with the beep (a whole paste is not lost for
// one foreign character).
class EditValidator : public QValidator {
 public:
  EditValidator(QLineEdit* edit, bool scrolls) : QValidator(edit), Edit(edit), Scrolls(scrolls) {}
  State validate(QString& input, int& pos) const override {
    QString kept;
    int at = pos;
    bool refused = false;
    for (int i = 0; i < input.size();) {
      const int n = input[i].isHighSurrogate() && i + 1 < input.size() ? 2 : 1;
      QString c = input.mid(i, n);
      if (fromqt(c)) {
        kept += c;
      } else {
        refused = true;
        if (i < pos) at -= std::min(n, pos - i);
      }
      i += n;
    }
    // The newest characters stand just before the cursor: they go first.
    while (toolong(kept) && at > 0) {
      kept.remove(--at, 1);
      refused = true;
    }
    if (toolong(kept)) return Invalid;
    if (refused) {
      messagebeep();
      input = kept;
      pos = at;
    }
    return Acceptable;
  }
  bool toolong(const QString& text) const {
    if (Limit >= 0 && text.size() > Limit) return true;
    if (Scrolls) return false;
    QFontMetrics metrics(Edit->font());
    QMargins m = Edit->textMargins();
    int room = Edit->contentsRect().width() - m.left() - m.right() - 4;
    return metrics.horizontalAdvance(text) > room;
  }
  QLineEdit* Edit;
  bool Scrolls;
  int Limit = -1;  // characters; the edit's own maxLength would cut a paste silently
};

class TQtDialogPeer;

// A list box that tells its dialog of the keys the platform gives a meaning there.
class ListWidget : public QListWidget {
 public:
  ListWidget(TDialog& dialog, int id, QWidget* parent)
      : QListWidget(parent), Dialog(dialog), Id(id) {}
  void keyPressEvent(QKeyEvent* event) override {
    int vk = event->key() == Qt::Key_Delete ? vk_delete : 0;
    if (int32_t notification = listkeynotification(vk);
        notification && !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
      Dialog.command(Id, notification);
      return;
    }
    QListWidget::keyPressEvent(event);
  }
  TDialog& Dialog;
  int Id;
};

// A list of check boxes: Space checks or unchecks the current row (and only that: the
// view's own handling could toggle it twice), the arrows move, a click on the box checks.
class CheckListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Space && !(event->modifiers() & ~Qt::KeypadModifier)) {
      if (QListWidgetItem* item = currentItem())
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
      return;
    }
    QListWidget::keyPressEvent(event);
  }
};

// A row as the list shows it: the digits of its formula as subscript digits. Its
// accessible text keeps the plain characters.
QString rowtext(const TCheckRow& row) {
  const std::string_view text = row.text;
  const std::size_t at = std::min(row.formulaat, text.size());
  const std::size_t end = std::min(at + row.formulalength, text.size());
  QString out = toqt(text.substr(0, at));
  for (std::size_t i = at; i < end; ++i) {
    const char c = text[i];
    out += c >= '0' && c <= '9' ? QString(QChar(0x2080 + (c - '0'))) : toqt(text.substr(i, 1));
  }
  return out + toqt(text.substr(end));
}

class DialogWidget : public QDialog {
 public:
  DialogWidget(TDialog& dialog, QWidget* parent) : QDialog(parent), Dialog(dialog) {}
  // Escape and the close box act as Cancel, through the dialog object.
  void reject() override { Dialog.command(id_cancel, bn_clicked); }
  void finish(int result) { QDialog::done(result); }
  TDialog& Dialog;
};

// A dialog template's OK or Cancel, in the teacher's language.
QString okcanceltext(bool ok) {
  return toqt(ansitext(ok ? ktr("platform", "OK")
                          : ktr("platform", "Cancel", "a dialog template's button")));
}

class TQtDialogPeer : public TDialogPeer {
 public:
  TQtDialogPeer(TDialog& dialog, const TDialogTemplate& tmpl, QWidget* parent)
      : Dialog(dialog), Widget(new DialogWidget(dialog, parent)) {
    Widget->setObjectName(QString::fromUtf8(tmpl.name.data(), static_cast<int>(tmpl.name.size())));
    Widget->setWindowTitle(toqt(tmpl.caption));
    Widget->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont font = dialogfont();
    Widget->setFont(font);
    TDialogUnits du = dialogunits(font);
    QRect frame = du.rect(tmpl.x, tmpl.y, tmpl.cx, tmpl.cy);
    Widget->setFixedSize(frame.size());
    if (parent) Widget->move(parent->mapToGlobal(QPoint(0, 0)) + frame.topLeft());

    // OK and Cancel carry their icons only where both words of the language leave room for
    // one: a longer word is shown whole in the template's fixed size rather than cut, and
    // the two buttons look alike.
    bool okcancelicons = true;
    for (const TControlTemplate& c : tmpl.controls)
      if (c.kind == TControlKind::button && (c.id == id_ok || c.id == id_cancel)) {
        const int room = du.rect(c.x, c.y, c.cx, c.cy).width() - 2;
        const int word =
            QFontMetrics(font).size(Qt::TextShowMnemonic, okcanceltext(c.id == id_ok)).width();
        const int icon = Widget->style()->pixelMetric(QStyle::PM_ButtonIconSize);
        okcancelicons = okcancelicons && word + icon + 4 <= room;
      }
    QLabel* pendingbuddy = nullptr;
    std::vector<QWidget*> tabbing;  // in template order
    std::vector<QLabel*> labels;
    std::vector<QWidget*> fields;     // edits and list boxes: what a label names
    std::map<int, QButtonGroup*> groups;  // by the group's first radio button
    std::vector<QFrame*> shades;
    for (const TControlTemplate& c : tmpl.controls) {
      QWidget* w = nullptr;
      QRect r = du.rect(c.x, c.y, c.cx, c.cy);
      switch (c.kind) {
        case TControlKind::edit: {
          auto* edit = new QLineEdit(Widget);
          auto* validator = new EditValidator(edit, c.scrolls);
          edit->setValidator(validator);
          Validators[c.id] = validator;
          edit->setGeometry(r);
          Edits[c.id] = edit;
          fields.push_back(edit);
          w = edit;
          break;
        }
        case TControlKind::button: {
          auto* button = new QPushButton(Widget);
          if (c.id == id_ok || c.id == id_cancel) {
            const bool ok = c.id == id_ok;
            button->setText(okcanceltext(ok));
            if (okcancelicons)
              button->setIcon(Widget->style()->standardIcon(ok ? QStyle::SP_DialogOkButton
                                                              : QStyle::SP_DialogCancelButton));
            if (ok) button->setDefault(true);
          } else {
            button->setText(toqt(c.text));
          }
          button->setAutoDefault(false);
          int id = c.id;
          QObject::connect(button, &QPushButton::clicked, Widget,
                           [this, id] { Dialog.command(id, bn_clicked); });
          w = button;
          break;
        }
        case TControlKind::statictext: {
          auto* label = new QLabel(toqt(c.text), Widget);
          label->setTextFormat(Qt::PlainText);
          if (c.text.find('&') != std::string_view::npos) pendingbuddy = label;
          Labels[c.id] = label;
          labels.push_back(label);
          w = label;
          break;
        }
        case TControlKind::radiobutton: {
          auto* radio = new QRadioButton(toqt(c.text), Widget);
          radio->setAutoExclusive(false);
          // The group only leads the arrow keys; clickradio checks and unchecks.
          QButtonGroup*& group = groups[radiogroup(tmpl, c.id).front()];
          if (!group) {
            group = new QButtonGroup(Widget);
            group->setExclusive(false);
          }
          group->addButton(radio, c.id);
          int id = c.id;
          const TDialogTemplate* t = &tmpl;
          QObject::connect(radio, &QRadioButton::clicked, Widget, [this, t, id] {
            clickradio(*this, *t, id);
            if (Dialog.bindscommand(id)) Dialog.command(id, bn_clicked);
          });
          Radios[c.id] = radio;
          w = radio;
          break;
        }
        case TControlKind::shade: {
          auto* shade = new QFrame(Widget);
          shade->setFrameShape(QFrame::Box);
          shade->setFrameShadow(QFrame::Sunken);
          shade->setLineWidth(1);
          shade->setMidLineWidth(1);
          shade->setFocusPolicy(Qt::NoFocus);
          shades.push_back(shade);
          w = shade;
          break;
        }
        case TControlKind::checklist: {
          int id = c.id;
          auto* list = new CheckListWidget(Widget);
          QObject::connect(list, &QListWidget::itemChanged, Widget, [this, id] {
            if (!Quiet) Dialog.command(id, lbn_checkchange);
          });
          Checklists[c.id] = list;
          w = list;
          break;
        }
        case TControlKind::listbox: {
          int id = c.id;
          auto* list = new ListWidget(dialog, id, Widget);
          QObject::connect(list, &QListWidget::itemSelectionChanged, Widget, [this, id] {
            if (!Quiet) Dialog.command(id, lbn_selchange);
          });
          QObject::connect(list, &QListWidget::itemDoubleClicked, Widget, [this, id] {
            if (!Quiet) Dialog.command(id, lbn_dblclk);
          });
          Lists[c.id] = list;
          fields.push_back(list);
          w = list;
          break;
        }
      }
      w->setGeometry(r);
      if (c.id != -1) w->setObjectName(QString("id%1").arg(c.id));
      bool focusable = c.kind == TControlKind::edit || c.kind == TControlKind::button ||
                       c.kind == TControlKind::listbox || c.kind == TControlKind::radiobutton ||
                       c.kind == TControlKind::checklist;
      if (focusable) {
        if (c.kind == TControlKind::radiobutton && !c.tabstop) w->setFocusPolicy(Qt::ClickFocus);
        if (pendingbuddy) {
          pendingbuddy->setBuddy(w);
          pendingbuddy = nullptr;
        }
        tabbing.push_back(w);
        if (!First && c.tabstop) First = w;
      }
    }
    for (QFrame* shade : shades) shade->lower();
    namefields(labels, fields);
    // The templates list their fields and buttons as they are laid out (down each column,
    // then the buttons): the keyboard goes in that order.
    QWidget* previous = nullptr;
    for (QWidget* w : tabbing) {
      if (previous) QWidget::setTabOrder(previous, w);
      previous = w;
    }
  }

  // Each field without a label gets the label over it or to its left, the nearest one, so
  // that a screen reader names the field by it; a label names one field.
  static void namefields(const std::vector<QLabel*>& labels, const std::vector<QWidget*>& fields) {
    std::vector<QLabel*> free;
    for (QLabel* l : labels)
      if (!l->buddy()) free.push_back(l);
    for (QWidget* field : fields) {
      bool named = false;
      for (QLabel* l : labels) named = named || l->buddy() == field;
      if (named) continue;
      const QRect f = field->geometry();
      QLabel* best = nullptr;
      int bestdistance = 0;
      for (QLabel* l : free) {
        const QRect r = l->geometry();
        const bool above = r.bottom() <= f.top() + 2 && r.right() >= f.left() && r.left() <= f.right();
        const bool left = r.right() <= f.left() + 2 && r.bottom() >= f.top() && r.top() <= f.bottom();
        if (!above && !left) continue;
        const int distance = above ? f.top() - r.bottom() : f.left() - r.right();
        if (!best || distance < bestdistance) {
          best = l;
          bestdistance = distance;
        }
      }
      if (!best) continue;
      best->setBuddy(field);
      free.erase(std::find(free.begin(), free.end(), best));
    }
    // A list box does not take its name from its label by itself.
    for (QLabel* l : labels)
      if (auto* list = qobject_cast<QListWidget*>(l->buddy()))
        list->setAccessibleName(QString(l->text()).remove('&'));
  }


  template <class M>
  auto find(M& map, int id) const -> decltype(map.begin()->second) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
  }

  std::string gettext(int id) const override {
    if (auto* e = find(Edits, id)) return fromqt(e->text()).value_or("");
    if (auto* l = find(Labels, id)) return fromqt(l->text()).value_or("");
    return "";
  }
  void settext(int id, std::string_view text) override {
    if (auto* e = find(Edits, id)) e->setText(toqt(text));
    if (auto* l = find(Labels, id)) l->setText(toqt(text));
  }
  uint16_t getcheck(int id) const override {
    auto* r = find(Radios, id);
    return r && r->isChecked() ? 1 : 0;
  }
  void setcheck(int id, uint16_t state) override {
    if (auto* r = find(Radios, id)) r->setChecked(state != 0);
  }
  void setlimit(int id, int maxchars) override {
    if (auto* v = find(Validators, id)) {
      v->Limit = std::max(maxchars, 0);
    }
  }
  void setlist(int id, const std::vector<std::string>& items) override {
    auto* list = find(Lists, id);
    if (!list) return;
    Quiet = true;
    list->clear();
    for (const std::string& item : items) list->addItem(toqt(item));
    Quiet = false;
  }
  int getselindex(int id) const override {
    auto* list = find(Lists, id);
    return list ? list->currentRow() : -1;
  }
  void setchecklist(int id, const std::vector<TCheckRow>& rows) override {
    auto* list = find(Checklists, id);
    if (!list) return;
    Quiet = true;
    list->clear();
    for (const TCheckRow& row : rows) {
      auto* item = new QListWidgetItem(rowtext(row), list);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
      item->setData(Qt::AccessibleTextRole, toqt(row.text));
    }
    if (list->count() > 0) list->setCurrentRow(0);
    Quiet = false;
  }
  std::vector<bool> getlistchecks(int id) const override {
    std::vector<bool> checks;
    if (auto* list = find(Checklists, id))
      for (int i = 0; i < list->count(); ++i)
        checks.push_back(list->item(i)->checkState() == Qt::Checked);
    return checks;
  }
  void setlistchecks(int id, const std::vector<bool>& checks) override {
    auto* list = find(Checklists, id);
    if (!list) return;
    Quiet = true;
    for (int i = 0; i < list->count() && i < static_cast<int>(checks.size()); ++i)
      list->item(i)->setCheckState(checks[static_cast<std::size_t>(i)] ? Qt::Checked
                                                                       : Qt::Unchecked);
    Quiet = false;
  }
  void close(int result) override { Widget->finish(result); }

  TDialog& Dialog;
  DialogWidget* Widget;
  QWidget* First = nullptr;
  std::map<int, QLineEdit*> Edits;
  std::map<int, EditValidator*> Validators;
  std::map<int, QLabel*> Labels;
  std::map<int, QRadioButton*> Radios;
  std::map<int, QListWidget*> Lists;
  std::map<int, QListWidget*> Checklists;
  bool Quiet = false;
};

// A message as a box on this screen can show it: a word too wide for the box (a long path)
// keeps its start and its end around "…", and while the text is still taller than the
// screen allows, its longest paragraph loses its middle the same way, so that no box is
// larger than the screen. `width` and `height` are the room for the text.
QString fitmessage(const QString& text, const QFontMetrics& metrics, int width, int height) {
  const QChar ellipsis(0x2026);
  QStringList paragraphs = text.split('\n');
  for (QString& paragraph : paragraphs) {
    QStringList words = paragraph.split(' ');
    for (QString& word : words)
      if (metrics.horizontalAdvance(word) > width)
        word = metrics.elidedText(word, Qt::ElideMiddle, width);
    paragraph = words.join(' ');
  }
  const QRect room(0, 0, width, 1 << 24);
  auto tallness = [&](const QString& part) {
    return metrics.boundingRect(room, Qt::TextWordWrap, part).height();
  };
  while (tallness(paragraphs.join('\n')) > height) {
    auto longest = std::max_element(
        paragraphs.begin(), paragraphs.end(),
        [&](const QString& a, const QString& b) { return tallness(a) < tallness(b); });
    if (tallness(*longest) > metrics.lineSpacing() && longest->size() > 8) {
      // The middle half goes; a surrogate pair is never split.
      qsizetype keep = longest->size() / 4;
      if (longest->at(keep - 1).isHighSurrogate()) --keep;
      qsizetype from = longest->size() - keep;
      if (longest->at(from).isLowSurrogate()) ++from;
      *longest = longest->left(keep) + ellipsis + longest->mid(from);
      continue;
    }
    // Many lines of one line each: the middle one becomes the mark, then the lines beside it
    // go, as many before it as after; the first and the last stay.
    const qsizetype mark = paragraphs.indexOf(QString(ellipsis));
    const qsizetype last = paragraphs.size() - 1;
    if (mark < 0) {
      if (last < 2) break;
      paragraphs[last / 2] = ellipsis;
      continue;
    }
    const qsizetype before = mark - 1, after = last - mark - 1;
    if (after > 0 && after >= before)
      paragraphs.removeAt(mark + 1);
    else if (before > 0)
      paragraphs.removeAt(mark - 1);
    else
      break;
  }
  return paragraphs.join('\n');
}
}  // namespace

// The window a dialog or message box stacks over and gives the keyboard back to: the one
// it was opened from. That is the open modal run, or the program's window that has the
// keyboard or was last given it (a window just shown gets it only as it maps), more than
// the owner the program names: the name dialog belongs to the main
// window, which a window manager would bring forward over the full-screen practice window
// the student works in.
QWidget* ownerwidget(const TWindowsObject* owner) {
  auto& qt = TQtPlatform::qt();
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (qt.lastactive && qt.lastactive->isVisible()) return qt.lastactive;
  QWidget* active = QApplication::activeWindow();
  if (active && active->isVisible() && qt.windowof(active)) return active;
  QWidget* hidden = nullptr;
  for (const TWindowsObject* o = owner; o; o = o->Parent)
    if (QWidget* w = qt.widgetof(o)) {
      if (w->isVisible()) return w;
      if (!hidden) hidden = w;
    }
  return hidden;
}

// Runs a dialog or message box: it takes the keyboard as soon as it shows, also where no
// window manager gives it the focus, and the window it was opened from gets the keyboard
// back when it ends (the program may then give it to another window).
int runmodal(QDialog& dialog) {
  QPointer<QWidget> from = dialog.parentWidget();
  QTimer::singleShot(0, &dialog, [&dialog] {
    dialog.raise();
    dialog.activateWindow();
  });
  const int result = dialog.exec();
  if (from && from->isVisible() && !QApplication::activeModalWidget()) {
    QWidget* top = from->window();
    top->activateWindow();
  }
  return result;
}

int TQtPlatform::execdialog(TDialog& dialog) {
  const TDialogTemplate* tmpl = finddialog(dialog.Name);
  if (!tmpl) return id_cancel;
  const TShownTemplate shown(*tmpl);
  TQtDialogPeer peer(dialog, shown.get(), ownerwidget(dialog.Parent));
  std::unique_ptr<DialogWidget> widget(peer.Widget);
  // Modal to the windows it belongs to only, so that a help viewer opened from it (F1) can
  // be read while it is open.
  if (widget->parentWidget()) widget->setWindowModality(Qt::WindowModal);
  entermodal();
  attach(dialog, &peer);
  widgets[&dialog] = widget.get();
  dialog.setupwindow();
  if (peer.First) peer.First->setFocus(Qt::TabFocusReason);
  int result = runmodal(*widget);
  widgets.erase(&dialog);
  attach(dialog, nullptr);
  endmodalrun();
  return result;
}

int TQtPlatform::messagebox(TWindowsObject* owner, std::string_view text, std::string_view caption,
                            unsigned flags) {
  QMessageBox box(ownerwidget(owner));
  box.setWindowTitle(toqt(caption));
  box.setTextFormat(Qt::PlainText);
  // Room for the text: about the width the box wraps at, and the screen's height less the
  // title bar, the buttons and the margins.
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  box.setText(fitmessage(toqt(text), QFontMetrics(box.font()), std::min(available.width() / 2, 500),
                         std::max(available.height() - 200, 60)));
  switch (flags & 0xF0) {
    case 0x10:
      box.setIcon(QMessageBox::Critical);
      break;
    case 0x20:
      box.setIcon(QMessageBox::Question);
      break;
    case 0x30:
      box.setIcon(QMessageBox::Warning);
      break;
    case 0x40:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  const TMessageBoxButtons shown = messageboxbuttons(flags);
  auto standard = [](int answer) {
    switch (answer) {
      case id_ok:
        return QMessageBox::Ok;
      case id_cancel:
        return QMessageBox::Cancel;
      case 3:
        return QMessageBox::Abort;
      case 4:
        return QMessageBox::Retry;
      case 5:
        return QMessageBox::Ignore;
      case id_yes:
        return QMessageBox::Yes;
      default:
        return QMessageBox::No;
    }
  };
  QMessageBox::StandardButtons all;
  for (int answer : shown.buttons()) all |= standard(answer);
  box.setStandardButtons(all);
  box.setDefaultButton(standard(shown.preferred));
  // The buttons keep Qt's own words unless the catalogue has the teacher's.
  for (int answer : shown.buttons()) {
    const char* source = nullptr;
    switch (answer) {
      case id_ok:
        source = KTR_NOOP("platform", "OK");
        break;
      case id_cancel:
        source = KTR_NOOP("platform", "Cancel");
        break;
      case 3:
        source = KTR_NOOP("platform", "Abort");
        break;
      case 4:
        source = KTR_NOOP("platform", "Retry");
        break;
      case 5:
        source = KTR_NOOP("platform", "Ignore");
        break;
      case id_yes:
        source = KTR_NOOP("platform", "&Yes");
        break;
      default:
        source = KTR_NOOP("platform", "&No");
        break;
    }
    const std::string translated = ktr("platform", source);
    if (translated != source)
      if (QAbstractButton* button = box.button(standard(answer)))
        button->setText(toqt(ansitext(translated)));
  }
  if (box.parentWidget()) box.setWindowModality(Qt::WindowModal);
  entermodal();
  runmodal(box);
  endmodalrun();
  QAbstractButton* clicked = box.clickedButton();
  for (int answer : shown.buttons())
    if (clicked && box.button(standard(answer)) == clicked) return answer;
  return shown.closed;
}
