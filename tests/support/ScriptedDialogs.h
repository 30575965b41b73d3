#pragma once
// The ports that answer the program's modal dialogs and file dialogs in the
// tests (platform/qt/ModalDialogs.h, platform/qt/FileDialogs.h): a script
// plays the user, so that no test waits for a person. Each installs itself
// while it lives and puts back the port it replaced.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/FileDialogs.h"
#include "platform/qt/ModalDialogs.h"

// A port for tests: each dialog must be the next one expected (by object
// name); its action plays the user (sets widgets, clicks buttons, closes it)
// while the dialog is shown, and the dialog's result is returned.
class ScriptedModalDialogs : public ModalDialogPort {
 public:
  using Action = std::function<void(QDialog&)>;

  ScriptedModalDialogs();
  ~ScriptedModalDialogs() override;

  ScriptedModalDialogs& Expect(std::string objectName, Action action);

  int Run(QDialog& dialog) override;

  // Object names of the dialogs run so far, in order.
  const std::deque<std::string>& Shown() const { return shown_; }
  std::size_t Pending() const { return script_.size(); }

  // Called for a dialog that was not expected; it is rejected. Default: abort.
  std::function<void(const std::string&)> OnUnexpected;

 private:
  struct Expected {
    std::string objectName;
    Action action;
  };
  std::deque<Expected> script_;
  std::deque<std::string> shown_;
  ModalDialogPort* previous_ = nullptr;
};

// Actions for scripts.
// Clicks the button with that object name.
ScriptedModalDialogs::Action ClickButton(const char* objectName);
// Presses the title bar's close box.
ScriptedModalDialogs::Action CloseBox();

// A port for tests: answers from a script and records the requests.
class ScriptedFileDialogs : public FileDialogPort {
 public:
  ScriptedFileDialogs();
  ~ScriptedFileDialogs() override;
  ScriptedFileDialogs& Answer(std::optional<std::string> path);
  std::optional<std::string> Ask(const FileDialogRequest& request) override;
  const std::vector<FileDialogRequest>& Requests() const { return requests_; }

 private:
  std::deque<std::optional<std::string>> answers_;
  std::vector<FileDialogRequest> requests_;
  FileDialogPort* previous_;
};
