/*
 * Edits the joint-hardware table through a working copy, EditedJointHardwareTable. Each showing
 * copies JointHardwareTable into it and fills the name, symbol and tension edits, laid out as two
 * halves of fifteen rows. OK reads the enabled rows back and stops at the first refused cell with
 * a message. Only when every cell is accepted does it write the copy over the table, and it raises
 * ModifiedFlag when a row differs. Loading a data file fills the copy and the edits; saving reads
 * the edits first, so the file holds what is shown. Rows before FirstJointHardwareUserRow stay
 * disabled and unread unless 全ての金物 is chosen.
 */
#include "elements/JointHardwareDialog.h"

#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "elements/TableEdits.h"
#include "files/JointHardwareFile.h"
#include "model/FileState.h"
#include "platform/MessageBox.h"
#include "platform/TextCodec.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/NumberEdits.h"

// The working copy. Loading and reading the edits write here; only OKBtnClick copies it into
// JointHardwareTable, so a cancelled dialog leaves the table as it was.
JointHardwareRow EditedJointHardwareTable[JointHardwareTableRows];

namespace {

const char* const kDataFileFilter = "要素データファイル (*.yd2)|*.yd2|全てのファイル (*.*)|*.*";
// Rows per half. Row r of the table is half * kHalfRows + i, so the first row of the second half
// is r = 15, labelled No.16.
constexpr int kHalfRows = 15;
// What a row holds and the project file keeps.
constexpr int kNameTyped = std::min(JointHardwareNameCapacity - 1, FileTextBounds.HardwareName.Characters);
constexpr int kSymbolTyped =
    std::min(JointHardwareSymbolCapacity - 1, FileTextBounds.HardwareSymbol.Characters);
constexpr TextField kNameField{"名称", kNameTyped};
constexpr TextField kSymbolField{"記号", kSymbolTyped};

// A cell of row r in messages (TableCellCaption), the row named by its name
// cell name (none for a refusal of that cell).
std::string CellCaption(int r, const QLineEdit* name, const char* column) {
  // r is zero-based and captions count from 1, matching the "No." labels, so row 0 is named as
  // No.1.
  return TableCellCaption("金物", r + 1, name ? name->text() : QString(), column);
}

// The text of a name or symbol edit when the project file keeps it whole;
// false after the message naming the cell (caption).
bool TakeText(QLineEdit* edit, const TextField& field, const std::string& caption, std::u16string& text) {
  text = edit->text().toStdU16String();
  // The text is accepted only when StoredText keeps it unchanged; otherwise it is refused with the
  // field's message rather than stored altered.
  if (StoredText(text, field) == text) return true;
  RefuseInput(TextFieldMessage(field, caption), edit);
  return false;
}
// Maximum length of a tension edit: "%5.2f" of 12345.67 is eight characters.
constexpr int kTensionTyped = 8;

}  // namespace

TsetsuDlg::TsetsuDlg(QWidget* parent) : TCancelableDialog(parent) {
  // Two halves of fifteen rows: 金物No., 名称, 記号, Ｔa.
  Panel1 = Named(new QWidget(this), "Panel1");
  Panel1->setAutoFillBackground(true);
  // QColor(250, 235, 215) as the window colour gives the table panel its antique-white background.
  QPalette antiqueWhite = Panel1->palette();
  antiqueWhite.setColor(QPalette::Window, QColor(250, 235, 215));
  Panel1->setPalette(antiqueWhite);
  auto* grid = new QGridLayout(Panel1);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(2);
  const char* const headings[2][4] = {{"Label1", "Label2", "Label3", "Label4"},
                                      {"Label20", "Label36", "Label37", "Label43"}};
  const char* const captions[4] = {"金物No.", "名称", "記号", "Ｔa"};
  for (int half = 0; half < 2; ++half) {
    // Each half takes four columns plus column 4 as a gap, so the second half starts at column 5.
    const int column = half * 5;
    for (int c = 0; c < 4; ++c)
      grid->addWidget(NewLabel(Panel1, headings[half][c], captions[c]), 0, column + c);
    for (int i = 0; i < kHalfRows; ++i) {
      const int r = half * kHalfRows + i;
      // Grid row 0 holds the headings, so table row i sits on grid row i + 1.
      grid->addWidget(new QLabel(QStringLiteral("No.%1").arg(r + 1), Panel1), i + 1, column);
      Em[r] = NewCellEdit(Panel1, QStringLiteral("Em%1").arg(r + 1), 140);
      Ek[r] = NewCellEdit(Panel1, QStringLiteral("Ek%1").arg(r + 1), 44);
      Et[r] = NewCellEdit(Panel1, QStringLiteral("Et%1").arg(r + 1), 48);
      Em[r]->setMaxLength(kNameTyped);
      Ek[r]->setMaxLength(kSymbolTyped);
      Et[r]->setMaxLength(kTensionTyped);
      grid->addWidget(Em[r], i + 1, column + 1);
      grid->addWidget(Ek[r], i + 1, column + 2);
      grid->addWidget(Et[r], i + 1, column + 3);
    }
  }
  // Column 4 is the empty gap between the two halves.
  grid->setColumnMinimumWidth(4, 10);
  // The stretch below the last row keeps the rows packed at the top when the panel grows.
  grid->setRowStretch(kHalfRows + 1, 1);

  QVBoxLayout* right = NewTableEditorFrame(this, "setsuDlg", "柱頭・柱脚接合部金物の編集", Panel1);
  right->addWidget(NewLabel(this, "Label39", "Ｔa：短期許容引張耐力"));
  for (const char* name : {"Label121", "Label122"}) {
    QLabel* warning =
        NewLabel(this, name, name == std::string("Label121") ? "金物入力後の" : "変更は要注意 !!");
    warning->setStyleSheet(QStringLiteral("color: red"));
    right->addWidget(warning);
  }
  QGroupBox* range = NewGroupBox(this, "GroupBox1", "編集範囲");
  auto* rangeColumn = new QVBoxLayout(range);
  Rsetsu0 = Named(new QRadioButton(QStringLiteral("全ての金物"), range), "Rsetsu0");
  Rsetsu1 = Named(new QRadioButton(QStringLiteral("ﾕｰｻﾞｰ定義のみ"), range), "Rsetsu1");
  // Only ユーザー定義のみ starts checked; setChecked emits no clicked signal, so Rsetsu1Click is called
  // directly below to disable the protected rows.
  Rsetsu1->setChecked(true);
  rangeColumn->addWidget(Rsetsu0);
  rangeColumn->addWidget(Rsetsu1);
  right->addWidget(range);
  right->addWidget(NewDataFileBox(this, "接合部金物", Bload, Bsave));
  right->addStretch(1);
  right->addLayout(NewOkCancelRow(this, *this));

  Rsetsu1Click();
  connect(Rsetsu0, &QRadioButton::clicked, this, &TsetsuDlg::Rsetsu0Click);
  connect(Rsetsu1, &QRadioButton::clicked, this, &TsetsuDlg::Rsetsu1Click);
  connect(Bload, &QPushButton::clicked, this, &TsetsuDlg::BloadClick);
  connect(Bsave, &QPushButton::clicked, this, &TsetsuDlg::BsaveClick);
  CloseOnOkCancel(this, &TsetsuDlg::OKBtnClick);
  FitToClientSize(this, 734, 472);
}

void TsetsuDlg::showEvent(QShowEvent* event) {
  // Filled before the base show, so every opening starts from the current table and drops edits
  // left from a cancelled opening.
  FormShow();
  TCancelableDialog::showEvent(event);
}

void TsetsuDlg::FormShow() {
  for (int r = 0; r < JointHardwareTableRows; ++r) EditedJointHardwareTable[r] = JointHardwareTable[r];
  FillJointHardwareEdits();
}

void TsetsuDlg::FillJointHardwareEdits() {
  for (int r = 0; r < JointHardwareTableRows; ++r) {
    const JointHardwareRow& row = EditedJointHardwareTable[r];
    ShowWhole(Em[r], FixedText(row.Name, JointHardwareNameCapacity), kNameTyped);
    ShowWhole(Ek[r], FixedText(row.Symbol, JointHardwareSymbolCapacity), kSymbolTyped);
    ShowWhole(Et[r], NumberText("%5.2f", row.AllowableTension), kTensionTyped);
  }
}

bool TsetsuDlg::ReadJointHardwareEdits() {
  // Rows disabled under ユーザー定義のみ are not read, so their working-copy values stay as copied or
  // loaded.
  const int first = Rsetsu0->isChecked() ? 0 : FirstJointHardwareUserRow;
  for (int r = first; r < JointHardwareTableRows; ++r) {
    JointHardwareRow& row = EditedJointHardwareTable[r];
    std::u16string name, symbol;
    // Tension, then name, then symbol. The first refusal returns false, and rows read before it
    // stay updated in the working copy. The name's caption gets no name edit because the name
    // itself is the cell refused.
    if (!TakeEditNumber(Et[r], "%5.2f", row.AllowableTension, FileNumberBounds.HardwareTension,
                        CellCaption(r, Em[r], "引張耐力"), row.AllowableTension) ||
        !TakeText(Em[r], kNameField, CellCaption(r, nullptr, kNameField.Name), name) ||
        !TakeText(Ek[r], kSymbolField, CellCaption(r, Em[r], kSymbolField.Name), symbol))
      return false;
    // Name and symbol are copied only after all three cells of the row are accepted.
    CopyToFixed(row.Name, JointHardwareNameCapacity, name);
    CopyToFixed(row.Symbol, JointHardwareSymbolCapacity, symbol);
  }
  return true;
}

void TsetsuDlg::Rsetsu0Click() {
  for (int r = 0; r < FirstJointHardwareUserRow; ++r)
    for (QLineEdit* edit : {Em[r], Ek[r], Et[r]}) edit->setEnabled(true);
}

void TsetsuDlg::Rsetsu1Click() {
  for (int r = 0; r < FirstJointHardwareUserRow; ++r)
    for (QLineEdit* edit : {Em[r], Ek[r], Et[r]}) edit->setEnabled(false);
}

bool TsetsuDlg::OKBtnClick() {
  if (!ReadJointHardwareEdits()) return false;
  bool changed = false;
  for (int r = 0; r < JointHardwareTableRows; ++r) {
    // Once a difference is found, the comparisons are skipped, but each row is still copied.
    changed = changed || !(JointHardwareTable[r] == EditedJointHardwareTable[r]);
    JointHardwareTable[r] = EditedJointHardwareTable[r];
  }
  // An OK that changes nothing leaves ModifiedFlag as it was.
  if (changed) ModifiedFlag = 1;
  return true;
}

void TsetsuDlg::BloadClick() {
  const std::optional<std::string> path = AskDataFileToLoad(kDataFileFilter);
  if (!path) return;
  std::vector<std::string> notKept;
  ReadRefusal refusal;
  // Loads into the working copy only; the table changes when OK is pressed.
  const DataFileRead read = LoadJointHardwareInto(*path, EditedJointHardwareTable, notKept, &refusal);
  // When the report refuses the read, the edits are not refilled.
  if (!ReportDataFileRead(read, "Brenvik2025の\n\n金物データファイルではありません。", notKept, refusal))
    return;
  FillJointHardwareEdits();
}

void TsetsuDlg::BsaveClick() {
  // A refused cell stops the save before the file dialog opens; otherwise the file gets the values
  // just read from the edits.
  if (!ReadJointHardwareEdits()) return;
  const std::optional<std::string> path = AskDataFileToSave(kDataFileFilter, "yd2");
  if (path) SaveDataFile(*path, WriteJointHardwareFile(EditedJointHardwareTable), "yd2");
}
