#include "report/qt/ReportDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "forms/FormKit.h"
#include "forms/Forms.h"
#include "forms/MainFormPort.h"
#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"
#include "model/ViewState.h"
#include "platform/qt/ModalDialogs.h"
#include "report/ReportPreview.h"
#include "report/ReportPrinting.h"
#include "report/qt/ReportPrintService.h"

namespace {

// The margins a window's frame adds around it; none before the window
// manager has framed it (and none without a window manager).
QMargins DrawnMargins(const QWidget* window) {
  const QRect outer = window->frameGeometry();
  const QRect inner = window->geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// The least height of the preview's frame above the main window's status
// line: most of a page at the opening zoom.
constexpr int kLeastHeightAboveStatusLine = 640;

// The screen's available area less the main window's status line below it,
// where that leaves the preview room enough: the line that reports a print
// stays in view.
QRect AreaAboveStatusLine(const QRect& available) {
  const MainFormPort* main = GetMainFormPort();
  if (!main || !main->MainFormShown()) return available;
  const QRect status = main->StatusBarOnScreen();
  if (status.isEmpty() || !available.intersects(status) || status.top() <= available.center().y())
    return available;
  QRect above = available;
  above.setBottom(status.top() - 1);
  return above.height() >= kLeastHeightAboveStatusLine ? above : available;
}

// A family's preview tab (caption, tab sheet, scroll box and image) and, for
// a family with a print position, the name of its print check box, whose
// caption is the tab's.
struct PreviewTabNames {
  const char* Caption;
  const char* Sheet;
  const char* Scroll;
  const char* Image;
  const char* PrintCheck;  // "" for a family without a print position
};

// By page kind.
constexpr PreviewTabNames PreviewTabs[] = {
    {"表紙", "TabSheet10", "Shoukoku", "Ihoukoku", "Choukoku"},
    {"平面図", "TabSheet11", "Splan", "Iplan", "Cplan"},
    {"基礎", "TabSheet12", "Skiso", "Ikiso", "Ckiso"},
    {"必要耐力", "TabSheet1", "Shitsuyou", "Ihitsuyou", "Chitsuyou"},
    {"壁耐力剛性", "TabSheet2", "Skabe", "Ikabe", "Ckabe"},
    {"重心", "TabSheet3", "Sjushin", "Ijushin", "Cjushin"},
    {"剛心･偏心率", "TabSheet4", "Sgoushin", "Igoushin", "Cgoushin"},
    {"柱引抜力", "TabSheet6", "Shikinuki", "Ihikinuki", "Chikinuki"},
    {"柱引抜軸組図", "TabSheet14", "Sjikugumi", "Ijikugumi", "Cjikugumi"},
    {"床耐力", "TabSheet7", "Syukatai", "Iyukatai", "Cyukatai"},
    {"床耐力検定", "TabSheet8", "Syukaken", "Iyukaken", "Cyukaken"},
    {"上部構造評点", "TabSheet9", "Shyouten", "Ihyouten", "Chyouten"},
    {"壁量計算", "TabSheet13", "Skaberyou", "Ikaberyou", ""},
    {"検証法表紙", "TabSheet5", "Skensho", "Ikensho", ""},
};
static_assert(std::size(PreviewTabs) == ReportPageKindCount, "one preview tab per ReportPageKind");

constexpr bool EveryPrintPositionHasACheckBox() {
  for (const int32_t kind : PrintPositionKinds)
    if (PreviewTabs[kind].PrintCheck[0] == '\0') return false;
  return true;
}
static_assert(EveryPrintPositionHasACheckBox(), "a family with a print position names its check box");

// The first family whose tab names a print check box but that has no print
// position, or ReportPageKindCount. Left out of PrintPositionKinds
// (report/ReportFamilies.h), a family loses its check box and its place in
// the whole report, although its check box's name stays here.
constexpr ReportPageKind CheckBoxWithoutAPrintPosition() {
  for (int32_t kind = 0; kind < ReportPageKindCount; ++kind)
    if (PreviewTabs[kind].PrintCheck[0] != '\0' &&
        std::find(std::begin(PrintPositionKinds), std::end(PrintPositionKinds), kind) ==
            std::end(PrintPositionKinds))
      return static_cast<ReportPageKind>(kind);
  return ReportPageKindCount;
}
// The compiler names such a family as the argument of this template:
// "FamilyWithACheckBoxButNoPrintPosition<PageCentreOfGravity>".
template <ReportPageKind Family>
struct FamilyWithACheckBoxButNoPrintPosition {
  static_assert(
      Family == ReportPageKindCount,
      "the family in <> names a print check box in PreviewTabs but has no print position: give it its place in print order in PrintPositionKinds (report/ReportFamilies.h)");
  static constexpr bool None = true;
};
static_assert(FamilyWithACheckBoxButNoPrintPosition<CheckBoxWithoutAPrintPosition()>::None);

// The scroll step of one wheel notch, in pixels.
constexpr int WheelStep = 30;

QString Qs(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString ReportFamilyCaption(int32_t kind) {
  return kind >= 0 && kind < ReportPageKindCount ? QString::fromUtf8(PreviewTabs[kind].Caption) : QString();
}

// ---------------------------------------------------------------------------
// TPageImage

namespace {

// The page of the image painted last, drawn for the screen: an image of the
// whole page at the image's size, in which only the parts painted so far are
// drawn (the memory of the rest is never written). One serves the preview's
// images, which show one at a time.
struct ScreenSheet {
  QImage pixels;
  const TPageImage* image = nullptr;
  uint64_t page = 0;  // TPageImage::pageSerial_ of the page drawn
  QRegion drawn;      // in the image's pixels
};

ScreenSheet& TheScreenSheet() {
  static ScreenSheet sheet;
  return sheet;
}

uint64_t NextPageSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

}  // namespace

TPageImage::TPageImage(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
}

TPageImage::~TPageImage() { ReleaseScreenSheet(); }

void TPageImage::SetPage(CanvasCallList& page) {
  page_.SwapCalls(page);
  pageSerial_ = NextPageSerial();
  // A page covers all of the image: its white needs no painting beneath.
  setAttribute(Qt::WA_OpaquePaintEvent, HasPage());
  update();
}

void TPageImage::DrawPage(QPainter& painter) {
  canvas_.Begin(&painter, QPoint(0, 0));
  page_.PlayOn(canvas_);
  canvas_.End();
}

void TPageImage::ReleaseScreenSheet() {
  ScreenSheet& sheet = TheScreenSheet();
  if (sheet.image == this) sheet = ScreenSheet();
}

void TPageImage::hideEvent(QHideEvent* event) {
  // A tab left or the preview closed: the memory of its page goes.
  ReleaseScreenSheet();
  QWidget::hideEvent(event);
}

void TPageImage::paintEvent(QPaintEvent* event) {
  if (!HasPage()) return;
  const double scaleX = width() / PreviewPageWidth, scaleY = height() / PreviewPageHeight;
  const qreal ratio = devicePixelRatioF();
  const int whole = static_cast<int>(ratio);
  ScreenSheet& sheet = TheScreenSheet();
  if (ratio == whole) {
    const QSize pixels = size() * whole;
    if (sheet.pixels.size() != pixels || sheet.pixels.devicePixelRatio() != ratio) {
      sheet = ScreenSheet();
      sheet.pixels = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
      sheet.pixels.setDevicePixelRatio(ratio);
    }
    if (sheet.image != this || sheet.page != pageSerial_) {
      sheet.image = this;
      sheet.page = pageSerial_;
      sheet.drawn = QRegion();
    }
  }
  if (ratio != whole || sheet.pixels.isNull()) {
    // A screen of a fractional ratio, or no memory for the image.
    sheet = ScreenSheet();
    QPainter painter(this);
    painter.scale(scaleX, scaleY);
    DrawPage(painter);
    return;
  }
  // The part to paint is drawn into an image for the screen, where the
  // canvas sets the pixels of the page's straight lines and dots itself,
  // and laid on the window in one piece. The image is the whole page's and
  // the part is its engine's system clip, as a window's exposed part is
  // when Qt paints a widget: lines that cross the part's edges, glyphs near
  // them and hatches come out as on the whole page. On an image of the
  // part's own size they did not: the painter cuts a line off at the
  // device's edges before it steps along it (and so picks other pixels for
  // its slant and its joins), smooths a glyph near an edge otherwise and
  // lays hatches from the device's corner.
  const QRect area = event->rect() & rect();
  if (area.isEmpty()) return;
  if (const QRegion missing = QRegion(area).subtracted(sheet.drawn); !missing.isEmpty()) {
    // One rectangle (the canvas writes its own pixels within a rectangle);
    // what it covers of the parts drawn before comes out the same again.
    const QRect part = missing.boundingRect();
    QPaintEngine* const engine = sheet.pixels.paintEngine();
    engine->setSystemClip(QRegion(QRect(part.topLeft() * whole, part.size() * whole)));
    {
      QPainter painter(&sheet.pixels);
      painter.fillRect(part, Qt::white);
      painter.scale(scaleX, scaleY);
      canvas_.SetImageForScreen(true);
      DrawPage(painter);
      canvas_.SetImageForScreen(false);
    }
    engine->setSystemClip(QRegion());
    sheet.drawn += part;
  }
  QPainter(this).drawImage(area.topLeft(), sheet.pixels, QRect(area.topLeft() * whole, area.size() * whole));
}

// ---------------------------------------------------------------------------
// TOhoukokushoDlg

TOhoukokushoDlg::TOhoukokushoDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("OhoukokushoDlg"));
  setProperty("formClass", QStringLiteral("TOhoukokushoDlg"));
  setWindowTitle(QStringLiteral("報告書"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
  resize(984, 762);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  PageControl1 = Named(new QTabWidget(this), "PageControl1");
  for (int k = 0; k < ReportPageKindCount; ++k) {
    auto* scroll = Named(new QScrollArea, PreviewTabs[k].Scroll);
    scroll->setProperty("tabSheet", QString::fromLatin1(PreviewTabs[k].Sheet));
    scroll->setWidgetResizable(false);
    // A page narrower than the view stands in its middle.
    scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Images[k] = Named(new TPageImage(scroll), PreviewTabs[k].Image);
    scroll->setWidget(Images[k]);
    scroll->viewport()->installEventFilter(this);
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, k](int value) {
      if (PageControl1->currentIndex() == k) scrollTop_[k] = value;
    });
    Scrolls[k] = scroll;
    PageControl1->addTab(scroll, QString::fromUtf8(PreviewTabs[k].Caption));
  }
  layout->addWidget(PageControl1, 1);

  auto* panel = Named(new QWidget(this), "Panel1");
  panel->setFixedWidth(90);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(4, 4, 4, 4);
  Label1 = NewLabel(panel, "Label1", "表示倍率");
  Cbairitsu = Named(new QComboBox(panel), "Cbairitsu");
  Cbairitsu->setEditable(true);
  for (const char* item : {"25%", "50%", "100%", "200%", "400%"})
    Cbairitsu->addItem(QString::fromLatin1(item));
  Bpagewidth = NewButton(panel, "Bpagewidth", "ページ幅");
  Bpageall = NewButton(panel, "Bpageall", "ページ全体");
  Bprinter = NewButton(panel, "Bprinter", "プリンタの設定");
  Bprint = NewButton(panel, "Bprint", "印刷");
  OKBtn = NewButton(panel, "OKBtn", "閉じる");
  OKBtn->setDefault(true);
  Lpage = NewLabel(panel, "Lpage", "");
  Lpage->setAlignment(Qt::AlignCenter);
  Bprevi = NewButton(panel, "Bprevi", "↑");
  Bnext = NewButton(panel, "Bnext", "↓");
  for (QPushButton* button : {Bprevi, Bnext}) {
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    button->setEnabled(false);
  }
  for (QWidget* w :
       std::initializer_list<QWidget*>{Label1, Cbairitsu, Bpagewidth, Bpageall, Bprinter, Bprint, OKBtn})
    column->addWidget(w);
  column->addSpacing(12);
  for (QWidget* w : std::initializer_list<QWidget*>{Lpage, Bprevi, Bnext}) column->addWidget(w);
  column->addStretch(1);
  layout->addWidget(panel);

  connect(Cbairitsu, &QComboBox::editTextChanged, this, &TOhoukokushoDlg::CbairitsuChange);
  connect(Bpagewidth, &QPushButton::clicked, this, &TOhoukokushoDlg::BpagewidthClick);
  connect(Bpageall, &QPushButton::clicked, this, &TOhoukokushoDlg::BpageallClick);
  connect(Bprinter, &QPushButton::clicked, this, &TOhoukokushoDlg::BprinterClick);
  connect(Bprint, &QPushButton::clicked, this, &TOhoukokushoDlg::BprintClick);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(Bprevi, &QPushButton::clicked, this, &TOhoukokushoDlg::BpreviClick);
  connect(Bnext, &QPushButton::clicked, this, &TOhoukokushoDlg::BnextClick);
  connect(PageControl1, &QTabWidget::currentChanged, this, &TOhoukokushoDlg::PageControl1Change);

  // Creation: the page fills the width of the page control at design size.
  SetPreviewPageSize();
  layout->activate();
  PreviewZoom = PageWidthZoom(890);
  ApplyZoom(true);
  widthForTabs_ = width() - PageControl1->width() + PageControl1->tabBar()->sizeHint().width();
}

void TOhoukokushoDlg::OpenOn(int kind, int wantedPage) {
  if (kind < 0 || kind >= ReportPageKindCount) return;
  if (!fitted_) {
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (const QScreen* screen = main ? main->screen() : this->screen())
      FitToScreen(screen->availableGeometry());
  }
  PreviewWantedPage = wantedPage;
  {
    // The page is drawn once the dialog shows.
    const QSignalBlocker blocker(PageControl1);
    PageControl1->setCurrentIndex(kind);
  }
  RunModal(*this);
}

void TOhoukokushoDlg::FitToScreen(const QRect& screenArea) {
  fitted_ = true;
  fitArea_ = screenArea;
  const QRect available = AreaAboveStatusLine(screenArea);
  // The frame the window manager adds: the dialog's own once it has been
  // framed, before that the main window's, and the fit is checked again
  // once the dialog's own is drawn.
  QMargins frame = DrawnMargins(this);
  if (!testAttribute(Qt::WA_WState_Created) && parentWidget() && parentWidget()->window()->isVisible())
    frame = DrawnMargins(parentWidget()->window());
  fitFrame_ = frame;
  frameCheckDue_ = true;
  resize(std::min(std::max(width(), widthForTabs_), available.width() - frame.left() - frame.right()),
         std::min(height(), available.height() - frame.top() - frame.bottom()));
  // Over the middle of the main window, the whole frame on the screen.
  const QSize whole = size().grownBy(frame);
  const QRect over = parentWidget() ? parentWidget()->window()->frameGeometry() : available;
  const int left = std::clamp(over.center().x() - whole.width() / 2, available.left(),
                              std::max(available.left(), available.right() + 1 - whole.width()));
  const int top = std::clamp(over.center().y() - whole.height() / 2, available.top(),
                             std::max(available.top(), available.bottom() + 1 - whole.height()));
  move(left, top);
}

void TOhoukokushoDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
  DrawShownPage();
}

bool TOhoukokushoDlg::event(QEvent* event) {
  // The first paint after the fit comes once the window manager has framed
  // the dialog: the fit is made again, outside the paint, if the frame as
  // drawn is not the one it reckoned with.
  if (event->type() == QEvent::Paint && frameCheckDue_) {
    frameCheckDue_ = false;
    QTimer::singleShot(0, this, [this] {
      if (isVisible() && DrawnMargins(this) != fitFrame_) FitToScreen(fitArea_);
      frameCheckDue_ = false;
    });
  }
  return QDialog::event(event);
}

void TOhoukokushoDlg::FormShow() {
  PageControl1->setTabVisible(PageWallQuantity, ProjectSettings.WallQuantityFeature == SettingOn);
  PageControl1->setTabVisible(PageVerification, ProjectSettings.VerificationFeature == SettingOn);
}

void TOhoukokushoDlg::DrawShownPage() {
  const int kind = PageControl1->currentIndex();
  if (kind < 0 || kind >= ReportPageKindCount) return;
  const PreviewPaging paging = DrawPreviewPageInto(Images[kind], kind);
  Bnext->setEnabled(paging.NextEnabled);
  Bprevi->setEnabled(paging.PreviousEnabled);
  Lpage->setText(Qs(paging.Label));
}

void TOhoukokushoDlg::ResizePreviewImages(double width, double height) {
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);
  for (int k = 0; k < ReportPageKindCount; ++k) {
    scrollTop_[k] = 0;
    Scrolls[k]->horizontalScrollBar()->setValue(0);
    Scrolls[k]->verticalScrollBar()->setValue(0);
    Images[k]->setFixedSize(w, h);
  }
}

void TOhoukokushoDlg::ApplyZoom(bool showInCombo) {
  if (showInCombo) {
    // Writing the text from here is no change of the combo: the fitted zoom stays.
    const QSignalBlocker blocker(Cbairitsu);
    Cbairitsu->setEditText(Qs(PercentTextOfZoom(PreviewZoom)));
  }
  ResizePreviewImages(PreviewPageWidth * PreviewZoom, PreviewPageHeight * PreviewZoom);
}

void TOhoukokushoDlg::CbairitsuChange() {
  const QString text = Cbairitsu->currentText();
  double zoom = PreviewZoom;
  if (!ZoomOfPercentText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()),
                         zoom))
    return;
  PreviewZoom = zoom;
  ApplyZoom(false);
}

void TOhoukokushoDlg::BpagewidthClick() {
  PreviewZoom = PageWidthZoom(PageControl1->width());
  ApplyZoom(true);
}

void TOhoukokushoDlg::BpageallClick() {
  // The view of the shown tab without scroll bars: the page needs none.
  const QSize view = Scrolls[std::max(0, PageControl1->currentIndex())]->maximumViewportSize();
  PreviewZoom = WholePageZoom(view.width(), view.height());
  ApplyZoom(true);
}

void TOhoukokushoDlg::BnextClick() {
  PreviewTab = PageControl1->currentIndex();
  ++PreviewPage[PreviewTab];
  DrawShownPage();
}

void TOhoukokushoDlg::BpreviClick() {
  PreviewTab = PageControl1->currentIndex();
  --PreviewPage[PreviewTab];
  DrawShownPage();
}

void TOhoukokushoDlg::PageControl1Change() {
  const int kind = PageControl1->currentIndex();
  if (kind >= 0 && kind < ReportPageKindCount) Scrolls[kind]->verticalScrollBar()->setValue(scrollTop_[kind]);
  if (isVisible()) DrawShownPage();
}

void TOhoukokushoDlg::ScrollAllBy(int dy) {
  // Every tab's image has the size and the place of the shown one, and so its range.
  const int kind = std::max(0, PageControl1->currentIndex());
  const int maximum = std::max(0, Scrolls[kind]->verticalScrollBar()->maximum());
  for (int k = 0; k < ReportPageKindCount; ++k) {
    scrollTop_[k] = std::clamp(scrollTop_[k] + dy, 0, maximum);
    Scrolls[k]->verticalScrollBar()->setValue(scrollTop_[k]);
  }
  DrawShownPage();
}

void TOhoukokushoDlg::FormMouseWheelDown() { ScrollAllBy(WheelStep); }

void TOhoukokushoDlg::FormMouseWheelUp() { ScrollAllBy(-WheelStep); }

bool TOhoukokushoDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (delta < 0) FormMouseWheelDown();
    if (delta > 0) FormMouseWheelUp();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TOhoukokushoDlg::BprinterClick() { PrinterSetupDone = RunPrinterSetupDialog(); }

void TOhoukokushoDlg::BprintClick() {
  if (DprintDlg) RunModal(*DprintDlg);
}

// ---------------------------------------------------------------------------
// TDprintDlg

namespace {

// The check boxes stand in two columns in the order of the preview's tabs
// (not in print order), a row every 23 pixels from y = 62.
constexpr int PrintCheckTop = 62;
constexpr int PrintCheckStep = 23;
constexpr int PrintCheckRows = (PrintPositionCount + 1) / 2;

// The place of the check box of print position p in its group box.
QPoint PrintCheckPlace(int p) {
  int slot = 0;
  for (const int32_t kind : PrintPositionKinds) slot += kind < PrintPositionKinds[p] ? 1 : 0;
  return {slot < PrintCheckRows ? 16 : 135, PrintCheckTop + PrintCheckStep * (slot % PrintCheckRows)};
}

}  // namespace

TDprintDlg::TDprintDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DprintDlg"));
  setProperty("formClass", QStringLiteral("TDprintDlg"));
  setWindowTitle(QStringLiteral("印刷"));
  // As high as the rows of check boxes need.
  const int checksHeight = PrintCheckTop + PrintCheckStep * PrintCheckRows + 1;
  setFixedSize(428, 6 + checksHeight + 8);

  GroupBox2 = NewGroupBox(this, "GroupBox2", "計算書");
  GroupBox2->setGeometry(8, 6, 329, checksHeight);
  GroupBox3 = NewGroupBox(GroupBox2, "GroupBox3", "印刷対象 （ここでは変更出来ません）");
  GroupBox3->setGeometry(8, 14, 226, 42);
  R1 = Named(new QRadioButton(QStringLiteral("現況"), GroupBox3), "R1");
  R2 = Named(new QRadioButton(QStringLiteral("改修案１"), GroupBox3), "R2");
  R3 = Named(new QRadioButton(QStringLiteral("改修案２"), GroupBox3), "R3");
  int x = 8;
  for (QRadioButton* radio : {R1, R2, R3}) {
    radio->setGeometry(x, 18, 70, 20);
    radio->setEnabled(false);
    x += 72;
  }
  for (int p = 0; p < PrintPositionCount; ++p) {
    const PreviewTabNames& family = PreviewTabs[PrintPositionKinds[p]];
    Checks[p] = NewCheckBox(GroupBox2, family.PrintCheck, family.Caption);
    Checks[p]->setGeometry(QRect(PrintCheckPlace(p), QSize(112, 20)));
  }
  CancelBtn = NewButton(GroupBox2, "CancelBtn", "キャンセル");
  Button1 = NewButton(GroupBox2, "Button1", "全て選択");
  Button2 = NewButton(GroupBox2, "Button2", "全て解除");
  OKBtn = NewButton(GroupBox2, "OKBtn", "印刷");
  CancelBtn->setGeometry(244, 18, 77, 26);
  Button1->setGeometry(244, 60, 77, 26);
  Button2->setGeometry(244, 90, 77, 26);
  OKBtn->setGeometry(244, 128, 77, 64);
  QFont bold = OKBtn->font();
  bold.setBold(true);
  OKBtn->setFont(bold);
  OKBtn->setDefault(true);

  GroupBox1 = NewGroupBox(this, "GroupBox1", "壁量計算");
  GroupBox1->setGeometry(343, 6, 78, 58);
  Bkaberyou = NewButton(GroupBox1, "Bkaberyou", "印刷");
  Bkaberyou->setGeometry(8, 22, 62, 28);
  GroupBox4 = NewGroupBox(this, "GroupBox4", "検証法表紙");
  GroupBox4->setGeometry(343, 70, 78, 58);
  Bkenshou = NewButton(GroupBox4, "Bkenshou", "印刷");
  Bkenshou->setGeometry(8, 22, 62, 28);
  Bprinter = NewButton(this, "Bprinter", "プリンタの設定");
  Bprinter->setGeometry(343, 150, 78, 50);

  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button1, &QPushButton::clicked, this, &TDprintDlg::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TDprintDlg::Button2Click);
  connect(Bprinter, &QPushButton::clicked, this, &TDprintDlg::BprinterClick);
  connect(OKBtn, &QPushButton::clicked, this, &TDprintDlg::OKBtnClick);
  connect(Bkaberyou, &QPushButton::clicked, this, &TDprintDlg::BkaberyouClick);
  connect(Bkenshou, &QPushButton::clicked, this, &TDprintDlg::BkenshouClick);
}

void TDprintDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TDprintDlg::FormShow() {
  for (int p = 0; p < PrintPositionCount; ++p) Checks[p]->setChecked(PrintSelection[p] == 1);
  (CurrentVariant == 0 ? R1 : CurrentVariant == 1 ? R2 : R3)->setChecked(true);
  GroupBox1->setVisible(ProjectSettings.WallQuantityFeature == SettingOn);
  GroupBox4->setVisible(ProjectSettings.VerificationFeature == SettingOn);
}

void TDprintDlg::Button1Click() {
  for (QCheckBox* box : Checks) box->setChecked(true);
}

void TDprintDlg::Button2Click() {
  for (QCheckBox* box : Checks) box->setChecked(false);
}

void TDprintDlg::BprinterClick() { PrinterSetupDone = RunPrinterSetupDialog(); }

void TDprintDlg::OKBtnClick() {
  for (int p = 0; p < PrintPositionCount; ++p) PrintSelection[p] = Checks[p]->isChecked() ? 1 : 0;
  const std::vector<int32_t> kinds = SelectedPrintKinds();
  if (!kinds.empty()) {
    if (PrinterSetupDone == 0) PrinterSetupDone = RunPrinterSetupDialog();
    if (PrinterSetupDone != 0) RunPrintCommand(kinds, this);
  }
  done(ModalOk);
}

void TDprintDlg::BkaberyouClick() {
  RunPrintCommand({PageWallQuantity}, this);
  done(ModalOk);
}

void TDprintDlg::BkenshouClick() {
  RunPrintCommand({PageVerification}, this);
  done(ModalOk);
}
