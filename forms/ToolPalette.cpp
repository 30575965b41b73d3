#include "forms/ToolPalette.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/MainFormPort.h"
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
}  // namespace

void TToolPalette::showEvent(QShowEvent* event) {
  WatchControls();
  // Shown without taking the focus, a palette may never be activated: its
  // first appearance counts as its first activation.
  FormActivate();
  QDialog::showEvent(event);
  KeepOffTheMenuBar();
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

bool TToolPalette::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

void TToolPalette::FormActivate() {
  const MainFormPort* main = GetMainFormPort();
  if (dockEntry_ < 0 || dockEntry_ >= PaletteCount || PaletteDocked[dockEntry_] != 0 || !main) return;
  // By the plan as it lies on the screen: below the title bar and the menu
  // bar, however tall the window manager and the font make them.
  const QRect plan = main->PlanOnScreen();
  move(main->MainFormPosition().x() + plan.width() - width() - kDockMargin, plan.top() + kDockMargin);
  KeepOffTheControlPanel();
  raise();
  PaletteDocked[dockEntry_] = 1;
}

void TToolPalette::KeepOffTheControlPanel(bool withinThePlan) {
  const MainFormPort* main = GetMainFormPort();
  if (!main || !main->MainFormShown()) return;
  const QRect controls = main->ControlPanelOnScreen();
  const int planLeft = main->PlanOnScreen().left();
  const QRect frame = frameGeometry();
  int left = frame.left();
  // Over the plan, as far right as the panel lets it, but not beyond the
  // plan's left edge.
  if (frame.intersects(controls)) left = std::max(controls.left() - frame.width(), planLeft);
  if (withinThePlan) left = std::max(left, std::min(planLeft, controls.left() - frame.width()));
  if (left != frame.left()) move(left, y());
  KeepOffTheMenuBar();
}

void TToolPalette::KeepOffTheMenuBar() {
  const MainFormPort* main = GetMainFormPort();
  if (!main || !main->MainFormShown()) return;
  const QRect menus = main->MenuBarOnScreen();
  const QRect frame = frameGeometry();
  if (frame.intersects(menus)) move(frame.left(), menus.bottom() + 1);
}
