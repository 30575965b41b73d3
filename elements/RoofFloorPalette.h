#pragma once
// The tool palette of the roof/floor mode (屋根床等の設定): the kind, weight,
// loads, slope and flag of the next areas (RoofFloorPalette) and the input
// shape (TriangleInput). A double click on a load edit opens its load picker.
// An empty number field reads as 0. While a number field whose value the
// area takes (the individual load only with 個別, the loads of every kind but
// the maximum rectangle) holds a text that is no number in its range, the
// area input places no area: the palette's check names the field with the
// change dialog's message and brings it forward. The refresh after
// a paint leaves such a text as the user typed it; showing the palette puts
// the fields back in line with RoofFloorPalette.
#include "elements/RoofFloorControls.h"
#include "forms/ToolPalette.h"

class TDyukaDlg : public TToolPalette, public RoofFloorControls {
  Q_OBJECT

 public:
  explicit TDyukaDlg(QWidget* parent);
  ~TDyukaDlg() override;

  // FormPaint: the controls in line with RoofFloorPalette and TriangleInput.
  void Refresh() override;

 public slots:
  void FormShow();
  void FormPaint() { Refresh(); }
  void RkukeiClick();
  void RsankakuClick();
  void CshiyouChange();
  void CgaishuClick();
  void EkajuChange();
  void EtsuikaChange();
  void CkoubaiChange();
  void EomosaChange();
  void WeightClick(int weightClass);  // Romosa1Click .. Romosa0Click
  void EkajuDblClick();
  void EtsuikaDblClick();

 private:
  // The palette's check of its number fields (SetPaletteNumbersCheck).
  bool NumbersShown();

 protected:
  void showEvent(QShowEvent* event) override;
};
