#pragma once
// What the forms below the main window ask of it: where its parts lie on the
// screen, so that a palette keeps clear of them, and its status bar. The
// main window installs itself as the port when it is built and takes itself
// out when it ends; without a port (a form on its own) the forms leave the
// main window alone. A change of the plan goes through the core's port
// instead (InvalidateSheet(), presentation/MainWindowPort.h).
#include <QPoint>
#include <QRect>

class QString;

class MainFormPort {
 public:
  virtual ~MainFormPort() = default;

  // Whether the main window is shown.
  virtual bool MainFormShown() const = 0;
  // The main window's place (the top left corner of its frame) and its
  // height (without the frame).
  virtual QPoint MainFormPosition() const = 0;
  virtual int MainFormHeight() const = 0;
  // Where the plan's scroll box, the control panel and the menu bar lie on
  // the screen.
  virtual QRect PlanOnScreen() const = 0;
  virtual QRect ControlPanelOnScreen() const = 0;
  virtual QRect MenuBarOnScreen() const = 0;
  // Where the status bar lies on the screen; empty while it is hidden.
  virtual QRect StatusBarOnScreen() const = 0;
  // Shows text on the status bar, or clears it.
  virtual void ShowStatusText(const QString& text) = 0;
  virtual void ClearStatusText() = 0;
};

void SetMainFormPort(MainFormPort* port);
// The port installed, or null.
MainFormPort* GetMainFormPort();
