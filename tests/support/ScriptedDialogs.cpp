/*
 * Tests use these ports to play the user in place of the real modal and file dialogs. Each
 * scripted port installs itself in its constructor by swapping itself in for the current port,
 * keeps what it replaced and puts that back in its destructor, so scripts that live inside one
 * another are undone in reverse order. A modal dialog is matched against the front of its queue of
 * expected object names and handed to the queued action. A file dialog takes the front of its
 * queue of answers. A request with no script entry left either calls OnUnexpected or aborts.
 */
#include "tests/support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QDialog>
#include <cstdio>
#include <cstdlib>
#include <utility>

// By default an unexpected dialog is printed to stderr and the process aborts, so a stray dialog
// can never wait for a person; a test may replace OnUnexpected to record it instead.
ScriptedModalDialogs::ScriptedModalDialogs()
    : OnUnexpected([](const std::string& what) {
        std::fprintf(stderr, "%s\n", what.c_str());
        std::abort();
      }),
      previous_(SetModalDialogPort(this)) {}

ScriptedModalDialogs::~ScriptedModalDialogs() { SetModalDialogPort(previous_); }

ScriptedModalDialogs& ScriptedModalDialogs::Expect(std::string objectName, Action action) {
  script_.push_back({std::move(objectName), std::move(action)});
  return *this;
}

int ScriptedModalDialogs::Run(QDialog& dialog) {
  const std::string name = dialog.objectName().toStdString();
  // The name is recorded before it is checked, so Shown() also lists an unexpected dialog, which
  // leaves the script untouched.
  shown_.push_back(name);
  if (script_.empty() || script_.front().objectName != name) {
    OnUnexpected("Unexpected modal dialog \"" + name + "\"" +
                 (script_.empty() ? std::string(" (none expected)")
                                  : " (expected \"" + script_.front().objectName + "\")"));
    return QDialog::Rejected;
  }
  Action action = std::move(script_.front().action);
  script_.pop_front();
  // The result is preset to Rejected, so an action that only closes the dialog, or no action at
  // all, gives Rejected.
  dialog.setResult(QDialog::Rejected);
  // The dialog is shown rather than executed, so no event loop is entered and the action runs at
  // once, with its widgets live.
  dialog.show();
  if (action) action(dialog);
  // A dialog that the action left open is closed as if by Esc being ignored:
  // it simply goes away with the result it has.
  if (dialog.isVisible()) dialog.hide();
  return dialog.result();
}

ScriptedModalDialogs::Action ClickButton(const char* objectName) {
  // The name is copied into a std::string, so the returned action does not depend on the caller's
  // pointer living on.
  const std::string name = objectName;
  return [name](QDialog& dialog) {
    auto* button = dialog.findChild<QAbstractButton*>(QString::fromStdString(name));
    if (!button) {
      std::fprintf(stderr, "dialog \"%s\" has no button \"%s\"\n", dialog.objectName().toUtf8().constData(),
                   name.c_str());
      std::abort();
    }
    button->click();
  };
}

ScriptedModalDialogs::Action CloseBox() {
  return [](QDialog& dialog) { dialog.close(); };
}

ScriptedFileDialogs::ScriptedFileDialogs() : previous_(SetFileDialogPort(this)) {}

ScriptedFileDialogs::~ScriptedFileDialogs() { SetFileDialogPort(previous_); }

ScriptedFileDialogs& ScriptedFileDialogs::Answer(std::optional<std::string> path) {
  answers_.push_back(std::move(path));
  return *this;
}

std::optional<std::string> ScriptedFileDialogs::Ask(const FileDialogRequest& request) {
  requests_.push_back(request);
  // No answer left aborts; the request has already been recorded. An answer of nullopt plays the
  // user cancelling.
  if (answers_.empty()) {
    std::fprintf(stderr, "Unexpected file dialog\n");
    std::abort();
  }
  auto answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}
