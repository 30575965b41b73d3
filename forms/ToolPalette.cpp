#include "forms/ToolPalette.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "forms/MainFormPort.h"
#include "platform/qt/NumberEdits.h"
#include "presentation/WindowState.h"

TToolPalette::TToolPalette(const char* formClass, const char* instanceName, const QString& caption,
                           int dockEntry, QWidget* parent, OwnContent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      dockEntry_(dockEntry) {
  setObjectName(QString::fromLatin1(instanceName));
  setProperty("formClass", QString::fromLatin1(formClass));
  setWindowTitle(caption);
  setAttribute(Qt::WA_ShowWithoutActivating);
}

TToolPalette::TToolPalette(const char* formClass, const char* instanceName, const QString& caption,
                           int dockEntry, QWidget* parent)
    : TToolPalette(formClass, instanceName, caption, dockEntry, parent, OwnContent{}) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(caption, this));
  setFixedSize(300, 100);
}

namespace {
// The room between a docked palette and the top and right edges of the plan.
constexpr int kDockMargin = 15;

// The margins a window's frame adds around it; none before the window
// manager has framed it (and none without a window manager).
QMargins DrawnMargins(const QWidget* window) {
  const QRect outer = window->frameGeometry();
  const QRect inner = window->geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}
}  // namespace

void TToolPalette::ShowAgain() {
  std::vector<std::pair<QLineEdit*, QString>> edits;
  std::vector<std::pair<QComboBox*, QString>> combos;
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    if (IsNumberRefused(edit)) edits.emplace_back(edit, edit->text());
  for (QComboBox* combo : findChildren<QComboBox*>())
    if (IsNumberRefused(combo)) combos.emplace_back(combo, combo->currentText());
  show();
  // Given back as typed: each field's change handler flags it again and
  // keeps the number its settings hold.
  for (const auto& [edit, text] : edits)
    if (edit->text() != text) edit->setText(text);
  for (const auto& [combo, text] : combos)
    if (combo->currentText() != text) combo->setEditText(text);
}

void TToolPalette::showEvent(QShowEvent* event) {
  WatchControls();
  KeepTitleWhole();
  // Back where it was when it was hidden.
  if (place_) MoveFrameTo(*place_);
  // Shown without taking the focus, a palette may never be activated: its
  // first appearance counts as its first activation.
  FormActivate();
  QDialog::showEvent(event);
  KeepOffTheMenuBar();
  frameCheckDue_ = true;
}

void TToolPalette::hideEvent(QHideEvent* event) {
  // Where the user left it, with the frame as drawn.
  if (!DrawnMargins(this).isNull()) drawnMargins_ = DrawnMargins(this);
  place_ = FrameOnScreen().topLeft();
  frameCheckDue_ = false;
  QDialog::hideEvent(event);
}

void TToolPalette::closeEvent(QCloseEvent* event) {
  // The palette belongs to its edit mode: it goes when the mode is left.
  event->ignore();
}

void TToolPalette::WatchControls() {
  if (watching_) return;
  watching_ = true;
  const auto clear = [] {
    if (MainFormPort* main = GetMainFormPort()) main->ClearStatusText();
  };
  // Signals of the user's own changes only: what the program sets in the
  // controls to show the palette's settings leaves the status bar.
  for (QAbstractButton* button : findChildren<QAbstractButton*>())
    connect(button, &QAbstractButton::clicked, this, clear);
  for (QComboBox* list : findChildren<QComboBox*>()) connect(list, &QComboBox::activated, this, clear);
  for (QLineEdit* edit : findChildren<QLineEdit*>()) connect(edit, &QLineEdit::textEdited, this, clear);
}

int TToolPalette::WidthForTitle() const {
  // A title bar holds the window's icon and up to three buttons, each about
  // as wide as the bar is high, beside the title.
  const int bar =
      std::max(FrameMargins().top(), style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
  return QFontMetrics(QGuiApplication::font()).horizontalAdvance(windowTitle()) + 4 * bar + bar / 2;
}

void TToolPalette::KeepTitleWhole() {
  const int need = WidthForTitle();
  if (width() >= need) return;
  if (minimumWidth() == maximumWidth())
    setFixedWidth(need);
  else
    setMinimumWidth(need);
}

bool TToolPalette::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  // The first paint after a show comes once the window manager has framed
  // the palette; the frame is put right just after it, outside the paint.
  if (event->type() == QEvent::Paint && frameCheckDue_) {
    frameCheckDue_ = false;
    QTimer::singleShot(0, this, [this] { PutFrameRight(); });
  }
  return QDialog::event(event);
}

void TToolPalette::FormActivate() {
  const MainFormPort* main = GetMainFormPort();
  if (dockEntry_ < 0 || dockEntry_ >= PaletteCount || PaletteDocked[dockEntry_] != 0 || !main) return;
  // By the plan as it lies on the screen: below the title bar and the menu
  // bar, however tall the window manager and the font make them.
  const QRect plan = main->PlanOnScreen();
  MoveFrameTo(QPoint(main->MainFormPosition().x() + plan.width() - FrameOnScreen().width() - kDockMargin,
                     plan.top() + kDockMargin));
  KeepOffTheControlPanel();
  raise();
  PaletteDocked[dockEntry_] = 1;
}

QMargins TToolPalette::FrameMargins() const {
  const QMargins drawn = DrawnMargins(this);
  if (!drawn.isNull()) return drawn;
  if (drawnMargins_) return *drawnMargins_;
  // Never framed yet: as the main window is.
  if (const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
    if (main->isVisible()) return DrawnMargins(main);
  return {};
}

QRect TToolPalette::FrameOnScreen() const { return geometry().marginsAdded(FrameMargins()); }

void TToolPalette::MoveFrameTo(const QPoint& topLeft) {
  const QMargins margins = FrameMargins();
  // The place of the window itself: what the frame puts around it is known.
  setGeometry(QRect(topLeft + QPoint(margins.left(), margins.top()), size()));
  place_ = topLeft;
}

void TToolPalette::PutFrameRight() {
  if (!isVisible() || DrawnMargins(this).isNull()) return;
  drawnMargins_ = DrawnMargins(this);
  if (place_ && frameGeometry().topLeft() != *place_) MoveFrameTo(*place_);
  KeepOffTheMenuBar();
}

void TToolPalette::KeepOffTheControlPanel(bool withinThePlan) {
  const MainFormPort* main = GetMainFormPort();
  if (!main || !main->MainFormShown()) return;
  const QRect controls = main->ControlPanelOnScreen();
  const int planLeft = main->PlanOnScreen().left();
  const QRect frame = FrameOnScreen();
  int left = frame.left();
  // Over the plan, as far right as the panel lets it, but not beyond the
  // plan's left edge.
  if (frame.intersects(controls)) left = std::max(controls.left() - frame.width(), planLeft);
  if (withinThePlan) left = std::max(left, std::min(planLeft, controls.left() - frame.width()));
  if (left != frame.left()) MoveFrameTo(QPoint(left, frame.top()));
  KeepOffTheMenuBar();
}

void TToolPalette::KeepOffTheMenuBar() {
  const MainFormPort* main = GetMainFormPort();
  if (!main || !main->MainFormShown()) return;
  const QRect menus = main->MenuBarOnScreen();
  const QRect frame = FrameOnScreen();
  if (frame.intersects(menus)) MoveFrameTo(QPoint(frame.left(), menus.bottom() + 1));
}
