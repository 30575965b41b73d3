#pragma once
// Qt's own texts (the standard buttons はい / いいえ / キャンセル, the file
// dialogs) in Japanese, from the translations installed with Qt.
class QCoreApplication;

// Loads Qt's Japanese translations into the application; false when they are
// not installed (the standard texts then stay English).
bool InstallJapaneseQtTranslations(QCoreApplication& application);

// Makes Japan's the default QLocale, so that what Qt formats for the user
// (the file dialog's types, sizes and times) is Japanese whatever the
// system's locale. The numbers of the program's texts and files never go
// through QLocale: they keep the C locale's decimal point.
void UseJapaneseLocale();
