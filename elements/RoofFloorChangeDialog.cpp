/*
 * Shows and changes the values of one roof/floor area through RoofFloorChangeBuffer. FormShow
 * loads the controls from the buffer and remembers each number's stored value together with its
 * shown text. 設定 reads the four numbers for the area code chosen, refusing only fields the code
 * takes. It then pushes undo and writes the buffer with RoofFloorChangeApply. 消去 and キャンセル set
 * their result, and Esc goes through キャンセル. While it exists, the constructor's registration makes
 * this dialog the one the roof/floor input runs modally.
 */
#include "elements/RoofFloorChangeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "analysis/FloorAreas.h"
#include "editing/AreaInput.h"
#include "editing/SlotCopy.h"
#include "elements/LoadPickers.h"
#include "forms/Forms.h"
#include "model/ElementLabels.h"
#include "platform/Format.h"
#include "platform/Numeric.h"
#include "platform/qt/ModalDialogs.h"
#include "platform/qt/NumberEdits.h"
#include "presentation/TakenFields.h"

TDyukachangeDlg::TDyukachangeDlg(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("DyukachangeDlg"));
  setProperty("formClass", QStringLiteral("TDyukachangeDlg"));
  setWindowTitle(QStringLiteral("屋根床等の変更"));

  auto* layout = new QVBoxLayout(this);
  // Fills the RoofFloorControls base with the controls NewRoofFloorControls builds into this
  // layout.
  static_cast<RoofFloorControls&>(*this) = NewRoofFloorControls(this, layout);
  // The shape only shows what the area is.
  GroupBox1->setEnabled(false);

  OKBtn = NewButton(this, "OKBtn", "設定");
  // 設定 is the only default button, so Enter never triggers 消去 or キャンセル.
  OKBtn->setDefault(true);
  Bshoukyo = NewButton(this, "Bshoukyo", "消去");
  Bshoukyo->setAutoDefault(false);
  CancelBtn = NewButton(this, "CancelBtn", "キャンセル");
  CancelBtn->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {OKBtn, Bshoukyo, CancelBtn}) buttons->addWidget(b);
  layout->addLayout(buttons);

  connect(OKBtn, &QPushButton::clicked, this, [this] {
    // A refused number keeps the dialog open.
    if (OKBtnClick()) done(ModalOk);
  });
  connect(Bshoukyo, &QPushButton::clicked, this, [this] {
    BshoukyoClick();
    // Deletion closes with ModalCancel; the input learns of it from Result in the buffer.
    done(ModalCancel);
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] {
    CancelBtnClick();
    done(ModalCancel);
  });
  new DoubleClickFilter(Ekaju, [this] { EkajuDblClick(); });
  new DoubleClickFilter(Etsuika, [this] { EtsuikaDblClick(); });
  // The live load is greyed, as in the palette, for a kind that takes no loads.
  connect(Cshiyou, &QComboBox::currentIndexChanged, this, &TDyukachangeDlg::ShowLoadsTaken);

  // Unregistered in the destructor, so the input never runs a destroyed dialog.
  SetRoofFloorChangeDialog([this] { RunModal(*this); });
}

TDyukachangeDlg::~TDyukachangeDlg() { SetRoofFloorChangeDialog(nullptr); }

void TDyukachangeDlg::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TDyukachangeDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Sends Esc through キャンセル so that Result is set to cancel; QDialog's own Esc handling would
    // close the dialog without setting it.
    CancelBtn->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TDyukachangeDlg::FormShow() {
  const RoofFloorChangeExchange& b = RoofFloorChangeBuffer;
  // An invalid code leaves the list as it was.
  if (ValidAreaCode(b.AreaCode)) Cshiyou->setCurrentIndex(AreaKindOfCode[b.AreaCode]);
  // A class without a radio leaves the radio checked last.
  if (b.WeightClass >= 0 && b.WeightClass < AreaWeightClassCount) Weights.SetCodeQuietly(b.WeightClass);
  Cgaishu->setChecked(b.NotEnclosed == 1);
  const auto show = [](QLineEdit* edit, FilledNumber& shown, const char* format, double value) {
    // Keeps the stored value next to its text; 1800.4 with "%5.0f" shows " 1800", and an edit left
    // at " 1800" gives back 1800.4.
    shown = {value, FormatA(format, value)};
    edit->setText(QString::fromStdString(shown.Text));
  };
  show(Ekaju, live_, "%5.0f", b.LiveLoad);
  show(Eomosa, dead_, "%5.0f", b.DeadLoad);
  slope_ = {b.Slope, FormatA("%5.2f", b.Slope)};
  Ckoubai->setEditText(QString::fromStdString(slope_.Text));
  show(Etsuika, added_, "%5.0f", b.AddedLoad);
  // Only IsTriangle == 1 chooses shape code 1; any other value chooses 0.
  Shapes.SetCodeQuietly(b.IsTriangle == 1 ? 1 : 0);
  ShowMaxRectangleNote(chuui);
  // Runs after the kind and weight are set, so the greying matches the code shown.
  ShowLoadsTaken();
}

int32_t TDyukachangeDlg::ChosenCode() const {
  const int32_t weightClass = Weights.Code(0);
  const int kind = Cshiyou->currentIndex();
  const bool coded =
      kind >= 0 && kind < AreaKindCount && weightClass >= 0 && weightClass < AreaWeightClassCount;
  // AreaCodeTable is indexed [weight class][kind].
  return coded ? AreaCodeTable[weightClass][kind] : RoofFloorChangeBuffer.AreaCode;
}

void TDyukachangeDlg::ShowLoadsTaken() {
  const bool loads = AreaTakes(ChosenCode(), AreaNumber::LiveLoad);
  for (QWidget* w :
       {static_cast<QWidget*>(Label6), static_cast<QWidget*>(Ekaju), static_cast<QWidget*>(Label7)})
    w->setEnabled(loads);
}

bool TDyukachangeDlg::OKBtnClick() {
  RoofFloorChangeExchange& b = RoofFloorChangeBuffer;
  const int32_t weightClass = Weights.Code(0);
  // Read once, so every field is judged against the same code.
  const int32_t code = ChosenCode();
  // An empty field is 0. A field whose value the area takes is refused unless
  // it shows a number; one it does not take gives its number all the same,
  // or the stored one for a text that is none.
  const auto take = [code](QWidget* focus, const QString& text, const FilledNumber& filled,
                           const char* caption, AreaNumber number, double& value) {
    const NumberField& field = FileNumberBounds.RecordNumber;
    const QString read = ZeroWhenEmpty(text, field);
    if (AreaTakes(code, number)) return TakeNumber(read, filled, field, caption, focus, value);
    // An untaken field whose text is no number keeps the stored value instead of being refused.
    if (!ReadFilledNumber(filled, read.toStdString(), field, value)) value = filled.Value;
    return true;
  };
  double live = 0, dead = 0, slope = 0, added = 0;
  // The first refusal stops the reading and nothing in the buffer is written.
  if (!take(Ekaju, Ekaju->text(), live_, LiveLoadCaption, AreaNumber::LiveLoad, live) ||
      !take(Eomosa, Eomosa->text(), dead_, DeadLoadCaption, AreaNumber::DeadLoad, dead) ||
      !take(Ckoubai, Ckoubai->currentText(), slope_, SlopeCaption, AreaNumber::Slope, slope) ||
      !take(Etsuika, Etsuika->text(), added_, AddedLoadCaption, AreaNumber::AddedLoad, added))
    return false;
  // The undo snapshot is pushed only once all four numbers are accepted, before the buffer
  // changes.
  PushUndo();
  b.Result = RoofFloorChangeApply;
  b.WeightClass = weightClass;
  b.AreaCode = code;
  b.NotEnclosed = Cgaishu->isChecked() ? 1 : 0;
  b.LiveLoad = live;
  b.DeadLoad = dead;
  b.Slope = slope;
  b.AddedLoad = added;
  return true;
}

void TDyukachangeDlg::BshoukyoClick() {
  PushUndo();
  RoofFloorChangeBuffer.Result = RoofFloorChangeDelete;
}

void TDyukachangeDlg::CancelBtnClick() { RoofFloorChangeBuffer.Result = RoofFloorChangeCancel; }

// A picker only for a load that the area of the kind and weight chosen takes.
void TDyukachangeDlg::EkajuDblClick() {
  if (!AreaTakes(ChosenCode(), AreaNumber::LiveLoad)) return;
  // Points the picker at this dialog, so its OK writes into this dialog's edit rather than the
  // palette's.
  LoadPickerTarget = LoadPickerChangeDialog;
  if (DsekisaiDlg) RunModal(*DsekisaiDlg);
}

void TDyukachangeDlg::EtsuikaDblClick() {
  if (!AreaTakes(ChosenCode(), AreaNumber::AddedLoad)) return;
  LoadPickerTarget = LoadPickerChangeDialog;
  if (DtsuikaDlg) RunModal(*DtsuikaDlg);
}
