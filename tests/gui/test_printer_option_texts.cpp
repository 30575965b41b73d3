// A printer's own options in Qt's printer properties, which Qt takes from
// the printer's driver in the driver's words, are put in Japanese by their
// keywords, whatever their letter case: the 詳細設定 tab's groups, captions
// and list items, and the paper sizes of the ページ tab that Qt knows, a size
// the driver marks borderless with フチなし; the driver's own Japanese, a
// text without an English word and a keyword the program does not know
// stay as the driver wrote them; no two names of the driver read alike where
// the program named them. The properties are built here as Qt builds them
// for a printer of the spooler (tests that a spooler's printer shows them:
// test_printer_set_up_words.cpp, with a spooler on the machine).
#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QVBoxLayout>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "report/qt/PrinterOptionTexts.h"

Q_DECLARE_METATYPE(const ppd_option_t*)

namespace {

// A PPD option with its choices (keyword, the driver's text).
struct Option {
  Option(const char* keyword, const char* text,
         const std::vector<std::pair<const char*, const char*>>& choices)
      : choices(choices.size()) {
    std::strncpy(option.keyword, keyword, sizeof option.keyword - 1);
    std::strncpy(option.text, text, sizeof option.text - 1);
    for (std::size_t i = 0; i < choices.size(); ++i) {
      std::strncpy(this->choices[i].choice, choices[i].first, sizeof this->choices[i].choice - 1);
      std::strncpy(this->choices[i].text, choices[i].second, sizeof this->choices[i].text - 1);
      this->choices[i].option = &option;
    }
    option.num_choices = static_cast<int>(choices.size());
    option.choices = this->choices.data();
  }
  Option(const Option&) = delete;
  Option& operator=(const Option&) = delete;

  ppd_option_t option{};
  std::vector<ppd_choice_t> choices;
};

// Qt's printer properties as it builds them from a driver: the 詳細設定 page
// with a group box per PPD group, each a form with a caption and a list per
// option (the list beside a warning sign), each item keeping the index of its
// choice; and the ページ tab's paper sizes.
class Properties {
 public:
  Properties() {
    auto* layout = new QVBoxLayout(&dialog);
    auto* advanced = new QWidget;
    advanced->setObjectName(QStringLiteral("cupsPropertiesPage"));
    new QVBoxLayout(advanced);
    layout->addWidget(advanced);
    sizes = new QComboBox;
    sizes->setObjectName(QStringLiteral("pageSizeCombo"));
    layout->addWidget(sizes);
  }
  QGroupBox* AddGroup(const QString& text) {
    auto* group = new QGroupBox(text);
    new QFormLayout(group);
    dialog.findChild<QWidget*>(QStringLiteral("cupsPropertiesPage"))->layout()->addWidget(group);
    return group;
  }
  QComboBox* AddOption(QGroupBox* group, const Option& option) {
    auto* list = new QComboBox;
    for (int i = 0; i < option.option.num_choices; ++i)
      list->addItem(QString::fromUtf8(option.choices[i].text), i);
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->addWidget(list);
    rowLayout->addWidget(new QLabel);
    static_cast<QFormLayout*>(group->layout())
        ->addRow(new QLabel(QString::fromUtf8(option.option.text)), row);
    list->setProperty("_q_ppd_option", QVariant::fromValue(&option.option));
    return list;
  }
  static QString Caption(QComboBox* list) {
    QWidget* row = list->parentWidget();
    return static_cast<QLabel*>(static_cast<QFormLayout*>(row->parentWidget()->layout())->labelForField(row))
        ->text();
  }
  static QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
  }

  QDialog dialog;
  QComboBox* sizes = nullptr;
};

// A list's texts on one line, as a failure shows them.
std::string Joined(const QStringList& texts) { return texts.join(QStringLiteral(" | ")).toStdString(); }

TEST(PrinterOptionTexts, TheDriversEnglishOptionsOfThePropertiesTakeJapaneseByTheirKeywords) {
  const Option source("InputSlot", "Media Source",
                      {{"Default", "Printer Default"},
                       {"Tray2", "Tray 2"},
                       {"Manual", "Manual Feed"},
                       {"Envelope", "Envelope Feed"}});
  const Option resolution("Resolution", "Resolution", {{"300dpi", "300dpi"}, {"600dpi", "600dpi"}});
  // The driver's own Japanese, and what the program does not know.
  const Option media("MediaType", "用紙種類", {{"Plain", "普通紙（再生紙）"}, {"Glossy", "Glossy"}});
  const Option unknown("HPEconoSpecial", "Special Mode", {{"Fast", "Fast Mode"}, {"Off", "Off"}});
  Properties properties;
  QGroupBox* general = properties.AddGroup(QStringLiteral("General"));
  QComboBox* sourceList = properties.AddOption(general, source);
  QComboBox* resolutionList = properties.AddOption(general, resolution);
  QGroupBox* driver = properties.AddGroup(QStringLiteral("HP Features"));
  QComboBox* mediaList = properties.AddOption(driver, media);
  QComboBox* unknownList = properties.AddOption(driver, unknown);
  properties.sizes->addItem(QStringLiteral("US Letter"),
                            QVariant::fromValue(QPageSize(QSize(612, 792), QStringLiteral("US Letter"))));
  properties.sizes->addItem(QStringLiteral("A4"), QVariant::fromValue(QPageSize(QPageSize::A4)));
  properties.sizes->addItem(QStringLiteral("Envelope #10"),
                            QVariant::fromValue(QPageSize(QSize(297, 684), QStringLiteral("Envelope #10"))));
  properties.sizes->addItem(QStringLiteral("Banner Strip"),
                            QVariant::fromValue(QPageSize(QSize(300, 1700), QStringLiteral("Banner Strip"))));

  // Twice, as the properties show once more: the Japanese stays.
  for (int shown = 0; shown < 2; ++shown) {
    PutPrinterOptionsInJapanese(properties.dialog);
    EXPECT_EQ(general->title(), QStringLiteral("一般"));
    EXPECT_EQ(Properties::Caption(sourceList), QStringLiteral("給紙装置"));
    EXPECT_EQ(Properties::Items(sourceList),
              (QStringList{QStringLiteral("プリンタの既定"), QStringLiteral("トレイ 2"),
                           QStringLiteral("手差し"), QStringLiteral("封筒フィーダー")}));
    EXPECT_EQ(Properties::Caption(resolutionList), QStringLiteral("解像度"));
    EXPECT_EQ(Properties::Items(resolutionList),
              (QStringList{QStringLiteral("300dpi"), QStringLiteral("600dpi")}));
    EXPECT_EQ(driver->title(), QStringLiteral("HP Features"));
    EXPECT_EQ(Properties::Caption(mediaList), QStringLiteral("用紙種類"));
    EXPECT_EQ(Properties::Items(mediaList),
              (QStringList{QStringLiteral("普通紙（再生紙）"), QStringLiteral("光沢紙")}));
    EXPECT_EQ(Properties::Caption(unknownList), QStringLiteral("Special Mode"));
    EXPECT_EQ(Properties::Items(unknownList),
              (QStringList{QStringLiteral("Fast Mode"), QStringLiteral("オフ")}));
    // Qt's names of the sizes it knows (its Japanese where installed).
    EXPECT_EQ(Properties::Items(properties.sizes),
              (QStringList{QPageSize::name(QPageSize::Letter), QStringLiteral("A4"),
                           QPageSize::name(QPageSize::Comm10E), QStringLiteral("Banner Strip")}));
  }
}

// The lists of a driver whose keywords are written in any letter case, and
// lists whose names would read alike in Japanese; each case is one driver's
// 詳細設定 tab (one group), put in Japanese twice, as the properties show
// once more.
TEST(PrinterOptionTexts, EveryLetterCaseTakesJapaneseAndNoTwoNamesReadAlike) {
  struct Choice {
    const char* keyword;
    const char* text;
    const char* shown;
  };
  struct OptionCase {
    const char* keyword;
    const char* text;
    const char* caption;  // as shown
    std::vector<Choice> choices;
  };
  const struct {
    const char* what;
    std::vector<OptionCase> options;
  } cases[] = {
      {"keywords in lower case",
       {{"inputslot",
         "Media Source",
         "給紙装置",
         {{"auto", "Automatic", "自動"},
          {"manualfeed", "Manual Feed of Paper", "手差し"},
          {"tray2", "Tray 2", "トレイ 2"}}},
        {"TonerSaveMode", "Toner Saving", "トナー節約", {{"off", "Off", "オフ"}, {"on", "On", "オン"}}},
        {"mediatype",
         "Media Type",
         "用紙の種類",
         {{"none", "None", "なし"}, {"PLAIN", "Plain Paper", "普通紙"}, {"glossy", "Glossy", "光沢紙"}}}}},
      // RGB and CMYK are both カラー: each keeps the driver's word that tells
      // it from the other; Grayscale reads as no other.
      {"choices of one Japanese",
       {{"ColorModel",
         "Color Mode",
         "カラーモード",
         {{"RGB", "RGB Color", "カラー（RGB）"},
          {"CMYK", "CMYK Color", "カラー（CMYK）"},
          {"Gray", "Grayscale", "グレースケール"}}}}},
      // Words that tell nothing: the keyword does.
      {"choices of one text",
       {{"OutputBin",
         "Output Tray",
         "排紙先",
         {{"Auto", "Auto", "自動（Auto）"},
          {"Automatic", "Auto", "自動（Automatic）"},
          {"Upper", "Upper", "上段トレイ"}}}}},
      // The driver's own Japanese stays; the program's keeps the driver's words.
      {"a choice of the driver's Japanese",
       {{"InputSlot",
         "Paper Source",
         "給紙装置",
         {{"Manual", "手差し", "手差し"}, {"ManualFeed", "Manual Feed", "手差し（Manual Feed）"}}}}},
      // Two options that are both トナー節約 over the tab.
      {"captions of one Japanese",
       {{"EconoMode",
         "EconoMode",
         "トナー節約（EconoMode）",
         {{"True", "On", "オン"}, {"False", "Off", "オフ"}}},
        {"tonersavemode",
         "Toner Save",
         "トナー節約（Toner Save）",
         {{"on", "On", "オン"}, {"off", "Off", "オフ"}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::unique_ptr<Option>> options;
    std::vector<QComboBox*> lists;
    Properties properties;
    QGroupBox* group = properties.AddGroup(QStringLiteral("Options"));
    for (const OptionCase& o : c.options) {
      std::vector<std::pair<const char*, const char*>> choices;
      for (const Choice& choice : o.choices) choices.emplace_back(choice.keyword, choice.text);
      options.push_back(std::make_unique<Option>(o.keyword, o.text, choices));
      lists.push_back(properties.AddOption(group, *options.back()));
    }
    for (int shown = 0; shown < 2; ++shown) {
      PutPrinterOptionsInJapanese(properties.dialog);
      EXPECT_EQ(group->title(), QStringLiteral("オプション"));
      for (std::size_t i = 0; i < c.options.size(); ++i) {
        const OptionCase& o = c.options[i];
        EXPECT_EQ(Properties::Caption(lists[i]).toStdString(), o.caption) << o.keyword;
        QStringList items;
        for (const Choice& choice : o.choices) items << QString::fromUtf8(choice.shown);
        EXPECT_EQ(Joined(Properties::Items(lists[i])), Joined(items)) << o.keyword;
      }
    }
  }
}

// The paper sizes of a driver that offers most sizes borderless too, as
// CUPS's drivers name them: a size printed to the paper's edges says so
// (フチなし), another size of the same paper keeps the driver's words that
// tell it apart, and no two read alike; the driver's Japanese and a size Qt
// does not know stay.
TEST(PrinterOptionTexts, NoTwoPaperSizesReadAlikeAndABorderlessSizeSaysSo) {
  const QSize a4(595, 842), a5(420, 595), letter(612, 792);
  const struct {
    const char* driver;
    QSize points;
    QString shown;
  } sizes[] = {
      {"A4", a4, QStringLiteral("A4")},
      {"A4 (Borderless)", a4, QStringLiteral("A4（フチなし）")},
      {"A4 (Auto Duplex)", a4, QStringLiteral("A4（Auto Duplex）")},
      {"A4 フチなし", a4, QStringLiteral("A4 フチなし")},
      {"A5", a5, QStringLiteral("A5")},
      {"A5 Borderless", a5, QStringLiteral("A5（フチなし）")},
      {"US Letter", letter, QPageSize::name(QPageSize::Letter)},
      {"US Letter (Full Bleed)", letter, QPageSize::name(QPageSize::Letter) + QStringLiteral("（フチなし）")},
      {"Banner Strip", QSize(300, 1700), QStringLiteral("Banner Strip")},
  };
  Properties properties;
  QStringList shown;
  for (const auto& size : sizes) {
    const QString name = QString::fromUtf8(size.driver);
    properties.sizes->addItem(name, QVariant::fromValue(QPageSize(size.points, name)));
    shown << size.shown;
  }
  for (int times = 0; times < 2; ++times) {
    PutPrinterOptionsInJapanese(properties.dialog);
    EXPECT_EQ(Joined(Properties::Items(properties.sizes)), Joined(shown));
  }
}

TEST(PrinterOptionTexts, KeywordsAndWords) {
  struct Choice {
    const char* option;
    const char* choice;
    const char* japanese;  // null: not known
  };
  const Choice choices[] = {
      {"InputSlot", "Auto", "自動"},
      {"InputSlot", "Tray12", "トレイ 12"},
      {"InputSlot", "Tray", nullptr},
      {"InputSlot", "TrayA", nullptr},
      {"Duplex", "None", "オフ"},
      {"MediaType", "None", "なし"},
      {"Duplex", "DuplexTumble", "短辺とじ"},
      {"OutputOrder", "Reverse", "最終ページから"},
      {"ColorModel", "Gray", "グレースケール"},
      {"Foo", "Bar", nullptr},
      // Whatever the letter case of the option and of the choice.
      {"InputSlot", "manualfeed", "手差し"},
      {"InputSlot", "MANUAL", "手差し"},
      {"inputslot", "tray3", "トレイ 3"},
      {"Foo", "off", "オフ"},
      {"Foo", "on", "オン"},
      {"Foo", "OFF", "オフ"},
      {"MediaType", "none", "なし"},
      {"duplex", "none", "オフ"},
      {"Duplex", "duplexnotumble", "長辺とじ"},
      {"outputorder", "reverse", "最終ページから"},
      {"ColorModel", "monochrome", "モノクロ"},
      {"ColorModel", "Monochrome", "モノクロ"},
      {"cupsPrintQuality", "DRAFT", "下書き"},
      {"Foo", "offset", nullptr},
  };
  for (const Choice& c : choices)
    EXPECT_EQ(JapaneseForPrinterChoice(c.option, c.choice),
              c.japanese ? QString::fromUtf8(c.japanese) : QString())
        << c.option << " " << c.choice;
  const struct {
    const char* option;
    const char* japanese;  // null: not known
  } options[] = {{"OutputBin", "排紙先"},
                 {"outputbin", "排紙先"},
                 {"INPUTSLOT", "給紙装置"},
                 {"mediatype", "用紙の種類"},
                 {"Print-Color-Mode", "カラーモード"},
                 {"Foo", nullptr}};
  for (const auto& o : options)
    EXPECT_EQ(JapaneseForPrinterOption(o.option), o.japanese ? QString::fromUtf8(o.japanese) : QString())
        << o.option;

  struct Text {
    const char* text;
    bool english;
  };
  const Text texts[] = {{"Manual Feed", true},    {"600dpi", false}, {"A4", false},
                        {"JIS B5", true},         {"手差し", false}, {"トレイ 2", false},
                        {"普通紙 (Plain)", true}, {"x", false}};
  for (const Text& t : texts) EXPECT_EQ(HoldsEnglishWord(QString::fromUtf8(t.text)), t.english) << t.text;
}

}  // namespace
