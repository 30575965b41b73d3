#pragma once
// The number fields of an element palette as the placing of an element sees
// them. A palette reads an empty field (blanks only) as 0 wherever its field
// takes 0 (ZeroWhenEmpty), as the change dialogs do. A palette's check
// (SetPaletteNumbersCheck) goes over the fields whose value the element being
// placed takes (presentation/TakenFields.h), in order: while one shows a
// text that is no number its field takes, nothing is placed and the message
// its change dialog gives names the first such field. A field the element
// does not take (a weight of its own under 軽い, the height of a brace under
// 無し) stands in no one's way, whatever it shows. The main window hides the
// palettes while the message is up and shows them again after it, which
// puts a palette's fields back in line with its values; the texts the user
// typed that are no numbers come back after the message, in the fields
// taken and not taken alike, the named field's selected, so that the field
// shows what the message is about and no field shows a number the user did
// not see it take. A field the element does not take comes back as the user
// left it, blanks and "-0" included (KeptTexts), unless the palette's value
// changed behind the message (要素の取得, a reset): its text is no one's
// business, so the palette writes no text of its own over it.
#include <QString>
#include <utility>
#include <vector>

#include "model/NumberField.h"

class QWidget;

struct PaletteNumberField {
  QWidget* Widget;  // a QLineEdit or an editable QComboBox
  const NumberField& Field;
  const char* Caption;  // its name in messages
  bool Taken;           // whether the element being placed takes its value
  bool Holds;           // whether it shows a number its field takes
};

// True when every field taken holds its number; otherwise the refusal above
// (palette is the palette's window, made active so that the field can be
// typed over at once) and false.
bool PaletteFieldsHoldNumbers(QWidget* palette, const std::vector<PaletteNumberField>& fields);

// A field with the value the palette holds for it.
struct HeldNumber {
  QWidget* Widget;  // a QLineEdit or an editable QComboBox
  const NumberField& Field;
  double Held;
};

// The texts of fields as the user left them, to be given back byte for byte
// once the palette has shown its values again: each text that reads as the
// value held (a blank as 0 where the field takes 0) or as no number of the
// field at all; a text that reads as another number is one the palette's
// value has moved away from since, and is not kept.
class KeptTexts {
 public:
  explicit KeptTexts(const std::vector<HeldNumber>& fields);
  // Each text back where its field shows another; the field's change
  // handler reads it as if the user had typed it.
  void GiveBack() const;

 private:
  std::vector<std::pair<QWidget*, QString>> texts_;
};
