#pragma once
// The roof/floor change dialog (屋根床等の変更): the values of a clicked
// area, changed (設定) or the area deleted (消去). An empty number field is
// 0; 設定 refuses a text that is no number in its range in a field whose
// value the area of the kind and weight chosen takes, by the palette's rule
// (presentation/TakenFields.h); a field it does not take keeps the area's
// value for a text that is no number. The live load is greyed, and neither
// load opens its picker, for a kind that takes no loads (the maximum
// rectangle). It exchanges the values with the roof/floor input through
// RoofFloorChangeBuffer and pushes the undo snapshot before a change or a
// deletion; the input applies the result. It is what the input shows as its
// change dialog for as long as it exists.
#include <QDialog>
#include <QString>

#include "elements/RoofFloorControls.h"
#include "model/NumberField.h"

class QPushButton;

class TDyukachangeDlg : public QDialog, public RoofFloorControls {
  Q_OBJECT

 public:
  explicit TDyukachangeDlg(QWidget* parent);
  ~TDyukachangeDlg() override;

  QPushButton *OKBtn = nullptr, *Bshoukyo = nullptr, *CancelBtn = nullptr;

 public slots:
  void FormShow();
  // False, with nothing changed, after a message when a number the area
  // takes is refused.
  bool OKBtnClick();
  void BshoukyoClick();
  void CancelBtnClick();
  void EkajuDblClick();
  void EtsuikaDblClick();

 protected:
  void showEvent(QShowEvent* event) override;
  // Esc presses キャンセル; the close box leaves the result as it was.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The area code of the kind and weight chosen; the area's own while the
  // radios or the list show none.
  int32_t ChosenCode() const;
  // Label6, Ekaju and Label7 enabled while the code chosen takes loads.
  void ShowLoadsTaken();

  // A text shown for a stored value: an edit left as shown gives back the
  // stored value itself, not the value of its rounded text.
  FilledNumber live_, dead_, slope_, added_;
};
