#pragma once
// The tool palette of the gable mode (矢切壁の設定): weight class and weight,
// shape, roof slope and height of the next gable walls. An empty combo
// reads as 0. While a combo whose value the gable wall takes (presentation/
// TakenFields.h: the weight only with 個別, the slope only with a pitched
// shape, not a parapet) holds a text that is no number in its range, the
// gable wall input places no gable wall: the palette's check names the combo
// and brings it forward; a combo the gable wall does not take stands in no
// one's way, and keeps whatever the user left in it, byte for byte, when the
// palette comes back after a modal window (a blank or "-0" is not written
// over with "0.00").
#include "forms/FormKit.h"
#include "forms/ToolPalette.h"

class TDyagiriDlg : public TToolPalette {
  Q_OBJECT

 public:
  explicit TDyagiriDlg(QWidget* parent);
  ~TDyagiriDlg() override;

  QGroupBox* GroupBox1 = nullptr;  // 矢切壁の重さ
  RadioRow Weights;                // by GablePalette.WeightClass
  QRadioButton *Romosa1 = nullptr, *Romosa2 = nullptr, *Romosa0 = nullptr;
  QComboBox* Comosa = nullptr;
  QGroupBox* GroupBox2 = nullptr;  // 形状
  RadioRow Shapes;                 // by GablePalette.Shape
  QRadioButton *Rkata = nullptr, *Rryou = nullptr, *Rpara = nullptr;
  QComboBox *Ckoubai = nullptr, *Ctakasa = nullptr;

 public:
  // After a modal window: the combos the gable wall does not take as the user left them.
  void ShowAgain() override;

 public slots:
  // Puts the controls in line with GablePalette.
  void FormPaint();
  void ComosaChange();
  void CkoubaiChange();
  void CtakasaChange();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The palette's check of its combos (SetPaletteNumbersCheck).
  bool NumbersShown();
};
