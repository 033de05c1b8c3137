// The preview of a printout: its pages drawn as they will print (the same page model and
// drawing as the printer's and the PDF's), page by page, with zoom, Print and Cancel. All
// of it is reached by the keyboard: Page Up and Page Down turn the pages, + and - zoom,
// Enter prints, Escape cancels.

#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

#include "data/catalogue.h"
#include "platform/escp.h"
#include "platform/qt/qtbackend.h"
#include "platform/qt/qtpagedraw.h"
#include "platform/qt/qtpdffile.h"

namespace {
// previewing() and setpreviewing() share this key; while nothing is stored under it, the preview
// is off.
constexpr const char* previewkey = "print/preview";
// Percentages, smallest first. Zoom is an index into this list, so a step added below 100 would
// change what its starting value of 2 means.
constexpr int zooms[] = {50, 75, 100, 125, 150, 200};
// Pixels to an inch at 100 %. showpage() scales it by the zoom: 150 % draws at 96 * 150 / 100 =
// 144.
constexpr qreal screendpi = 96;

// The buttons and the keys both end in turn() or zoom(), and these in showpage(), which draws the
// whole sheet anew. The dialog prints nothing itself: it closes accepted or rejected, and
// previewprintout() hands that on as its answer.
class TPreviewDialog : public QDialog {
 public:
  TPreviewDialog(const TPrintedDocument& printout, const QString& document, QWidget* parent)
      : QDialog(parent), Printout(printout) {
    setWindowTitle(QString::fromStdString(ktr("platform", "Preview - %1")).arg(document));
    setObjectName("kelvora-preview");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    Previous = new QPushButton(QString::fromStdString(ktr("platform", "P&revious Page")), this);
    Next = new QPushButton(QString::fromStdString(ktr("platform", "&Next Page")), this);
    auto* smaller = new QPushButton(QString::fromStdString(ktr("platform", "Zoom &Out")), this);
    auto* larger = new QPushButton(QString::fromStdString(ktr("platform", "Zoom &In")), this);
    Where = new QLabel(this);
    Where->setObjectName("kelvora-preview-page");
    for (QWidget* w : std::initializer_list<QWidget*>{Previous, Next, smaller, larger, Where})
      row->addWidget(w);
    row->addStretch();
    layout->addLayout(row);
    Page = new QLabel(this);
    Page->setObjectName("kelvora-preview-sheet");
    Page->setAlignment(Qt::AlignCenter);
    Scroll = new QScrollArea(this);
    Scroll->setWidget(Page);
    Scroll->setWidgetResizable(true);
    // With the focus, the scroll area would take Page Up and Page Down for its own scrolling, and
    // keyPressEvent() would not see them.
    Scroll->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(Scroll, 1);
    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(QString::fromStdString(ktr("platform", "&Print")), this);
    auto* cancel = new QPushButton(QString::fromStdString(ktr("platform", "Cancel")), this);
    print->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(Previous, &QPushButton::clicked, this, [this] { turn(-1); });
    connect(Next, &QPushButton::clicked, this, [this] { turn(1); });
    connect(smaller, &QPushButton::clicked, this, [this] { zoom(-1); });
    connect(larger, &QPushButton::clicked, this, [this] { zoom(1); });
    connect(print, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 760);
    // Comes after the widgets are made, because showpage() writes to Where, Previous, Next and
    // Page.
    showpage(0);
    print->setFocus();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_PageDown:
        turn(1);
        return;
      case Qt::Key_PageUp:
        turn(-1);
        return;
      case Qt::Key_Plus:
        zoom(1);
        return;
      case Qt::Key_Minus:
        zoom(-1);
        return;
      default:
        // QDialog turns Enter into a click on the default button and Escape into reject(), so the
        // other keys must reach it.
        QDialog::keyPressEvent(event);
    }
  }

 private:
  // Held in range at both ends: on the last page of three, 2 + 1 = 3 comes back to 2 and the same
  // page is drawn again.
  void turn(int by) { showpage(std::clamp(At + by, 0, count() - 1)); }
  void zoom(int by) {
    Zoom = std::clamp(Zoom + by, 0, static_cast<int>(std::size(zooms)) - 1);
    showpage(At);
  }
  // At least 1, so an empty printout shows a blank "Page 1 of 1" and the clamp in turn() keeps a
  // valid upper bound.
  int count() const { return std::max(1, static_cast<int>(Printout.pages.size())); }

  // The sheet on the PDF's paper, as drawpage() puts it there.
  void showpage(int page) {
    At = page;
    Where->setText(QString::fromStdString(ktr("platform", "Page %1 of %2"))
                       .arg(QString::number(At + 1), QString::number(count())));
    Previous->setEnabled(At > 0);
    Next->setEnabled(At + 1 < count());
    const QPageLayout paper = pdflayout();
    const qreal dpi = screendpi * zooms[Zoom] / 100;
    // Each step in zooms gives a whole number here (125 % is 120), so the cast to int loses
    // nothing and the rectangles agree with the dpi given to drawpage().
    const QSize full = paper.fullRectPixels(static_cast<int>(dpi)).size();
    const QRect inside = paper.paintRectPixels(static_cast<int>(dpi));
    QImage sheet(full, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    sheet.fill(Qt::white);
    if (!Printout.pages.empty()) {
      // The painter lives in this block so that it has let go of the sheet before the pixmap is
      // made from it.
      QPainter painter(&sheet);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.translate(inside.topLeft());
      const auto i = static_cast<std::size_t>(At);
      drawpage(painter, Printout.pages[i], inside.size(), dpi,
               i < Printout.footers.size() ? Printout.footers[i] : TSheetFooter{});
    }
    Page->setPixmap(QPixmap::fromImage(sheet));
  }

  const TPrintedDocument& Printout;
  QPushButton* Previous = nullptr;
  QPushButton* Next = nullptr;
  QLabel* Where = nullptr;
  QLabel* Page = nullptr;
  QScrollArea* Scroll = nullptr;
  int At = 0;
  int Zoom = 2;  // 100 %
};
}  // namespace

bool TQtPlatform::previewing() const {
  return kelvorasettings().value(previewkey, false).toBool();
}

void TQtPlatform::setpreviewing(bool on) {
  kelvorasettings().setValue(previewkey, on);
  kelvorasettings().sync();
}

bool TQtPlatform::previewprintout(const TPrintedDocument& printout, std::string_view document) {
  // The dialog keeps a reference to the printout, which is enough because it is gone before this
  // call returns.
  TPreviewDialog dialog(
      printout,
      document.empty() ? QString::fromStdString(ktr("platform", "Printout")) : toqt(document),
      ownerwidget(nullptr));
  entermodal();
  const int result = runmodal(dialog);
  endmodalrun();
  return result == QDialog::Accepted;
}
