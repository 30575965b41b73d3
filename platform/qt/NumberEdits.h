#pragma once
// Number edits of the dialogs: what OK reads from them. A text that is not a
// number, a number outside its field's range or one with more decimals than
// the project file keeps for it is refused with a message that names the
// field and the range or the decimals; the edit is brought forward and
// selected, so that the dialog stays open with nothing stored. Where a
// form reads an empty field as 0, its text goes through ZeroWhenEmpty first.
#include <QString>
#include <string>
#include <string_view>

#include "model/NumberField.h"

class QLineEdit;
class QWidget;

// The text a number is read from where an empty field stands for 0: "0"
// for an empty text (or blanks only) when field takes 0, else text as it is.
QString ZeroWhenEmpty(const QString& text, const NumberField& field);

// The value of text for field, or false after the message; focus (may be
// null) is the widget brought forward and selected.
bool TakeNumber(const QString& text, const FilledNumber& filled, const NumberField& field,
                std::string_view caption, QWidget* focus, double& value);
bool TakeNumber(QLineEdit* edit, const FilledNumber& filled, const NumberField& field,
                std::string_view caption, double& value);

// A palette's number edit read as the user types: value takes the number of
// text when it lies within field (true); otherwise value keeps the last
// accepted number and shown is flagged until its text is accepted again: red
// text, the range as its tool tip and the property "numberRefused" true.
bool FollowNumber(const QString& text, const FilledNumber& filled, const NumberField& field,
                  std::string_view caption, QWidget* shown, double& value);
// FollowNumber for an edit without a filled text.
bool FollowNumber(const QString& text, const NumberField& field, std::string_view caption, QWidget* shown,
                  double& value);
// Whether shown is flagged by FollowNumber.
bool IsNumberRefused(const QWidget* shown);
// Takes the flag away (the widget's own tool tip back), when the program
// shows an accepted value in shown.
void UnflagNumber(QWidget* shown);

// The message and the focus of a refused value, for checks made elsewhere:
// the range, or the decimals when the edit or combo box focus shows a number
// inside the range that the field does not keep.
void RefuseNumber(const NumberField& field, std::string_view caption, QWidget* focus);
// The same for a refusal with a message of its own (MessageBox text, caption
// and flags).
void RefuseValue(std::string_view message, std::string_view caption, int flags, QWidget* focus);
// The same for any refused input, under the window's title.
void RefuseInput(const std::string& message, QWidget* focus);
