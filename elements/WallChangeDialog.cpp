/*
 * Runs the modal dialog that changes one wall of the current storey and variant, working on
 * WallChangeBuffer. The constructor registers a runner through SetWallChangeDialog. Before the
 * dialog opens, the runner copies the joint spec and foundation class from the wall's first
 * results block into the buffer. Showing fills the lists, shows the buffer's settings, shows the
 * caution notes from the result's bits and then paints. Painting recomputes strength and stiffness
 * from the settings shown. Each closing button first sets WallChangeBuffer.Result, or applies the
 * settings in OK's case, and then ends the dialog with ModalOk or ModalCancel.
 */
#include "elements/WallChangeDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "analysis/AnalysisResults.h"
#include "analysis/RetrofitMarks.h"
#include "analysis/WallStrength.h"
#include "editing/SlotCopy.h"
#include "elements/WallPalette.h"
#include "forms/Forms.h"
#include "model/ElementTables.h"
#include "model/ModelAccess.h"
#include "model/ViewState.h"
#include "platform/Format.h"
#include "platform/qt/ModalDialogs.h"

namespace {

// The first block of the results of the wall being changed, or null.
const WallCaseResult* ResultOfChangedWall() {
  // A variant, storey or wall index out of range gives null. Callers then use an effective length
  // of 0 and caution bits of 0.
  const int32_t v = CurrentVariant, s = CurrentStorey, i = WallChangeBuffer.WallIndex;
  if (!ValidVariant(v) || !ValidStorey(s) || i < 0 || i >= MaxWallsPerStorey) return nullptr;
  return &WallResults[v][s][i].Blocks[0];
}

QString Utf16(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

TDkabeChangeDlg::TDkabeChangeDlg(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("DkabeChangeDlg"));
  setProperty("formClass", QStringLiteral("TDkabeChangeDlg"));
  setWindowTitle(QStringLiteral("壁の変更"));
  // The static_cast assigns the pointers made by NewWallSettingControls into this dialog's own
  // WallSettingControls base, so the members inherited from it refer to those controls.
  static_cast<WallSettingControls&>(*this) = NewWallSettingControls(this, WallControlsFor::ChangeDialog);

  Label4 = NewLabel(this, "Label4", "基準耐力");
  Ltairyoku = NewLabel(this, "Ltairyoku");
  Label5 = NewLabel(this, "Label5", "基準剛性");
  Lgousei = NewLabel(this, "Lgousei");
  Label20 = NewLabel(this, "Label20", "接合部金物");
  Lsetsu = NewLabel(this, "Lsetsu");
  Label21 = NewLabel(this, "Label21", "基礎ランク");
  Lkiso = NewLabel(this, "Lkiso");
  // The joint and foundation captions and values are drawn in purple, apart from the strength
  // pair.
  for (QLabel* label : {Label20, Lsetsu, Label21, Lkiso})
    label->setStyleSheet(QStringLiteral("color: #800080;"));
  // Plain text keeps the FormatA numbers from being read as rich text.
  for (QLabel* label : {Ltairyoku, Lgousei}) label->setTextFormat(Qt::PlainText);

  Gchuui = NewGroupBox(this, "Gchuui", "改修時の注意");
  auto* notes = new QGridLayout(Gchuui);
  Lchuui1 = NewLabel(Gchuui, "Lchuui1", "下階に柱無し");
  Lchuui2 = NewLabel(Gchuui, "Lchuui2", "下階の耐力が小さい");
  Lchuui3 = NewLabel(Gchuui, "Lchuui3", "筋かい金物の選択");
  Lchuui4 = NewLabel(Gchuui, "Lchuui4", "基礎の補強が必要");
  notes->addWidget(Lchuui1, 0, 0);
  notes->addWidget(Lchuui2, 0, 1);
  notes->addWidget(Lchuui3, 0, 2);
  notes->addWidget(Lchuui4, 0, 3);

  // The three radios map to choices 0, 1 and 2 in OKBtnClick. FormPaint hides the whole group for
  // variant 0.
  GroupBox2 = NewGroupBox(this, "GroupBox2", "改修案入力時の両端柱");
  GroupBox2->setStyleSheet(QStringLiteral("QGroupBox { color: red; }"));
  GroupBox2->setToolTip(
      QStringLiteral("改修案１・改修案２入力時に両端柱の金物仕様を告示にするか否かを指定します。"));
  auto* endColumns = new QHBoxLayout(GroupBox2);
  RadioButton1 = Named(new QRadioButton(QStringLiteral("変更しない"), GroupBox2), "RadioButton1");
  RadioButton2 = Named(new QRadioButton(QStringLiteral("告示にする（今回のみ）"), GroupBox2), "RadioButton2");
  RadioButton3 = Named(new QRadioButton(QStringLiteral("常に告示にする"), GroupBox2), "RadioButton3");
  for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3}) endColumns->addWidget(radio);
  RadioButton1->setChecked(true);

  // OK, 消去, 手前に表示, 要素の取得, 要素の貼付, キャンセル in a column on the right.
  QHBoxLayout* buttonRow = NewOkCancelRow(this, *this);
  Bshoukyo = NewButton(this, "Bshoukyo", "消去");
  Button3 = NewButton(this, "Button3", "手前に表示");
  Bget = NewButton(this, "Bget", "要素の取得");
  Bput = NewButton(this, "Bput", "要素の貼付");
  // Inserting at the Cancel button's index, and moving the index forward each time, gives the
  // order OK, 消去, 手前に表示, 要素の取得, 要素の貼付, キャンセル. The direction change then turns the row into a
  // column.
  int at = buttonRow->indexOf(CancelBtn);
  for (QPushButton* button : {Bshoukyo, Button3, Bget, Bput}) buttonRow->insertWidget(at++, button);
  // With autoDefault off, focusing one of these buttons does not make it the button that Enter
  // presses.
  for (QPushButton* button : {Bshoukyo, Button3, Bget, Bput, CancelBtn}) button->setAutoDefault(false);
  buttonRow->setDirection(QBoxLayout::TopToBottom);

  auto* strength = new QGridLayout;
  strength->addWidget(Label4, 0, 0);
  strength->addWidget(Ltairyoku, 0, 1);
  strength->addWidget(Label5, 1, 0);
  strength->addWidget(Lgousei, 1, 1);
  strength->addWidget(Label20, 0, 2);
  strength->addWidget(Lsetsu, 0, 3);
  strength->addWidget(Label21, 1, 2);
  strength->addWidget(Lkiso, 1, 3);

  auto* top = new QHBoxLayout;
  for (QGroupBox* group : {Gshurui, Ghyouji, Gomosa, Grekka, Gshinzai, Gtsuchi})
    top->addWidget(group, 0, Qt::AlignTop);
  top->addStretch();
  auto* middle = new QHBoxLayout;
  for (QGroupBox* group : {Glum, Grdm, Gsuji}) middle->addWidget(group, 0, Qt::AlignTop);
  middle->addStretch();
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(strength);
  bottom->addWidget(Gchuui);
  bottom->addWidget(GroupBox2);
  bottom->addStretch();
  auto* groups = new QVBoxLayout;
  groups->addLayout(top);
  groups->addLayout(middle);
  groups->addLayout(bottom);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(groups, 1);
  layout->addLayout(buttonRow);

  // The fitting controls follow the opening; the strength follows the
  // elements, their heights and the brace's arrangement and ends.
  Opening.OnChecked(this, [this](int code) {
    // Opening code 0 clears the fittings. Any other code enables them.
    if (code == 0)
      ClearFittings();
    else
      EnableFittings(true);
  });
  for (QComboBox* list : {Cmenzai1, Cmenzai2, Ctsuchi, Csuji, Cludoubuchi, Crddoubuchi})
    connect(list, &QComboBox::currentIndexChanged, this, &TDkabeChangeDlg::FormPaint);
  for (QLineEdit* edit : HeightEdits())
    connect(edit, &QLineEdit::textChanged, this, &TDkabeChangeDlg::FormPaint);
  // idToggled fires for the radio being unchecked as well as the one being checked. Filtering on
  // on paints once per switch.
  for (QButtonGroup* group : {EndJoint.Group(), Arrangement.Group()})
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
      if (on) FormPaint();
    });

  // OK closes only when OKBtnClick could take every setting. Otherwise the dialog stays open.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    if (OKBtnClick()) done(ModalOk);
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] {
    CancelBtnClick();
    done(ModalCancel);
  });
  // 消去 and 手前に表示 both close with ModalOk. The caller tells them apart by WallChangeBuffer.Result.
  connect(Bshoukyo, &QPushButton::clicked, this, [this] {
    BshoukyoClick();
    done(ModalOk);
  });
  connect(Button3, &QPushButton::clicked, this, [this] {
    Button3Click();
    done(ModalOk);
  });
  // Get closes with ModalOk only when the settings were taken. It has already set Result to
  // WallChangeCancel.
  connect(Bget, &QPushButton::clicked, this, [this] {
    if (BgetClick()) done(ModalOk);
  });
  // Paste only refills the controls and keeps the dialog open.
  connect(Bput, &QPushButton::clicked, this, &TDkabeChangeDlg::BputClick);

  FillShortLists();
  FitWallForm(this, 843, 215);
  FillLists();

  // The runner copies the two result values only when a result block exists. Otherwise the buffer
  // keeps the values it already held.
  SetWallChangeDialog([this] {
    if (const WallCaseResult* result = ResultOfChangedWall()) {
      WallChangeBuffer.JointSpec = result->JointSpec;
      WallChangeBuffer.FoundationClass = result->FoundationClass;
    }
    RunModal(*this);
  });
}

// Clearing the runner matters because the registered lambda captures this and would outlive the
// dialog.
TDkabeChangeDlg::~TDkabeChangeDlg() { SetWallChangeDialog(nullptr); }

void TDkabeChangeDlg::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

// Escape goes through the Cancel button, so it sets Result to WallChangeCancel and ends with
// ModalCancel instead of QDialog's own reject.
void TDkabeChangeDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    CancelBtn->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TDkabeChangeDlg::FormShow() {
  FillLists();
  ShowSettings(WallChangeBuffer);
  const WallCaseResult* result = ResultOfChangedWall();
  // Without a result block the bits are 0, so all four notes are hidden.
  const int32_t bits = result ? result->CautionBits : 0;
  Lchuui1->setVisible((bits & CautionNoColumnBelow) != 0);
  Lchuui2->setVisible((bits & CautionUpperShear) != 0);
  Lchuui3->setVisible((bits & CautionBraceHardware) != 0);
  Lchuui4->setVisible((bits & CautionFoundation) != 0);
  // Painting comes after ShowSettings, so the strength labels match the settings just shown.
  FormPaint();
}

void TDkabeChangeDlg::FormPaint() {
  // A blank WallRecord is filled from the settings read for the buffer. Those settings, the wall's
  // effective length (0 without a result) and the storey give the strength and stiffness.
  const WallSettings s = Read(WallChangeBuffer);
  WallRecord wall{};
  PutWallSettings(wall, s);
  const WallCaseResult* result = ResultOfChangedWall();
  const WallElementArgs args = WallElementArgsOf(wall, result ? result->EffectiveLength : 0.0,
                                                 BraceTableUndirected, CurrentStorey, 1, 2, 0, 0);
  // Strength shows two decimals and stiffness none: 3.456 becomes " 3.46" and 1234.6 becomes "
  // 1235".
  Ltairyoku->setText(QString::fromStdString(FormatA("%5.2f", CalcWallStrength(args))));
  Lgousei->setText(QString::fromStdString(FormatA("%5.0f", CalcWallStiffness(args))));
  Lkiso->setText(
      Utf16(LabelAt(FoundationClassLabels, FoundationClassLabelCount, WallChangeBuffer.FoundationClass)));
  Lsetsu->setText(Utf16(LabelAt(JointClassLabels, JointClassLabelCount, WallChangeBuffer.JointSpec)));
  GroupBox2->setVisible(CurrentVariant != 0);
}

bool TDkabeChangeDlg::OKBtnClick() {
  WallSettings s;
  if (!Take(WallChangeBuffer, s)) return false;
  // Choice is -1 when none of the radios is checked.
  const int32_t choice = RadioButton1->isChecked()   ? 0
                         : RadioButton2->isChecked() ? 1
                         : RadioButton3->isChecked() ? 2
                                                     : -1;
  // "今回のみ" goes back to "変更しない" only after the apply succeeds. "常に告示にする" stays checked.
  if (ApplyWallChangeDialog(s, choice) && choice == 1) RadioButton1->setChecked(true);
  return true;
}

// The undo state is pushed before the result marks the wall for deletion.
void TDkabeChangeDlg::BshoukyoClick() {
  PushUndo();
  WallChangeBuffer.Result = WallChangeDelete;
}

void TDkabeChangeDlg::Button3Click() {
  PushUndo();
  WallChangeBuffer.Result = WallChangeToFront;
}

// Result is set even when the dialog is closed through Escape, because Escape clicks this button.
void TDkabeChangeDlg::CancelBtnClick() { WallChangeBuffer.Result = WallChangeCancel; }

bool TDkabeChangeDlg::BgetClick() {
  WallSettings s;
  if (!Take(WallChangeBuffer, s)) return false;
  TakeWallSettingsIntoPalette(s);
  // The palette is repainted only when it exists.
  if (DkabeDlg) DkabeDlg->update();
  WallChangeBuffer.Result = WallChangeCancel;
  return true;
}

void TDkabeChangeDlg::BputClick() {
  // The paste starts from NewWallDefaults. It keeps the current no-strength check and the buffer's
  // furring on both sides, then shows the result and repaints the strength.
  WallSettings pasted = NewWallDefaults;
  pasted.NoStrength = CheckedCode(Ctairyokunashi);
  pasted.FurringLeft = WallChangeBuffer.FurringLeft;
  pasted.FurringRight = WallChangeBuffer.FurringRight;
  ShowSettings(pasted);
  FormPaint();
}
