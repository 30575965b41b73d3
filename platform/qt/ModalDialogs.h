#pragma once
// Every modal dialog of the program runs through RunModal(), so that a test
// can script it instead of waiting for a user. The Qt file dialogs and
// message boxes run inside a ModalDialogScope too, so that the main window
// can keep its tool palettes, which stay above every other window, from
// covering any modal window.
#include <functional>

class QDialog;

class ModalDialogPort {
 public:
  virtual ~ModalDialogPort();
  // Shows dialog modally and returns its result code.
  virtual int Run(QDialog& dialog) = 0;
};

// Installs port and returns the port it replaces; nullptr restores
// QDialog::exec(). The tests install theirs (tests/support/ScriptedDialogs.h).
ModalDialogPort* SetModalDialogPort(ModalDialogPort* port);

int RunModal(QDialog& dialog);

// While a modal window of the program is open. The outermost scope of nested
// ones calls the opened hook after it counts itself open, and the closed
// hook after it counts itself closed; the main window installs both.
class ModalDialogScope {
 public:
  ModalDialogScope();
  ~ModalDialogScope();
  ModalDialogScope(const ModalDialogScope&) = delete;
  ModalDialogScope& operator=(const ModalDialogScope&) = delete;
};

// Nothing (an empty function) uninstalls a hook.
void SetModalDialogHooks(std::function<void()> opened, std::function<void()> closed);
// True while any ModalDialogScope lives.
bool ModalDialogOpen();
