#pragma once
// The tool palette of the roof/floor mode (屋根床等の設定): the kind, weight,
// loads, slope and flag of the next areas (RoofFloorPalette) and the input
// shape (TriangleInput). A double click on a load edit opens its load picker
// where the palette's area takes that load. An empty number field reads as
// 0. While a number field whose value the area takes (presentation/
// TakenFields.h: the individual load only with 個別, the loads of every kind
// but the maximum rectangle, the slope never) holds a text that is no number
// in its range, the area input places no area: the palette's check names the
// field with the change dialog's message and brings it forward; a field the
// area does not take stands in no one's way. The refresh after a paint or
// after an area is placed leaves such a text as the user typed it, and so
// does the palette's coming back after a modal window; through both, a
// field the area does not take keeps whatever the user left in it, byte for
// byte (a blank or "-0" is not written over with "0.00"), while the
// palette's value is the one the text gave (KeptTexts). Showing the
// palette for its mode, and choosing a kind or a weight, puts the fields
// back in line with RoofFloorPalette.
#include <vector>

#include "elements/PaletteNumberFields.h"
#include "elements/RoofFloorControls.h"
#include "forms/ToolPalette.h"

class TDyukaDlg : public TToolPalette, public RoofFloorControls {
  Q_OBJECT

 public:
  explicit TDyukaDlg(QWidget* parent);
  ~TDyukaDlg() override;

  // FormPaint, after every paint of the plan: the controls in line with
  // RoofFloorPalette and TriangleInput, but for the text the user left in a
  // field the area does not take.
  void Refresh() override;
  // After a modal window: the fields the area does not take as the user left them.
  void ShowAgain() override;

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
  // The fields the palette's area does not take and the user may type into.
  std::vector<HeldNumber> UntakenFields() const;
  // The controls in line with the palette's values; with keepUntaken the
  // fields of UntakenFields keep their texts.
  void ShowValues(bool keepUntaken);

 protected:
  void showEvent(QShowEvent* event) override;
};
