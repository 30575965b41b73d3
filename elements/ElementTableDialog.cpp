#include "elements/ElementTableDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "elements/TableEdits.h"
#include "files/ElementDataFile.h"
#include "model/FileState.h"
#include "platform/MessageBox.h"
#include "platform/TextCodec.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/NumberEdits.h"

ElementTableSet EditedElementTables;

namespace {

const char* const kDataFileFilter = "要素データファイル (*.yd1)|*.yd1|全てのファイル (*.*)|*.*";

// By column: the heading, the field letter of the edit names, the characters
// the user may type, the width in pixels and the format of a number.
struct ColumnSpec {
  const char* heading;
  char letter;
  int typed;
  int width;
  const char* format;
};
constexpr ColumnSpec kColumns[TDkabetsuikaDlg::ColumnCount] = {
    {"名称", 'n', 28, 190, nullptr}, {"記号", 'k', 4, 44, nullptr},   {"耐力", 't', 6, 52, "%5.2f"},
    {"剛性", 'g', 7, 60, "%7.2f"},   {"壁倍率", 'b', 4, 46, "%5.2f"}, {"診断", 's', 4, 34, nullptr},
    {"表示", 'd', 4, 34, nullptr},
};

// The rows of each table that its box unlocks.
bool PanelRowUnlockable(int r) { return r >= 2 && r < FirstPanelUserRow; }
bool BraceRowUnlockable(int r) { return (r >= 2 && r <= 8) || r == 11 || r == 12; }
bool MudWallRowUnlockable(int r) { return r >= 2 && r <= 5; }
// The user rows, open whatever the boxes say. Panel row 44 stays locked: the
// project file keeps panel rows up to 43 only.
bool PanelRowAlwaysOpen(int r) { return r >= FirstPanelUserRow && r < PanelTableRows - 1; }
bool BraceRowAlwaysOpen(int r) { return r == FirstBraceUserRow || r == FirstBraceUserRow + 1; }
constexpr int kShownBraceRows = 13;
constexpr int kShownMudWallRows = 6;

// What becomes of a mud-wall row's 診断 flag, which no project file holds.
const char* const kMudWallDiagnosisNote =
    "土塗り壁の「診断」はプロジェクトファイルに保存されません。\n"
    "プログラムを終了するまでは、プロジェクトを開き直してもこの値のままです。\n"
    "残すには「保存」で要素データファイル（.yd1）に保存してください。";

QLabel* Heading(QWidget* parent, const char* text) { return new QLabel(QString::fromUtf8(text), parent); }

// One page of element rows [first, last) of the table with letter `table`.
// Rows from `shown` on are created hidden.
QWidget* ElementPage(QWidget* parent, const char* pageName, char table, int first, int last, int shown,
                     bool display, QLineEdit* (*edits)[TDkabetsuikaDlg::ColumnCount]) {
  auto* page = Named(new QWidget(parent), pageName);
  auto* grid = new QGridLayout(page);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(2);
  grid->addWidget(Heading(page, "要素No."), 0, 0);
  for (int c = 0; c < TDkabetsuikaDlg::ColumnCount; ++c)
    if (c != TDkabetsuikaDlg::ColDisplay || display)
      grid->addWidget(Heading(page, kColumns[c].heading), 0, c + 1);
  for (int r = first; r < last; ++r) {
    const bool hidden = r >= shown;
    QLabel* label = new QLabel(QStringLiteral("No.%1").arg(r + 1), page);
    if (!hidden) grid->addWidget(label, r - first + 1, 0);
    label->setVisible(!hidden);
    for (int c = 0; c < TDkabetsuikaDlg::ColumnCount; ++c) {
      const QString name =
          QStringLiteral("E%1%2%3").arg(QChar(table)).arg(QChar(kColumns[c].letter)).arg(r + 1);
      QLineEdit* edit = NewCellEdit(page, name, kColumns[c].width);
      edit->setMaxLength(kColumns[c].typed);
      if (c == TDkabetsuikaDlg::ColDiagnosis) edit->setValidator(new QIntValidator(0, 1, edit));
      if (c == TDkabetsuikaDlg::ColDisplay) edit->setValidator(new QIntValidator(0, 3, edit));
      edits[r][c] = edit;
      if (hidden || (c == TDkabetsuikaDlg::ColDisplay && !display)) {
        edit->hide();
        continue;
      }
      grid->addWidget(edit, r - first + 1, c + 1);
    }
  }
  grid->setRowStretch(last - first + 1, 1);
  grid->setColumnStretch(TDkabetsuikaDlg::ColumnCount + 1, 1);
  return page;
}

// One block of the floor page: rows of name and factor edits.
QGroupBox* FloorBlock(QWidget* parent, const char* name, const char* caption, const char* letters,
                      int firstRow, QLineEdit* (*edits)[2]) {
  QGroupBox* box = NewGroupBox(parent, name, caption);
  auto* grid = new QGridLayout(box);
  grid->setVerticalSpacing(2);
  grid->addWidget(Heading(box, "要素No."), 0, 0);
  grid->addWidget(Heading(box, "名称"), 0, 1);
  grid->addWidget(Heading(box, "床倍率"), 0, 2);
  for (int i = 0; i < FloorUserRowCount; ++i) {
    const int row = firstRow + i;
    grid->addWidget(new QLabel(QStringLiteral("No.%1").arg(row), box), i + 1, 0);
    edits[i][0] = NewCellEdit(box, QStringLiteral("E%1n%2").arg(QChar(letters[0])).arg(row), 190);
    edits[i][0]->setMaxLength(28);
    edits[i][1] = NewCellEdit(box, QStringLiteral("E%1b%2").arg(QChar(letters[0])).arg(row), 46);
    edits[i][1]->setMaxLength(4);
    grid->addWidget(edits[i][0], i + 1, 1);
    grid->addWidget(edits[i][1], i + 1, 2);
  }
  grid->setColumnStretch(3, 1);
  return box;
}

template <typename Row>
void FillRow(const Row& row, QLineEdit* const (&edits)[TDkabetsuikaDlg::ColumnCount]) {
  using D = TDkabetsuikaDlg;
  ShowWhole(edits[D::ColName],
            QString::fromStdU16String(std::u16string(FixedView(row.Name, std::size(row.Name)))),
            kColumns[D::ColName].typed);
  ShowWhole(edits[D::ColSymbol],
            QString::fromStdU16String(std::u16string(FixedView(row.Symbol, std::size(row.Symbol)))),
            kColumns[D::ColSymbol].typed);
  ShowWhole(edits[D::ColStrength], NumberText("%5.2f", row.Strength), kColumns[D::ColStrength].typed);
  ShowWhole(edits[D::ColStiffness], NumberText("%7.2f", row.Stiffness), kColumns[D::ColStiffness].typed);
  ShowWhole(edits[D::ColWallFactor], NumberText("%5.2f", row.WallFactor), kColumns[D::ColWallFactor].typed);
  ShowWhole(edits[D::ColDiagnosis], QString::number(row.DiagnosisOnly), kColumns[D::ColDiagnosis].typed);
  if constexpr (requires { row.DisplayKind; })
    ShowWhole(edits[D::ColDisplay], QString::number(row.DisplayKind), kColumns[D::ColDisplay].typed);
}

// The edits of a row with the table and the number (No.) its grid shows.
struct RowEdits {
  const char* table;
  int number;
  QLineEdit* const (&edits)[TDkabetsuikaDlg::ColumnCount];
};

// A cell's name in messages (TableCellCaption): the row by its number and
// name, then the column's heading.
std::string CellCaption(const RowEdits& row, int column) {
  const bool name = column != TDkabetsuikaDlg::ColName;
  return TableCellCaption(row.table, row.number,
                          name ? row.edits[TDkabetsuikaDlg::ColName]->text() : QString(),
                          kColumns[column].heading);
}

// A number column of a row; false after the message naming the row and column.
bool TakeColumn(const RowEdits& row, int column, const NumberField& field, double& value) {
  return TakeEditNumber(row.edits[column], kColumns[column].format, value, field, CellCaption(row, column),
                        value);
}

// The flags of a row: 診断 is 0 or 1, a panel's 表示 (the mark the plan
// draws: 0 大壁, 1 川の字, 2 真壁, 3 胴縁) 0 to 3, the values the project file
// keeps in their two-character fields; whole numbers, nothing else.
constexpr NumberField kDiagnosisFlag{"診断", "", 0, 1, ScaledText(2, 0)};
constexpr NumberField kDisplayKind{"表示", "", 0, 3, ScaledText(2, 0)};

// A flag column of a row: the cell's value while it shows the stored flag,
// else the whole number typed within the field; false, after the message
// naming the row and column (the cell selected, the row as it was), for
// anything else, an empty cell included.
bool TakeFlagColumn(const RowEdits& row, int column, const NumberField& field, int32_t& flag) {
  double value = flag;
  const FilledNumber shown{value, QString::number(flag).toStdString()};
  if (!TakeNumber(row.edits[column], shown, field, CellCaption(row, column), value)) return false;
  flag = static_cast<int32_t>(value);
  return true;
}

// A text column of a row as the project file keeps it: false after the
// message naming the row and column when the file would not keep it.
bool TakeTextColumn(const RowEdits& row, int column, const TextField& field, std::u16string& text) {
  const std::u16string typed = row.edits[column]->text().toStdU16String();
  const bool symbol = column == TDkabetsuikaDlg::ColSymbol;
  text = symbol ? StoredTableSymbol(typed) : StoredText(typed, field);
  // A symbol's trailing blanks are padding of its field: kept as the file keeps them.
  const bool onlyBlanksDropped = typed.substr(0, text.size()) == text &&
                                 typed.find_first_not_of(u' ', text.size()) == std::u16string::npos;
  const bool fits = typed.size() <= static_cast<std::size_t>(field.Characters);
  if (fits && (text == typed || (symbol && onlyBlanksDropped))) return true;
  const std::string caption = CellCaption(row, column);
  // The field drops a symbol's third character and what follows when it is a blank.
  const bool blankThird = symbol && fits && typed.size() == 4 && typed[2] == u' ';
  RefuseInput(blankThird ? caption + " は 3 文字目に空白を使えません。" : TextFieldMessage(field, caption),
              row.edits[column]);
  return false;
}

// False, with the row as it was, when an edit is refused.
template <typename Row>
bool ReadRow(Row& row, const RowEdits& edits) {
  using D = TDkabetsuikaDlg;
  const NumberBounds& b = FileNumberBounds;
  double strength = row.Strength, stiffness = row.Stiffness, factor = row.WallFactor;
  int32_t diagnosisOnly = row.DiagnosisOnly;
  std::u16string name, symbol;
  if (!TakeColumn(edits, D::ColStrength, b.TableStrengthHeld, strength) ||
      !TakeColumn(edits, D::ColStiffness, b.TableStrengthHeld, stiffness) ||
      !TakeColumn(edits, D::ColWallFactor, b.TableWallFactorHeld, factor) ||
      !TakeTextColumn(edits, D::ColName, FileTextBounds.TableName, name) ||
      !TakeTextColumn(edits, D::ColSymbol, FileTextBounds.TableSymbol, symbol) ||
      !TakeFlagColumn(edits, D::ColDiagnosis, kDiagnosisFlag, diagnosisOnly))
    return false;
  if constexpr (requires { row.DisplayKind; }) {
    int32_t displayKind = row.DisplayKind;
    if (!TakeFlagColumn(edits, D::ColDisplay, kDisplayKind, displayKind)) return false;
    row.DisplayKind = displayKind;
  }
  row.Strength = strength;
  row.Stiffness = stiffness;
  row.WallFactor = factor;
  CopyToFixed(row.Name, std::size(row.Name), name);
  CopyToFixed(row.Symbol, std::size(row.Symbol), symbol);
  row.DiagnosisOnly = diagnosisOnly;
  return true;
}

void EnableRow(QLineEdit* const (&edits)[TDkabetsuikaDlg::ColumnCount], bool enabled) {
  for (QLineEdit* edit : edits) edit->setEnabled(enabled);
}

}  // namespace

TDkabetsuikaDlg::TDkabetsuikaDlg(QWidget* parent) : TCancelableDialog(parent) {
  ScrollBox1 = Named(new QScrollArea(this), "ScrollBox1");
  ScrollBox1->setWidgetResizable(true);
  PageControl1 = Named(new QTabWidget, "PageControl1");
  PageControl1->addTab(ElementPage(PageControl1, "TabSheet1", 'm', 0, 15, 15, true, PanelEdits), "面材１");
  PageControl1->addTab(ElementPage(PageControl1, "TabSheet2", 'm', 15, 30, 30, true, PanelEdits), "面材２");
  PageControl1->addTab(ElementPage(PageControl1, "TabSheet3", 'm', 30, 45, 45, true, PanelEdits), "面材３");
  PageControl1->addTab(
      ElementPage(PageControl1, "TabSheet5", 's', 0, BraceTableRows, kShownBraceRows, false, BraceEdits),
      "筋かい");
  QWidget* mudWallPage = ElementPage(PageControl1, "TabSheet6", 't', 0, MudWallTableRows, kShownMudWallRows,
                                     false, MudWallEdits);
  MudWallDiagnosisNote = NewLabel(mudWallPage, "MudWallDiagnosisNote", kMudWallDiagnosisNote);
  MudWallDiagnosisNote->setWordWrap(true);
  MudWallDiagnosisNote->setStyleSheet(QStringLiteral("color: red"));
  // Below the rows shown, across every column.
  static_cast<QGridLayout*>(mudWallPage->layout())
      ->addWidget(MudWallDiagnosisNote, kShownMudWallRows + 1, 0, 1, ColumnCount + 1);
  for (int r = 0; r < kShownMudWallRows; ++r)
    MudWallEdits[r][ColDiagnosis]->setToolTip(QString::fromUtf8(kMudWallDiagnosisNote));
  PageControl1->addTab(mudWallPage, "土塗り壁");
  auto* floorPage = Named(new QWidget(PageControl1), "TabSheet4");
  auto* floorColumn = new QVBoxLayout(floorPage);
  floorColumn->addWidget(
      FloorBlock(floorPage, "GroupBox5", "仕様", "y", FirstFloorSpecUserRow, FloorSpecEdits));
  floorColumn->addWidget(
      FloorBlock(floorPage, "GroupBox6", "火打ち", "h", FirstHorizontalBraceUserRow, HorizontalBraceEdits));
  QLabel* note = NewLabel(floorPage, "Label60", "床仕様の定義済みデータは変更出来ません。");
  note->setStyleSheet(QStringLiteral("color: red"));
  floorColumn->addWidget(note);
  floorColumn->addStretch(1);
  PageControl1->addTab(floorPage, "床仕様");
  PageControl1->setCurrentIndex(0);
  ScrollBox1->setWidget(PageControl1);

  QVBoxLayout* right = NewTableEditorFrame(this, "DkabetsuikaDlg", "壁耐力要素の編集", ScrollBox1);
  QGroupBox* defined = NewGroupBox(this, "GroupBox1", "定義済みデータ");
  auto* definedColumn = new QVBoxLayout(defined);
  definedColumn->addWidget(NewLabel(defined, "Label55", "変更の有無"));
  Cmc = NewCheckBox(defined, "Cmc", "面材");
  Csc = NewCheckBox(defined, "Csc", "筋かい");
  Ctc = NewCheckBox(defined, "Ctc", "土塗り壁");
  definedColumn->addWidget(Cmc);
  definedColumn->addWidget(Csc);
  definedColumn->addWidget(Ctc);
  definedColumn->addWidget(NewLabel(defined, "Label56", "No1 と No.2 は"));
  definedColumn->addWidget(NewLabel(defined, "Label57", "変更不可"));
  right->addWidget(defined);

  right->addWidget(NewDataFileBox(this, "壁耐力要素", Bload, Bsave));

  for (const char* line : {"定義済みデータの", "変更は要注意 !!", "壁要素入力後の", "変更は要注意 !!"}) {
    QLabel* warning = new QLabel(QString::fromUtf8(line), this);
    warning->setStyleSheet(QStringLiteral("color: red"));
    right->addWidget(warning);
  }
  right->addStretch(1);
  right->addLayout(NewOkCancelRow(this, *this));

  // Start states: every predefined row locked, the user rows open, row 44 and
  // the first two rows of each table never.
  for (int r = 0; r < PanelTableRows; ++r) EnableRow(PanelEdits[r], PanelRowAlwaysOpen(r));
  for (int r = 0; r < BraceTableRows; ++r) EnableRow(BraceEdits[r], BraceRowAlwaysOpen(r));
  for (int r = 0; r < MudWallTableRows; ++r) EnableRow(MudWallEdits[r], false);

  connect(Cmc, &QCheckBox::clicked, this, &TDkabetsuikaDlg::CmcClick);
  connect(Csc, &QCheckBox::clicked, this, &TDkabetsuikaDlg::CscClick);
  connect(Ctc, &QCheckBox::clicked, this, &TDkabetsuikaDlg::CtcClick);
  connect(Bload, &QPushButton::clicked, this, &TDkabetsuikaDlg::BloadClick);
  connect(Bsave, &QPushButton::clicked, this, &TDkabetsuikaDlg::BsaveClick);
  CloseOnOkCancel(this, &TDkabetsuikaDlg::OKBtnClick);
  resize(594 + 160, 470);
}

void TDkabetsuikaDlg::showEvent(QShowEvent* event) {
  FormShow();
  TCancelableDialog::showEvent(event);
}

void TDkabetsuikaDlg::FormShow() {
  CaptureElementTables(EditedElementTables);
  FillElementTableEdits();
}

void TDkabetsuikaDlg::FillElementTableEdits() {
  ElementTableSet& e = EditedElementTables;
  for (int r = 0; r < PanelTableRows; ++r) FillRow(e.Panels[r], PanelEdits[r]);
  for (int r = 0; r < BraceTableRows; ++r) FillRow(e.Braces[r], BraceEdits[r]);
  for (int r = 0; r < MudWallTableRows; ++r) FillRow(e.MudWalls[r], MudWallEdits[r]);
  for (int i = 0; i < FloorUserRowCount; ++i) {
    ShowWhole(FloorSpecEdits[i][0], FixedText(e.FloorSpecName[i], LoadedFloorNameCapacity), 28);
    ShowWhole(FloorSpecEdits[i][1], NumberText("%5.2f", e.FloorSpecFactor[i]), 4);
    ShowWhole(HorizontalBraceEdits[i][0], FixedText(e.HorizontalBraceName[i], LoadedFloorNameCapacity), 28);
    ShowWhole(HorizontalBraceEdits[i][1], NumberText("%5.2f", e.HorizontalBraceFactor[i]), 4);
  }
}

bool TDkabetsuikaDlg::ReadElementTableEdits() {
  ElementTableSet& e = EditedElementTables;
  // The tables as the data file's messages name them; rows numbered from 1.
  for (int r = 0; r < PanelTableRows; ++r)
    if (!ReadRow(e.Panels[r], {"面材", r + 1, PanelEdits[r]})) return false;
  for (int r = 0; r < kShownBraceRows; ++r)
    if (!ReadRow(e.Braces[r], {"筋かい", r + 1, BraceEdits[r]})) return false;
  for (int r = 0; r < kShownMudWallRows; ++r)
    if (!ReadRow(e.MudWalls[r], {"土塗り壁", r + 1, MudWallEdits[r]})) return false;
  return true;
}

bool TDkabetsuikaDlg::ReadFloorEdits() {
  ElementTableSet& e = EditedElementTables;
  // A row of a block by its number on the page (No.).
  struct FloorRow {
    const char* table;
    int number;
    QLineEdit* const (&edits)[2];
  };
  const auto take = [](const FloorRow& row, double& factor) {
    const std::string caption = TableCellCaption(row.table, row.number, row.edits[0]->text(), "床倍率");
    return TakeEditNumber(row.edits[1], "%5.2f", factor, FileNumberBounds.FloorFactor, caption, factor);
  };
  // A floor row's name: what the table's row holds.
  const TextField nameField{"名称", FloorFactorNameCapacity - 1};
  const auto name = [&nameField](const FloorRow& row, char16_t(&name)[LoadedFloorNameCapacity]) {
    const std::u16string typed = row.edits[0]->text().toStdU16String();
    if (StoredText(typed, nameField) != typed) {
      RefuseInput(TextFieldMessage(nameField, TableCellCaption(row.table, row.number, {}, nameField.Name)),
                  row.edits[0]);
      return false;
    }
    CopyToFixed(name, LoadedFloorNameCapacity, typed);
    return true;
  };
  for (int i = 0; i < FloorUserRowCount; ++i) {
    double floorType = e.FloorSpecFactor[i], brace = e.HorizontalBraceFactor[i];
    const FloorRow floorRow{"床仕様", FirstFloorSpecUserRow + i, FloorSpecEdits[i]};
    const FloorRow horizontal{"火打ち", FirstHorizontalBraceUserRow + i, HorizontalBraceEdits[i]};
    if (!take(floorRow, floorType) || !take(horizontal, brace) || !name(floorRow, e.FloorSpecName[i]) ||
        !name(horizontal, e.HorizontalBraceName[i]))
      return false;
    e.FloorSpecFactor[i] = floorType;
    e.HorizontalBraceFactor[i] = brace;
  }
  return true;
}

void TDkabetsuikaDlg::CmcClick() {
  for (int r = 0; r < PanelTableRows; ++r)
    if (PanelRowUnlockable(r)) EnableRow(PanelEdits[r], Cmc->isChecked());
}

void TDkabetsuikaDlg::CscClick() {
  for (int r = 0; r < BraceTableRows; ++r)
    if (BraceRowUnlockable(r)) EnableRow(BraceEdits[r], Csc->isChecked());
}

void TDkabetsuikaDlg::CtcClick() {
  for (int r = 0; r < MudWallTableRows; ++r)
    if (MudWallRowUnlockable(r)) EnableRow(MudWallEdits[r], Ctc->isChecked());
}

bool TDkabetsuikaDlg::OKBtnClick() {
  if (!ReadElementTableEdits() || !ReadFloorEdits()) return false;
  if (ApplyElementTables(EditedElementTables)) ModifiedFlag = 1;
  return true;
}

void TDkabetsuikaDlg::BloadClick() {
  const std::optional<std::string> path = AskDataFileToLoad(kDataFileFilter);
  if (!path) return;
  std::vector<std::string> notKept;
  ReadRefusal refusal;
  const DataFileRead read = LoadElementDataInto(*path, Cmc->isChecked(), Csc->isChecked(), Ctc->isChecked(),
                                                EditedElementTables, notKept, &refusal);
  if (!ReportDataFileRead(read, "Brenvik2012の\n\nデータファイルではありません。", notKept, refusal)) return;
  FillElementTableEdits();
  // Taken, and named: values that the program keeps but no project file does.
  if (!notKept.empty()) MessageBox(HeldByTheProgramMessage(notKept), "読み込み", MB_ICONINFORMATION);
}

void TDkabetsuikaDlg::BsaveClick() {
  // The floor rows go into the data file too: as typed, or refused.
  if (!ReadElementTableEdits() || !ReadFloorEdits()) return;
  // Nothing is written that would come back changed ("?" for a character
  // that the file's code page lacks).
  if (const std::vector<std::string> notWritable = ElementDataNotWritable(EditedElementTables);
      !notWritable.empty()) {
    MessageBox(NotWritableMessage(notWritable), "保存エラー", MB_ICONEXCLAMATION);
    return;
  }
  const std::optional<std::string> path = AskDataFileToSave(kDataFileFilter, "yd1");
  if (path) SaveDataFile(*path, WriteElementDataFile(EditedElementTables), "yd1");
}
