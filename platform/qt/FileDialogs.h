#pragma once
// Open and save dialogs behind a small service that a test can answer.
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

struct FileDialogRequest {
  // Filter in the "description|pattern|description|pattern" form.
  std::string Filter;
  std::string DefaultSuffix;  // without the dot
  std::string FileName;       // preset name (UTF-8), may be empty
  bool Save = false;
};

class FileDialogPort {
 public:
  virtual ~FileDialogPort();
  // The chosen path (UTF-8), or nothing when the user cancels.
  virtual std::optional<std::string> Ask(const FileDialogRequest& request) = 0;
};

// Installs port and returns the port it replaces; nullptr restores the Qt
// dialogs. The tests install theirs (tests/support/ScriptedDialogs.h).
FileDialogPort* SetFileDialogPort(FileDialogPort* port);
// The dialog's parent for the Qt dialogs.
void SetFileDialogParent(QWidget* parent);

std::optional<std::string> AskFileName(const FileDialogRequest& request);

// The Qt dialog that AskFileName runs for request (the caller owns it). Its
// list shows the sizes and times of the files in the default locale's
// language, as it shows their types, whatever the system's locale; the
// program's own files (.tyc, .tyb, .ty0, .ty3, .ty2, .yd1, .yd2) by the
// names the file dialogs' filters give them.
QFileDialog* NewFileDialog(const FileDialogRequest& request, QWidget* parent);

// "desc|*.a|desc|*.b" to the Qt form "desc (*.a);;desc (*.b)".
std::string QtFilterOf(const std::string& filter);
