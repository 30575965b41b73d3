#pragma once
// Text edits whose length is limited in UTF-16 units (QLineEdit's
// maxLength): a character of two units (an emoji, 𠮷) that the limit would
// cut in half is not taken at all, so the edit never shows half a character
// and what it shows is what OK keeps.
class QLineEdit;

// Drops from the edit's text every half of a surrogate pair that lost its
// partner, as the text changes (a character typed or pasted at the limit).
void KeepWholeCharacters(QLineEdit* edit);
