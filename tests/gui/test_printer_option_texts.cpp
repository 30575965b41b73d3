// A printer's own options in Qt's printer properties, which Qt takes from
// the printer's driver in the driver's words, are put in Japanese by their
// keywords: the 詳細設定 tab's groups, captions and list items, and the
// paper sizes of the ページ tab that Qt knows; the driver's own Japanese, a
// text without an English word and a keyword the program does not know
// stay as the driver wrote them. The properties are built here as Qt
// builds them for a printer of the spooler (tests that a spooler's printer
// shows them: test_printer_set_up_words.cpp, with a spooler on the machine).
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
  };
  for (const Choice& c : choices)
    EXPECT_EQ(JapaneseForPrinterChoice(c.option, c.choice),
              c.japanese ? QString::fromUtf8(c.japanese) : QString())
        << c.option << " " << c.choice;
  EXPECT_EQ(JapaneseForPrinterOption("OutputBin"), QStringLiteral("排紙先"));
  EXPECT_TRUE(JapaneseForPrinterOption("Foo").isNull());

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
