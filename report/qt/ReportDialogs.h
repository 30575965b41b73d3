#pragma once
// The report's dialogs: the preview (報告書), one tab per page family with
// zoom, paging and wheel scrolling, and the print dialog (印刷), which prints
// the chosen families in one job. Both are created once with the other
// forms; the preview installs itself as the opener of the report menu items.
// The preview runs the page functions on show and on a tab, page, wheel or
// zoom step, never inside a paint event, which only plays the recorded page.
#include <QDialog>
#include <QMargins>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "model/ReportPaging.h"
#include "rendering/CanvasCallList.h"
#include "rendering/qt/QtCanvas.h"
#include "report/ReportFamilies.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;

// The caption of a family: its preview tab's and its print check box's.
QString ReportFamilyCaption(int32_t kind);

// The image of a preview tab: the last page handed to it, kept as the calls
// that drew it and drawn, stretched to the image's size, into an image for
// the screen (QtCanvas::SetImageForScreen) of the whole page at that size,
// one for all the tabs, a part at a time as the window asks for it; the
// parts drawn are laid on the window from there until the page or the size
// changes. Whatever part is painted, the window shows the pixels of the page
// drawn whole. The image for the screen is let go when the tab is hidden.
class TPageImage : public QWidget {
  Q_OBJECT

 public:
  explicit TPageImage(QWidget* parent);
  ~TPageImage() override;
  // Takes the page's calls; page is given back holding the page before.
  void SetPage(CanvasCallList& page);
  const CanvasCallList& Page() const { return page_; }  // for the tests
  bool HasPage() const { return !page_.Empty(); }
  // Draws the page on painter, whose logical units are those the page was
  // drawn in (PagePictureWidth by PagePictureHeight).
  void DrawPage(QPainter& painter);
  // The canvas that draws the page, to measure the texts of a page to come:
  // what it measures it keeps to draw.
  Canvas& MeasuringCanvas() { return canvas_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Lets the image for the screen go if it holds this image's page.
  void ReleaseScreenSheet();

  CanvasCallList page_;
  // Tells the pages handed over apart, in every image: the image for the
  // screen holds the parts drawn of one.
  uint64_t pageSerial_ = 0;
  // Keeps the texts' widths, outlines and glyphs from one repaint to the next.
  QtCanvas canvas_;
};

class TOhoukokushoDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TOhoukokushoDlg(QWidget* parent);

  // The report menu's command: the tab of kind, its page, the dialog modally.
  void OpenOn(int kind, int wantedPage);
  // Every image to width x height pixels, every tab scrolled to its top left.
  void ResizePreviewImages(double width, double height);
  // Draws the shown tab's page and updates the paging controls.
  void DrawShownPage();
  // The size and place at the first opening: wide enough for every family's
  // tab, no larger than the screen's available area with the window's frame
  // (the tabs scroll on a narrower screen), over the middle of the main
  // window with the whole frame inside the area. Later openings keep the
  // size and place the user left. The area at the first opening ends above
  // the main window's status line, where that leaves room for most of a
  // page. The frame is reckoned before the window manager has drawn it: once
  // it has, the dialog is fitted again by the frame as drawn.
  void FitToScreen(const QRect& screenArea);

  QTabWidget* PageControl1 = nullptr;
  QScrollArea* Scrolls[ReportPageKindCount] = {};
  TPageImage* Images[ReportPageKindCount] = {};
  QLabel* Label1 = nullptr;
  QComboBox* Cbairitsu = nullptr;
  QPushButton* Bpagewidth = nullptr;
  QPushButton* Bpageall = nullptr;
  QPushButton* Bprinter = nullptr;
  QPushButton* Bprint = nullptr;
  QPushButton* OKBtn = nullptr;
  QLabel* Lpage = nullptr;
  QPushButton* Bprevi = nullptr;
  QPushButton* Bnext = nullptr;

 public slots:
  void FormShow();
  void CbairitsuChange();
  void BpagewidthClick();
  void BpageallClick();
  void BnextClick();
  void BpreviClick();
  void PageControl1Change();
  void FormMouseWheelDown();
  void FormMouseWheelUp();
  void BprinterClick();
  void BprintClick();

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The zoom in force: images resized, the combo showing it.
  void ApplyZoom(bool showInCombo);
  void ScrollAllBy(int dy);

  // The vertical scroll position of every tab: a tab not shown has no
  // scroll range of its own yet, so it takes its position when it is shown.
  int scrollTop_[ReportPageKindCount] = {};
  // The dialog's width with every tab shown whole.
  int widthForTabs_ = 0;
  bool fitted_ = false;
  // The area of the last fit and the frame it reckoned with; the frame is
  // checked at the first paint after the fit.
  QRect fitArea_;
  QMargins fitFrame_;
  bool frameCheckDue_ = false;
};

class TDprintDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TDprintDlg(QWidget* parent);

  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QRadioButton* R1 = nullptr;
  QRadioButton* R2 = nullptr;
  QRadioButton* R3 = nullptr;
  // The check boxes by print position.
  QCheckBox* Checks[PrintPositionCount] = {};
  QPushButton* CancelBtn = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* OKBtn = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QPushButton* Bkaberyou = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QPushButton* Bkenshou = nullptr;
  QPushButton* Bprinter = nullptr;

 public slots:
  void FormShow();
  void Button1Click();
  void Button2Click();
  void BprinterClick();
  void OKBtnClick();
  void BkaberyouClick();
  void BkenshouClick();

 protected:
  void showEvent(QShowEvent* event) override;
};
