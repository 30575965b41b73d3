#include "elements/RoofFloorPalette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>

#include "analysis/FloorAreas.h"
#include "editing/AreaInput.h"
#include "editing/ClickInput.h"
#include "elements/LoadPickers.h"
#include "elements/PaletteNumberFields.h"
#include "forms/Forms.h"
#include "model/ElementLabels.h"
#include "model/ViewState.h"
#include "platform/Format.h"
#include "platform/Numeric.h"
#include "platform/qt/ModalDialogs.h"
#include "platform/qt/NumberEdits.h"
#include "presentation/MainWindowPort.h"
#include "presentation/PaletteState.h"
#include "presentation/TakenFields.h"
#include "presentation/WindowState.h"

namespace {

// The palette keeps the last accepted number of an edit whose text is none
// within its field, and flags the edit; no area that takes the field's value
// is placed until it is put right (NumbersShown). An empty text is 0.
void Follow(const QString& text, QWidget* shown, const char* caption, double& value) {
  const NumberField& field = FileNumberBounds.RecordNumber;
  FollowNumber(ZeroWhenEmpty(text, field), field, caption, shown, value);
}

// Shows a value in a number field, but for a flagged text of a field that
// is on: the user's text stays until it is put right, so that the palette
// never puts another number in its place unseen.
void ShowUnlessRefused(QWidget* field, const std::function<void()>& show) {
  if (field->isEnabled() && IsNumberRefused(field)) return;
  show();
  UnflagNumber(field);
}

// The code of the palette's kind and weight class; a class without a column
// in the table (4) reads as 軽い.
int32_t CodeOf(int weightClass, int kind) {
  if (weightClass < 0 || weightClass >= AreaWeightClassCount) weightClass = 0;
  if (kind < 0 || kind >= AreaKindCount) kind = 0;
  return AreaCodeTable[weightClass][kind];
}

}  // namespace

TDyukaDlg::TDyukaDlg(QWidget* parent)
    : TToolPalette("TDyukaDlg", "DyukaDlg", QStringLiteral("屋根床等の設定"), PaletteDockRoofFloor, parent,
                   OwnContent{}) {
  auto* layout = new QVBoxLayout(this);
  static_cast<RoofFloorControls&>(*this) = NewRoofFloorControls(this, layout);
  Eomosa->setEnabled(false);

  connect(Rkukei, &QRadioButton::clicked, this, &TDyukaDlg::RkukeiClick);
  connect(Rsankaku, &QRadioButton::clicked, this, &TDyukaDlg::RsankakuClick);
  // Choosing an item is a change; an item selected from code is not.
  connect(Cshiyou, &QComboBox::activated, this, &TDyukaDlg::CshiyouChange);
  connect(Cgaishu, &QCheckBox::toggled, this, &TDyukaDlg::CgaishuClick);
  // Text written into an edit from code is a change too; into the combo it is not.
  connect(Ekaju, &QLineEdit::textChanged, this, &TDyukaDlg::EkajuChange);
  connect(Etsuika, &QLineEdit::textChanged, this, &TDyukaDlg::EtsuikaChange);
  connect(Eomosa, &QLineEdit::textChanged, this, &TDyukaDlg::EomosaChange);
  connect(Ckoubai, &QComboBox::editTextChanged, this, &TDyukaDlg::CkoubaiChange);
  Weights.OnChecked(this, [this](int weightClass) { WeightClick(weightClass); });
  new DoubleClickFilter(Ekaju, [this] { EkajuDblClick(); });
  new DoubleClickFilter(Etsuika, [this] { EtsuikaDblClick(); });

  // After an area is placed or changed (a question may have come first).
  SetRoofFloorPaletteListener([this] { Refresh(); });
  SetPaletteNumbersCheck(PaletteDockRoofFloor, [this] { return NumbersShown(); });
}

TDyukaDlg::~TDyukaDlg() {
  SetRoofFloorPaletteListener(nullptr);
  SetPaletteNumbersCheck(PaletteDockRoofFloor, nullptr);
}

void TDyukaDlg::showEvent(QShowEvent* event) {
  FormShow();
  TToolPalette::showEvent(event);
}

void TDyukaDlg::FormShow() {
  // Showing puts the fields the refresh writes back in line with the
  // palette's values, a text the user was putting right included (a paint
  // leaves that text as it is).
  for (QWidget* field :
       {static_cast<QWidget*>(Ekaju), static_cast<QWidget*>(Etsuika), static_cast<QWidget*>(Ckoubai)})
    UnflagNumber(field);
  const int32_t code = ValidAreaCode(RoofFloorPalette.AreaCode) ? RoofFloorPalette.AreaCode : 0;
  {
    const QSignalBlocker blocker(Cshiyou);
    Cshiyou->setCurrentIndex(AreaKindOfCode[code]);
  }
  const int weightClass = WeightClassOfRadio(WeightRadioOfCode[code]);
  // Checking a radio that was not checked runs its handler (same code, and
  // the dead load of the class).
  if (weightClass < AreaWeightClassCount) Weights.SetCode(weightClass);
  RoofFloorPalette.WeightClass = weightClass;
  ShowValues(false);
}

void TDyukaDlg::Refresh() { ShowValues(true); }

void TDyukaDlg::ShowAgain() {
  const KeptTexts typed(UntakenFields());
  TToolPalette::ShowAgain();  // FormShow: the fields from RoofFloorPalette
  typed.GiveBack();
}

std::vector<HeldNumber> TDyukaDlg::UntakenFields() const {
  // The maximum rectangle's live load is greyed: never typed into.
  std::vector<HeldNumber> fields;
  const int32_t code = RoofFloorPalette.AreaCode;
  const NumberField& range = FileNumberBounds.RecordNumber;
  if (!AreaTakes(code, AreaNumber::Slope)) fields.push_back({Ckoubai, range, RoofFloorPalette.Slope});
  if (!AreaTakes(code, AreaNumber::AddedLoad)) fields.push_back({Etsuika, range, RoofFloorPalette.AddedLoad});
  if (!AreaTakes(code, AreaNumber::DeadLoad) && Eomosa->isEnabled())
    fields.push_back({Eomosa, range, RoofFloorPalette.DeadLoad});
  return fields;
}

void TDyukaDlg::ShowValues(bool keepUntaken) {
  // Before the maximum rectangle's loads are set to 0 below.
  const KeptTexts typed(keepUntaken ? UntakenFields() : std::vector<HeldNumber>{});
  // Refreshing never ends a click sequence, so the shape radios change quietly.
  Shapes.SetCodeQuietly(TriangleInput == 1 ? 1 : 0);
  Cgaishu->setChecked(RoofFloorPalette.NotEnclosed == 1);
  // An area that takes no loads (the maximum rectangle) has them at 0.
  const bool loads = AreaTakes(RoofFloorPalette.AreaCode, AreaNumber::LiveLoad);
  if (!loads) RoofFloorPalette.LiveLoad = RoofFloorPalette.AddedLoad = 0;
  for (QWidget* w :
       {static_cast<QWidget*>(Label6), static_cast<QWidget*>(Ekaju), static_cast<QWidget*>(Label7)})
    w->setEnabled(loads);
  // The edits' change handlers store what they show: whole numbers.
  ShowUnlessRefused(Ekaju, [this] {
    Ekaju->setText(QString::fromStdString(FormatA("%6d", TruncToInt(RoofFloorPalette.LiveLoad))));
  });
  ShowUnlessRefused(Etsuika, [this] {
    Etsuika->setText(QString::fromStdString(FormatA("%6d", TruncToInt(RoofFloorPalette.AddedLoad))));
  });
  ShowMaxRectangleNote(chuui);
  ShowUnlessRefused(Ckoubai, [this] {
    const QSignalBlocker blocker(Ckoubai);
    Ckoubai->setEditText(QString::fromStdString(FormatA("%6.2f", RoofFloorPalette.Slope)));
  });
  typed.GiveBack();
}

bool TDyukaDlg::NumbersShown() {
  const int32_t code = RoofFloorPalette.AreaCode;
  const auto field = [code](QWidget* widget, const char* caption, AreaNumber number,
                            const QString& text) -> PaletteNumberField {
    const NumberField& range = FileNumberBounds.RecordNumber;
    double value = 0;
    return {widget, range, caption, AreaTakes(code, number),
            ReadNumberField(range, ZeroWhenEmpty(text, range).toStdString(), value)};
  };
  return PaletteFieldsHoldNumbers(this,
                                  {field(Ckoubai, SlopeCaption, AreaNumber::Slope, Ckoubai->currentText()),
                                   field(Ekaju, LiveLoadCaption, AreaNumber::LiveLoad, Ekaju->text()),
                                   field(Etsuika, AddedLoadCaption, AreaNumber::AddedLoad, Etsuika->text()),
                                   field(Eomosa, DeadLoadCaption, AreaNumber::DeadLoad, Eomosa->text())});
}

void TDyukaDlg::RkukeiClick() {
  TriangleInput = 0;
  CancelClickSequence();
  InvalidateSheet();
}

void TDyukaDlg::RsankakuClick() {
  TriangleInput = 1;
  CancelClickSequence();
  InvalidateSheet();
}

void TDyukaDlg::CshiyouChange() {
  const int weightClass = Weights.Code(0);
  Ekaju->setText(QStringLiteral("0"));
  RoofFloorPalette.LiveLoad = RoofFloorPalette.AddedLoad = 0;
  RoofFloorPalette.AreaCode = CodeOf(weightClass, Cshiyou->currentIndex());
  ShowValues(false);
}

void TDyukaDlg::CgaishuClick() { RoofFloorPalette.NotEnclosed = Cgaishu->isChecked() ? 1 : 0; }
void TDyukaDlg::EkajuChange() { Follow(Ekaju->text(), Ekaju, LiveLoadCaption, RoofFloorPalette.LiveLoad); }
void TDyukaDlg::EtsuikaChange() {
  Follow(Etsuika->text(), Etsuika, AddedLoadCaption, RoofFloorPalette.AddedLoad);
}
void TDyukaDlg::CkoubaiChange() {
  Follow(Ckoubai->currentText(), Ckoubai, SlopeCaption, RoofFloorPalette.Slope);
}
void TDyukaDlg::EomosaChange() { Follow(Eomosa->text(), Eomosa, DeadLoadCaption, RoofFloorPalette.DeadLoad); }

void TDyukaDlg::WeightClick(int weightClass) {
  RoofFloorPalette.WeightClass = weightClass;
  const bool individual = weightClass == 3;
  Eomosa->setEnabled(individual);
  RoofFloorPalette.DeadLoad = 0;
  if (individual) EomosaChange();
  RoofFloorPalette.AreaCode = CodeOf(weightClass, Cshiyou->currentIndex());
  ShowValues(false);
}

// A picker only for a load the palette's area takes: never for the maximum
// rectangle's, which the refresh keeps at 0.
void TDyukaDlg::EkajuDblClick() {
  if (!AreaTakes(RoofFloorPalette.AreaCode, AreaNumber::LiveLoad)) return;
  LoadPickerTarget = LoadPickerPalette;
  if (DsekisaiDlg) RunModal(*DsekisaiDlg);
}

void TDyukaDlg::EtsuikaDblClick() {
  if (!AreaTakes(RoofFloorPalette.AreaCode, AreaNumber::AddedLoad)) return;
  LoadPickerTarget = LoadPickerPalette;
  if (DtsuikaDlg) RunModal(*DtsuikaDlg);
}
