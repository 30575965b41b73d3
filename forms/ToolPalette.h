#pragma once
// A tool palette: a small window beside the plan that holds the settings of
// one edit mode. The main window shows exactly the palette of the current
// edit mode, and none while a modal window is open. At its first activation
// of the run a palette places itself near the upper right corner of the plan;
// after that it stays where the user puts it, but never over the menu bar.
// A change the user makes in a palette clears the status bar, whose text
// told of the plan as it was before.
//
// A palette has no close box: where a window manager gives it one anyway,
// the close is refused, as is Escape; the palette goes only with its mode.
// Places are those of the palette's frame, the window manager's title bar
// and borders included; before the window manager has framed a palette its
// frame is taken to be as wide as the last one it had, or as the main
// window's, and once the frame is drawn the palette is put right.
#include <QDialog>
#include <QMargins>
#include <optional>

class TToolPalette : public QDialog {
  Q_OBJECT

 public:
  // dockEntry: its PaletteDocked entry.
  TToolPalette(const char* formClass, const char* instanceName, const QString& caption, int dockEntry,
               QWidget* parent);

  int DockEntry() const { return dockEntry_; }  // for the tests

  // Puts the controls back in line with the palette's settings, wherever the
  // main window would repaint the palette.
  virtual void Refresh() {}

  // Shows the palette again after a modal window, behind which it was
  // hidden. A palette whose controls all keep their values in its settings
  // shows those, as at every show; one with controls that keep nothing there
  // brings them back as the user left them, since only leaving the mode and
  // coming back puts them in line with its settings. A number field that
  // shows a text its settings did not take (flagged, platform/qt/
  // NumberEdits.h) keeps that text, as the user typed it, in every palette.
  virtual void ShowAgain();

  // Moves a palette that covers the main window's control panel sideways
  // over the plan, where it fits; a palette elsewhere stays where the user
  // put it, unless withinThePlan, when it is also kept from reaching past
  // the plan's left edge (a palette that moves itself).
  void KeepOffTheControlPanel(bool withinThePlan = false);
  // Moves a palette that covers the main window's menu bar down below it.
  void KeepOffTheMenuBar();

  // Puts the top left corner of the palette's frame at topLeft (screen).
  void MoveFrameTo(const QPoint& topLeft);
  // The frame as it is on the screen, or as it will be once the window
  // manager has framed the palette.
  QRect FrameOnScreen() const;
  // Where the palette comes back when it is shown again, once it has been
  // placed (the top left corner of its frame); for the tests.
  std::optional<QPoint> Place() const { return place_; }
  // The least width that shows the palette's whole title beside the buttons
  // of a window manager's title bar.
  int WidthForTitle() const;

 public slots:
  // Docks the palette at its first activation; palettes with controls put
  // them in line with their settings first.
  virtual void FormActivate();

 protected:
  // For palettes that lay out their own controls: no caption label, no fixed size.
  struct OwnContent {};
  TToolPalette(const char* formClass, const char* instanceName, const QString& caption, int dockEntry,
               QWidget* parent, OwnContent);

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 public slots:
  // Escape leaves a palette shown.
  void reject() override {}

 private:
  // Clears the status bar on every change the user makes in the palette.
  void WatchControls();
  // Widens a palette too narrow for its title.
  void KeepTitleWhole();
  // The margins the window manager's frame adds, known or expected.
  QMargins FrameMargins() const;
  // After the window manager has framed the palette: its frame where it was
  // meant to be, and off the menu bar.
  void PutFrameRight();

  int dockEntry_;
  bool watching_ = false;
  std::optional<QPoint> place_;
  // The frame's margins as the window manager last drew them.
  std::optional<QMargins> drawnMargins_;
  bool frameCheckDue_ = false;
};
