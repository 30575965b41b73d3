/*
 * Checks the number fields of an element palette and restores texts. PaletteFieldsHoldNumbers
 * finds the first taken field that holds no number, records the texts of every field that holds
 * none, and gives its refusal message. It then puts back the recorded texts that changed meanwhile
 * and selects the named field. KeptTexts records texts before a palette shows its values again,
 * and GiveBack restores them.
 */
#include "elements/PaletteNumberFields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <utility>

#include "platform/qt/NumberEdits.h"

namespace {

QString TextOf(const QWidget* field) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(field)) return edit->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(field)) return combo->currentText();
  // Any other widget reads as an empty text.
  return {};
}

// The text back in the field; its change handler reads it (and flags it) as
// if the user had typed it.
void ShowTyped(QWidget* field, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->setText(text);
  if (auto* combo = qobject_cast<QComboBox*>(field)) combo->setEditText(text);
}

void Select(QWidget* field) {
  field->setFocus();
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
  if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
    combo->lineEdit()->selectAll();
}

}  // namespace

bool PaletteFieldsHoldNumbers(QWidget* palette, const std::vector<PaletteNumberField>& fields) {
  const PaletteNumberField* named = nullptr;
  std::vector<std::pair<QWidget*, QString>> typed;
  for (const PaletteNumberField& f : fields) {
    if (f.Holds) continue;
    // Only the first taken field is named; untaken fields are recorded but never named.
    if (f.Taken && !named) named = &f;
    typed.emplace_back(f.Widget, TextOf(f.Widget));
  }
  if (!named) return true;
  RefuseNumber(named->Field, named->Caption, named->Widget);
  // The message can reset the fields, so each recorded text is restored where the field now shows
  // another.
  for (const auto& [field, text] : typed)
    if (TextOf(field) != text) ShowTyped(field, text);
  Select(named->Widget);
  palette->activateWindow();
  return false;
}

KeptTexts::KeptTexts(const std::vector<HeldNumber>& fields) {
  for (const HeldNumber& f : fields) {
    const QString text = TextOf(f.Widget);
    double read = 0;
    // A blank with 0 held reads as 0 and is kept; with 3 held, a text reading as 5 is dropped; a
    // text that is no number is kept.
    if (!ReadNumberField(f.Field, ZeroWhenEmpty(text, f.Field).toStdString(), read) || read == f.Held)
      texts_.emplace_back(f.Widget, text);
  }
}

void KeptTexts::GiveBack() const {
  for (const auto& [field, text] : texts_)
    if (TextOf(field) != text) ShowTyped(field, text);
}
