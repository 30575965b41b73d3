#pragma once
// Qt's own texts (the standard buttons はい / いいえ / キャンセル, the file
// dialogs, the printer set-up and its プロパティ) in Japanese, from the
// translations installed with Qt and, for the texts of the printer set-up
// that those leave English, from the program's own.
class QCoreApplication;

// Loads Qt's Japanese translations into the application, and after them the
// program's Japanese for the texts of Qt's printer set-up, its プロパティ
// and their messages that Qt's translations leave English (the page range's
// ページ指定, 両面印刷 and its オフ / 長辺とじ / 短辺とじ, the 詳細設定 tab,
// paper names such as "A4 Extra"): the program's answer comes first for
// those, Qt's for every other text. False when Qt's translations are not
// installed (the standard texts then stay English; the program's own are
// loaded all the same).
bool InstallJapaneseQtTranslations(QCoreApplication& application);

// Makes Japan's the default QLocale, so that what Qt formats for the user
// (the file dialog's types, sizes and times) is Japanese whatever the
// system's locale. The numbers of the program's texts and files never go
// through QLocale: they keep the C locale's decimal point.
void UseJapaneseLocale();
