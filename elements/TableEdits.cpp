/*
 * Builds the shared parts of the table editor dialogs and carries their data files in and out. A
 * dialog gets its frame from NewTableEditorFrame and puts its other controls, among them the box
 * from NewDataFileBox, into the column that call returns. Cell values go out through ShowWhole and
 * NumberText and come back through TakeEditNumber. Loading asks for a path and then reports the
 * reader's outcome through ReportDataFileRead. Saving asks for a path, adds the extension when it
 * is missing and writes through SaveDataFile, which keeps the replaced file as a backup.
 */
#include "elements/TableEdits.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <string>

#include "forms/FormKit.h"
#include "platform/FileAccess.h"
#include "platform/FileErrorReason.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/TextCodec.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/NumberEdits.h"

// The outer row is horizontal. The table has stretch 1 and the returned column has none, so
// widening the dialog widens only the table. The caller fills the column.
QVBoxLayout* NewTableEditorFrame(QDialog* dialog, const char* name, const char* title, QWidget* table) {
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setWindowTitle(QString::fromUtf8(title));
  auto* layout = new QHBoxLayout(dialog);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(table, 1);
  auto* column = new QVBoxLayout;
  layout->addLayout(column);
  return column;
}

QLineEdit* NewCellEdit(QWidget* parent, const QString& name, int width) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setFixedWidth(width);
  return edit;
}

QString FixedText(const char16_t* text, std::size_t capacity) {
  return QString::fromStdU16String(std::u16string(FixedView(text, capacity)));
}

// The limit is the larger of typedLimit and the text's length. With typedLimit 20 and a
// 24-character stored name, the limit becomes 24, so setText does not cut the name. Putting the
// cursor at 0 shows the start of a text longer than the edit.
void ShowWhole(QLineEdit* edit, const QString& text, int typedLimit) {
  edit->setMaxLength(static_cast<int>(std::max<qsizetype>(typedLimit, text.size())));
  edit->setText(text);
  edit->setCursorPosition(0);
}

// The name is trimmed before use. For table "面材", number 12, name " 柱壁 " and column "診断", the
// result is "面材 No.12「柱壁」の 診断". A name that is empty or all blanks gives "面材 No.12 の 診断".
std::string TableCellCaption(std::string_view table, int number, const QString& name,
                             std::string_view column) {
  std::string caption = std::string(table) + " No." + std::to_string(number);
  const QString shown = name.trimmed();
  caption += shown.isEmpty() ? std::string(" の ") : "「" + shown.toStdString() + "」の ";
  return caption + std::string(column);
}

QString NumberText(const char* format, double value) {
  return QString::fromStdString(FormatA(format, value));
}

// The stored value goes to TakeNumber together with the text format gives for it. For 1.234 with
// "%5.2f" that text is " 1.23".
bool TakeEditNumber(QLineEdit* edit, const char* format, double stored, const NumberField& field,
                    std::string_view caption, double& value) {
  return TakeNumber(edit, {stored, FormatA(format, stored)}, field, caption, value);
}

// The box has an empty title. The two buttons come back through the reference parameters so the
// caller can connect them.
QGroupBox* NewDataFileBox(QWidget* parent, const char* contents, QPushButton*& load, QPushButton*& save) {
  QGroupBox* box = NewGroupBox(parent, "GroupBox4", "");
  auto* column = new QVBoxLayout(box);
  column->addWidget(NewLabel(box, "Label117", contents));
  column->addWidget(NewLabel(box, "Label118", "データファイル"));
  load = NewButton(box, "Bload", "読込");
  save = NewButton(box, "Bsave", "保存");
  column->addWidget(load);
  column->addWidget(save);
  return box;
}

std::optional<std::string> AskDataFileToLoad(const char* filter) {
  FileDialogRequest request;
  request.Filter = filter;
  return AskFileName(request);
}

// Each outcome except Read shows its own message and returns false. TooLarge and CannotRead name
// refusal's reason and path, and NotKept lists notKept. Read leaves the switch and returns true.
bool ReportDataFileRead(DataFileRead result, const char* wrongMagicMessage,
                        const std::vector<std::string>& notKept, const ReadRefusal& refusal) {
  switch (result) {
    case DataFileRead::WrongMagic:
      MessageBox(wrongMagicMessage, "読み込みエラー", MB_ICONINFORMATION);
      return false;
    case DataFileRead::Broken:
      MessageBox("データが異常です。\n\n読み込みを中止します。", "読み込みエラー", MB_ICONQUESTION);
      return false;
    case DataFileRead::TooLarge:
      MessageBox(
          FileFailureText("データが異常です。", refusal.Reason, refusal.Path) + "\n\n読み込みを中止します。",
          "読み込みエラー", MB_ICONQUESTION);
      return false;
    case DataFileRead::CannotRead:
      MessageBox(FileFailureText("読み込み出来ないファイルです。", refusal.Reason, refusal.Path),
                 "読み込みエラー", MB_ICONINFORMATION);
      return false;
    case DataFileRead::NotKept:
      MessageBox(NotKeptMessage(notKept), "読み込みエラー", MB_ICONEXCLAMATION);
      return false;
    case DataFileRead::Read:
      break;
  }
  return true;
}

// A cancelled dialog returns the empty optional unchanged. "plan" becomes "plan.yd1" for extension
// "yd1". "plan.txt" keeps its own extension.
std::optional<std::string> AskDataFileToSave(const char* filter, const char* extension) {
  FileDialogRequest request;
  request.Filter = filter;
  request.DefaultSuffix = extension;
  request.Save = true;
  std::optional<std::string> path = AskFileName(request);
  if (!path || std::filesystem::path(*path).has_extension()) return path;
  return *path + "." + extension;
}

// The bytes' size is passed as the copy limit as well as the write length. failedPath starts as
// the target path, so the message names the target wherever the call does not set another path.
bool SaveDataFile(const std::string& path, const std::vector<unsigned char>& bytes, const char* extension) {
  // A writer that refused a number beyond its field gives no bytes: nothing is written.
  if (bytes.empty()) {
    MessageBox("データファイルの欄に収まらない数値があるため、保存を中止します。", "保存エラー",
               MB_ICONEXCLAMATION);
    return false;
  }
  std::string reason, failedPath = path;
  // Where the file replaced must be copied to be kept as the backup, no
  // more than a data file holds is copied: its layout's one length.
  if (ReplaceFileSafely(path, bytes.data(), bytes.size(),
                        DataFileBackupPathOf(path, std::string(".") + extension), &reason, &failedPath,
                        bytes.size()))
    return true;
  // Reason and path come from ReplaceFileSafely's out-parameters.
  MessageBox(FileFailureText("保存できませんでした。", reason, failedPath), "保存エラー", MB_ICONSTOP);
  return false;
}
