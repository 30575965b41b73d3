// The printer set-up and its プロパティ speak Japanese whatever the system's
// locale: every text they show (window titles, labels, buttons, check boxes,
// radios, group boxes, tabs, the items of every list, tool tips; hidden ones
// too, which another printer or another tab shows) holds no English word,
// with the file item chosen and with a printer of the spooler, and so does
// the message on a text beside ページ指定 that is no page list. Qt's own Japanese
// leaves some of them English (ページ指定, 両面印刷 and its choices, the
// 詳細設定 tab, paper names such as "A4 Extra"); the program answers those.
// With QUILMORA_SHOT set, every tab of the set-up and of its properties is
// saved beside that file (QUILMORA_SHOT-file-setup-0.png, ...; see README).
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <cctype>
#include <clocale>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "PrintJobFixture.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/Translations.h"
#include "tests/core/LatinWords.h"

namespace {

const QString kOffice = QStringLiteral("事務所");

// A text a window shows, and where: the widget (class and object name) and
// what of it.
struct ShownText {
  QString where;
  QString text;
};

QString WhereIs(const QWidget& widget, const char* what) {
  return QStringLiteral("%1 \"%2\" (%3)")
      .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(),
           QString::fromLatin1(what));
}

void Note(QList<ShownText>& texts, const QWidget& widget, const char* what, const QString& text) {
  if (!text.trimmed().isEmpty()) texts.push_back({WhereIs(widget, what), text});
}

// Every text that window and its widgets show or may show.
QList<ShownText> TextsOf(QWidget& window) {
  QList<ShownText> texts;
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* widget : widgets) {
    if (widget->isWindow()) Note(texts, *widget, "window title", widget->windowTitle());
    Note(texts, *widget, "tool tip", widget->toolTip());
    Note(texts, *widget, "what's this", widget->whatsThis());
    if (auto* label = qobject_cast<QLabel*>(widget)) Note(texts, *widget, "label", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) Note(texts, *widget, "button", button->text());
    if (auto* box = qobject_cast<QGroupBox*>(widget)) Note(texts, *widget, "group box", box->title());
    if (auto* bar = qobject_cast<QTabBar*>(widget))
      for (int i = 0; i < bar->count(); ++i) {
        Note(texts, *widget, "tab", bar->tabText(i));
        Note(texts, *widget, "tab tip", bar->tabToolTip(i));
      }
    if (auto* combo = qobject_cast<QComboBox*>(widget))
      for (int i = 0; i < combo->count(); ++i) Note(texts, *widget, "list item", combo->itemText(i));
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
      Note(texts, *widget, "special value", spin->specialValueText());
    if (auto* spin = qobject_cast<QSpinBox*>(widget))
      Note(texts, *widget, "prefix and suffix", spin->prefix() + u' ' + spin->suffix());
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget))
      Note(texts, *widget, "prefix and suffix", spin->prefix() + u' ' + spin->suffix());
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
      Note(texts, *widget, "placeholder", edit->placeholderText());
  }
  return texts;
}

// The words of Latin letters a Japanese print dialog writes as they are:
// names (PDF, CUPS), the series of paper sizes (ANSI B, JIS B5, PRC 16K,
// ARCH A, DL 封筒, US 封筒 #10), the units of length, OK, and the colour
// models that tell two カラー of a driver apart (カラー（RGB）, カラー（CMYK）).
const std::set<std::string> kKeptWords = {"PDF", "CUPS", "OK", "ANSI", "JIS", "PRC", "ARCH", "DL",  "US",
                                          "mm",  "in",   "pt", "pc",   "CC",  "DD",  "RGB",  "CMYK"};

// The English words of text: words of Latin letters (a mnemonic's "&"
// taken out) that are not kept, have more than one letter and no digit (a
// paper size as A4 or 16K, a measure as 10in, a count as 2x1).
QStringList EnglishWordsIn(QString text) {
  text.remove(u'&');
  QStringList words;
  for (const std::string& word : LatinWords(text.toStdString())) {
    const bool digit = word.find_first_of("0123456789") != std::string::npos;
    if (word.size() > 1 && !digit && !kKeptWords.count(word)) words << QString::fromStdString(word);
  }
  return words;
}

// Each text of window with an English word, named with where it stands;
// the texts in names (a printer's own name, place and model) are its data.
QStringList EnglishIn(QWidget& window, const QStringList& names) {
  QStringList found;
  for (const ShownText& shown : TextsOf(window)) {
    if (names.contains(shown.text)) continue;
    const QStringList words = EnglishWordsIn(shown.text);
    if (!words.isEmpty())
      found
          << QStringLiteral("%1: \"%2\" (%3)").arg(shown.where, shown.text, words.join(QStringLiteral(", ")));
  }
  return found;
}

// Each item of a list of window that reads as an item before it, named with
// where it stands (two paper sizes, or two choices of a driver's option, the
// user could not tell apart).
QStringList RepeatedIn(QWidget& window) {
  QStringList found;
  for (QComboBox* list : window.findChildren<QComboBox*>()) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
      const QString text = list->itemText(i);
      if (text.trimmed().isEmpty()) continue;
      if (items.contains(text)) found << QStringLiteral("%1: \"%2\"").arg(WhereIs(*list, "list item"), text);
      items << text;
    }
  }
  return found;
}

// Sets the locale environment to lang alone and takes it up, as the
// program's start takes up the user's; back as it was when it goes.
class SystemLocale {
 public:
  explicit SystemLocale(const char* lang) {
    for (const char* name : kNames)
      saved_.push_back(Saved{name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    for (const char* name : kNames) qunsetenv(name);
    qputenv("LANG", lang);
    TakeUp();
  }
  SystemLocale(const SystemLocale&) = delete;
  SystemLocale& operator=(const SystemLocale&) = delete;
  ~SystemLocale() {
    for (const Saved& saved : saved_) {
      if (saved.set)
        qputenv(saved.name, saved.value);
      else
        qunsetenv(saved.name);
    }
    TakeUp();
  }

 private:
  struct Saved {
    const char* name;
    bool set;
    QByteArray value;
  };
  static constexpr const char* kNames[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE"};
  static void TakeUp() {
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
  }
  std::vector<Saved> saved_;
};

class PrinterSetUpWordsTest : public PrintJobTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    locale.emplace(GetParam());
    // As the program's start does.
    InstallJapaneseQtTranslations(*QCoreApplication::instance());
    PrintJobTest::SetUp();
    shot = QString::fromLocal8Bit(qgetenv("QUILMORA_SHOT"));
  }
  void TearDown() override {
    PrintJobTest::TearDown();
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    locale.reset();
  }

  // Runs the printer set-up from the print dialog with the printer of the
  // test put before the file item (the one chosen: the fixture's printer
  // writes a PDF); inside plays the user on it, which is then cancelled.
  void InTheSetUp(const std::function<void(QDialog&, QComboBox&)>& inside) {
    PrinterSetupDone = 0;
    bool shown = false;
    Print([&](TDprintDlg& print) {
      dialogs.Expect("PrinterSetupDialog1", [&](QDialog& dialog) {
        shown = true;
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_TRUE(printers);
        printers->insertItem(0, kOffice);
        inside(dialog, *printers);
        dialog.reject();
      });
      QTest::mouseClick(print.Bprinter, Qt::LeftButton);
      print.reject();
    });
    EXPECT_TRUE(shown);
  }

  // Opens Qt's printer properties from the set-up (the spooler answers) and
  // gives them to inside, then cancels them.
  static void InTheProperties(QDialog& setUp, const std::function<void(QDialog&)>& inside) {
    std::optional<bool> opened;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!modal || !modal->inherits("QPrintPropertiesDialog")) return;
      look.stop();
      opened = true;
      inside(*modal);
      modal->reject();
    });
    look.start(20);
    auto* properties = setUp.findChild<QPushButton*>(QStringLiteral("properties"));
    ASSERT_TRUE(properties);
    properties->click();
    look.stop();
    EXPECT_TRUE(opened.value_or(false)) << "the printer properties did not open";
  }

  // The English of window (its printer's names allowed) and the items its
  // lists repeat, noted under name; with QUILMORA_SHOT, each tab of tabs is saved as
  // <shot>-<name>-<tab>.png (a window without tabs as <shot>-<name>.png).
  void Look(QWidget& window, const QString& name, QTabWidget* tabs) {
    for (const QString& found : EnglishIn(window, names)) english << name + QStringLiteral(": ") + found;
    for (const QString& found : RepeatedIn(window)) repeated << name + QStringLiteral(": ") + found;
    if (shot.isEmpty()) return;
    if (!tabs) {
      window.grab().save(QStringLiteral("%1-%2.png").arg(shot, name));
      return;
    }
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      QTest::qWait(50);
      window.grab().save(QStringLiteral("%1-%2-%3.png").arg(shot, name).arg(i));
    }
    tabs->setCurrentIndex(0);
  }

  // The names of the printers the set-up lists, with their places and
  // models.
  void NotePrinterNames(const QComboBox& printers) {
    names << kOffice;
    for (int i = 0; i + 1 < printers.count(); ++i) {
      const QPrinterInfo printer = QPrinterInfo::printerInfo(printers.itemText(i));
      names << printers.itemText(i) << printer.location() << printer.makeAndModel();
    }
  }

  std::optional<SystemLocale> locale;
  QString shot;
  QStringList names, english, repeated;
};

// The set-up's options are shown (オプション >>), with the file item chosen
// and then with a printer (with CUPS_SERVER, each of that spooler's): no
// text of the set-up nor of its properties is English, no list shows one
// text twice (the paper sizes of a driver that offers them borderless too),
// and no tab stays unseen.
TEST_P(PrinterSetUpWordsTest, NoTextOfTheSetUpNorOfItsPropertiesIsEnglish) {
  InTheSetUp([&](QDialog& dialog, QComboBox& printers) {
    NotePrinterNames(printers);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_TRUE(buttons);
    for (QAbstractButton* button : buttons->buttons())
      if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole)
        QTest::mouseClick(button, Qt::LeftButton);
    auto* options = dialog.findChild<QTabWidget*>(QStringLiteral("tabs"));
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->isVisible()) << "the options did not show";
    EXPECT_EQ(options->count(), 2);

    // The file item, then the test's printer; with CUPS_SERVER naming a
    // spooler, each printer the list holds (a separator stands before the
    // file item), whose drivers' options then count too.
    QList<int> choices{printers.count() - 1, 0};
    if (qEnvironmentVariableIsSet("CUPS_SERVER"))
      for (int i = 1; i + 1 < printers.count(); ++i)
        if (!printers.itemText(i).isEmpty()) choices << i;
    for (const int index : choices) {
      const QString name =
          index == printers.count() - 1 ? QStringLiteral("file") : QStringLiteral("printer%1").arg(index);
      printers.setCurrentIndex(index);
      ASSERT_EQ(printers.currentIndex(), index);
      Look(dialog, name + QStringLiteral("-setup"), options);
      InTheProperties(dialog, [&](QDialog& properties) {
        auto* tabs = properties.findChild<QTabWidget*>(QStringLiteral("tabs"));
        ASSERT_TRUE(tabs);
        // ページ, ジョブオプション, 詳細設定.
        EXPECT_EQ(tabs->count(), 3);
        Look(properties, name + QStringLiteral("-properties"), tabs);
      });
    }
  });
  EXPECT_TRUE(english.isEmpty()) << english.join(u'\n').toStdString();
  EXPECT_TRUE(repeated.isEmpty()) << repeated.join(u'\n').toStdString();
}

// A text beside ページ指定 that is no page list is told in Japanese, in the
// program's message box as the user sees it, as the set-up's 印刷 is pressed
// (with the file item chosen, which takes a list as a printer does), and
// the set-up stays open.
TEST_P(PrinterSetUpWordsTest, TheMessageOnAPageListThatIsNoListIsJapanese) {
  QStringList seen;
  InTheSetUp([&](QDialog& dialog, QComboBox& printers) {
    ASSERT_EQ(printers.currentIndex(), printers.count() - 1);
    auto* pages = dialog.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
    auto* list = dialog.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
    ASSERT_TRUE(pages && list);
    ASSERT_TRUE(pages->isEnabled());
    pages->setChecked(true);
    list->setText(QStringLiteral("5-3"));
    QtMessageBox shown(&dialog);
    const ScopedMessageBoxPort real(&shown);
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      look.stop();
      Look(*box, QStringLiteral("message"), nullptr);
      seen << box->windowTitle() << box->text();
      box->close();
    });
    look.start(20);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_TRUE(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    look.stop();
    EXPECT_TRUE(dialog.isVisible());
  });
  ASSERT_EQ(seen.size(), 2) << "no message";
  EXPECT_EQ(seen[0], QStringLiteral("印刷"));
  EXPECT_TRUE(seen[1].startsWith(QStringLiteral("ページ指定「5-3」は読み取れません。")))
      << seen[1].toStdString();
  EXPECT_TRUE(english.isEmpty()) << english.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, PrinterSetUpWordsTest, ::testing::Values("C", "en_US.UTF-8", "de_DE.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// What Qt's Japanese leaves English in the set-up, its properties and their
// messages, as the program's start leaves Qt to translate it.
TEST(PrinterSetUpTranslations, QtTextsLeftEnglishByQtAreJapanese) {
  struct Case {
    const char* context;
    const char* source;
    const char* japanese;
  };
  const Case cases[] = {
      {"QPrintSettingsOutput", "Pages", "ページ指定"},
      {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
      {"QPrintSettingsOutput", "Off", "オフ"},
      {"QPrintSettingsOutput", "Long side binding", "長辺とじ"},
      {"QPrintSettingsOutput", "Short side binding", "短辺とじ"},
      {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
      {"QPrintDialog", "Invalid Pages Definition", "ページ指定の誤り"},
      {"QPageSize", "A4 Extra", "A4 エクストラ"},
      {"QPageSize", "Letter Small", "レター・スモール"},
      // Qt's own Japanese stays where it has one, also for a word of the
      // same spelling in another context.
      {"QPrintSettingsOutput", "Copies", "印刷部数"},
      {"QPrintSettingsOutput", "Options", "オプション"},
      {"QPrintPropertiesWidget", "Page", "ページ"},
      {"QPrintPropertiesDialog", "Job Options", "ジョブオプション"},
      {"QPageSize", "A4", "A4"},
      {"QPrintPreviewDialog", "Page Setup", "ページ設定"},
  };
  ASSERT_TRUE(InstallJapaneseQtTranslations(*QCoreApplication::instance()));
  for (const Case& c : cases)
    EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.japanese))
        << c.context << " / " << c.source;
  for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

}  // namespace
