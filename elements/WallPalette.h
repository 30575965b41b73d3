#pragma once
// The tool palette of the wall mode (壁の設定): the opening, fitting, weight,
// panels, mud wall, brace, heights and deterioration of the next new wall.
// Most controls write NewWallDefaults at once and every control keeps
// WallPaletteControls in step, which the wall input reads; showing the
// palette for its mode puts the controls back in line with NewWallDefaults
// (not its coming back after a modal window: ShowAgain). An empty
// number edit reads as 0. While a number edit whose value the wall takes
// (the weight only with 個別, each element's height only with its element)
// holds a text that is no number in its range, the wall input places no
// wall: the palette's check names the edit with the change dialog's message
// and brings it forward; an edit the wall does not take keeps what the user
// typed and stands in no one's way. It starts
// compact; Bdisp widens it to show the bearing elements, and it keeps that
// state while the program runs. It never covers the main window's controls:
// it stays over the plan, and where the plan is too narrow for the widened
// palette the bearing elements take a second row instead.
#include "elements/WallControls.h"
#include "forms/ToolPalette.h"

class QHBoxLayout;

extern double WallPaletteScale;      // the palette's width as created / 885
extern int32_t WallPaletteExpanded;  // 1 while the bearing elements show

class TDkabeDlg : public TToolPalette, public WallSettingControls {
  Q_OBJECT

 public:
  explicit TDkabeDlg(QWidget* parent);
  ~TDkabeDlg() override;

  QPushButton* Bdisp = nullptr;

  // The weight and deterioration radios and the weight edit keep nothing in
  // NewWallDefaults: behind a modal window (a question about the wall, a
  // refused number) they stay as the user set them, for the next wall. So
  // does the text of every number edit the wall does not take, byte for
  // byte (a blank or "-0" is not written over with "0.00").
  void ShowAgain() override;

 public slots:
  void FormShow();
  void BdispClick();
  void CishouClick(int position);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Shows or hides the bearing elements and sizes the palette for it: beside
  // the other groups where the plan is wide enough for the expanded
  // palette, in a second row below them where it is not.
  void SetExpanded(bool expanded);
  bool PlanHasRoomFor(int width) const;
  void PutBearingElementsInSecondRow(bool secondRow);
  void Sync();
  // The palette's check of its number edits (SetPaletteNumbersCheck): true
  // while every edit whose value the wall takes (Takes) shows a number
  // its field takes; otherwise the message naming the first that does not,
  // which is brought into sight and selected.
  bool NumbersShown();

  QHBoxLayout* row_ = nullptr;
  QHBoxLayout* secondRow_ = nullptr;
  QHBoxLayout* bearing_ = nullptr;  // the panels, the brace and the mud wall
  bool twoRows_ = false;
  int rowHeight_ = 0;
};
