#pragma once
// The printer's own options in Qt's printer properties (プリンタのプロパティ)
// in Japanese. For a printer of the spooler Qt fills the 詳細設定 tab and
// the paper sizes of the ページ tab from the printer's driver (its PPD), in
// the driver's words: English for most drivers, whatever language the
// program speaks. Those are put in Japanese by the option's and the
// choice's keyword (which the driver does not translate; matched whatever
// its letter case), and a paper size Qt knows takes Qt's Japanese name, with
// フチなし where the driver marks it borderless (A4（フチなし）); a text with no
// English word (the driver's own Japanese, a resolution as 600dpi) and an
// option or choice the program does not know stay as the driver wrote them.
// Two of the driver's names that would read alike in Japanese are kept
// apart by the driver's words that tell them apart, or else their keywords.
#include <QObject>
#include <QString>

class QEvent;
class QWidget;

// The Japanese of the option keyword (InputSlot: 給紙装置), or of its choice
// keyword (InputSlot Manual: 手差し; a choice keyword that reads alike
// under any option, as Auto or Tray2), whatever the letter case of either
// (inputslot manualfeed, OFF); a null string for a keyword the program does
// not know.
QString JapaneseForPrinterOption(const char* keyword);
QString JapaneseForPrinterChoice(const char* option, const char* choice);

// Whether text holds an English word: two or more Latin letters with no
// digit beside them (not 600dpi, not A4).
bool HoldsEnglishWord(const QString& text);

// Puts the printer's own options of properties (Qt's QPrintPropertiesDialog,
// as it shows) in Japanese where they hold an English word: the 詳細設定
// tab's group boxes, the caption of each option and the items of its list,
// and the paper sizes of the ページ tab. No text the program gives reads as
// another caption of the tab, another item of its list or another paper
// size (the driver's own texts stay, even where the driver repeats one).
void PutPrinterOptionsInJapanese(QWidget& properties);

// While it lives, every printer properties of Qt's that shows is put in
// Japanese (PutPrinterOptionsInJapanese) as it shows, before it is drawn:
// Qt makes them, and runs them, within the click on プロパティ.
class PrinterOptionsInJapanese final : public QObject {
 public:
  PrinterOptionsInJapanese();
  ~PrinterOptionsInJapanese() override;
  PrinterOptionsInJapanese(const PrinterOptionsInJapanese&) = delete;
  PrinterOptionsInJapanese& operator=(const PrinterOptionsInJapanese&) = delete;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
