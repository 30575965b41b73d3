#include "report/qt/PrinterOptionTexts.h"

#include <cups/ppd.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPageSize>
#include <QRegularExpression>
#include <QWidget>
#include <string_view>

namespace {

struct KeywordText {
  std::string_view keyword;
  const char* japanese;
};

// The options of a PPD that drivers most often offer (the keywords of the
// PPD and CUPS standards), as Japanese print dialogs name them.
constexpr KeywordText kOptions[] = {
    {"PageSize", "用紙サイズ"},   {"PageRegion", "用紙サイズ"},     {"InputSlot", "給紙装置"},
    {"MediaType", "用紙の種類"},  {"MediaColor", "用紙の色"},       {"MediaWeight", "用紙の厚さ"},
    {"Resolution", "解像度"},     {"ColorModel", "カラーモード"},   {"print-color-mode", "カラーモード"},
    {"OutputMode", "印刷モード"}, {"cupsPrintQuality", "印刷品質"}, {"print-quality", "印刷品質"},
    {"PrintQuality", "印刷品質"}, {"OutputBin", "排紙先"},          {"Duplex", "両面印刷"},
    {"Collate", "丁合い"},        {"OutputOrder", "出力順"},        {"StapleLocation", "ステープル"},
    {"EconoMode", "トナー節約"},  {"TonerSaveMode", "トナー節約"},
};

// Choices that read alike under any option.
constexpr KeywordText kChoices[] = {
    {"Default", "プリンタの既定"},
    {"Auto", "自動"},
    {"Automatic", "自動"},
    {"AutoSelect", "自動"},
    {"None", "なし"},
    {"True", "オン"},
    {"False", "オフ"},
    {"On", "オン"},
    {"Off", "オフ"},
    {"Manual", "手差し"},
    {"ManualFeed", "手差し"},
    {"Envelope", "封筒フィーダー"},
    {"EnvelopeFeed", "封筒フィーダー"},
    {"Cassette", "カセット"},
    {"Upper", "上段トレイ"},
    {"Middle", "中段トレイ"},
    {"Lower", "下段トレイ"},
    {"LargeCapacity", "大容量トレイ"},
    {"Gray", "グレースケール"},
    {"Grayscale", "グレースケール"},
    {"monochrome", "モノクロ"},
    {"RGB", "カラー"},
    {"CMYK", "カラー"},
    {"Color", "カラー"},
    {"color", "カラー"},
    {"Draft", "下書き"},
    {"draft", "下書き"},
    {"Normal", "標準"},
    {"normal", "標準"},
    {"High", "高品質"},
    {"high", "高品質"},
    {"Best", "最高品質"},
    {"Plain", "普通紙"},
    {"Glossy", "光沢紙"},
    {"Photo", "写真用紙"},
    {"Transparency", "透明フィルム"},
    {"Labels", "ラベル紙"},
    {"Thick", "厚紙"},
    {"Thin", "薄紙"},
    {"Recycled", "再生紙"},
};

// Choices whose Japanese depends on their option.
struct OptionChoiceText {
  std::string_view option;
  std::string_view choice;
  const char* japanese;
};
constexpr OptionChoiceText kOptionChoices[] = {
    {"Duplex", "None", "オフ"},
    {"Duplex", "DuplexNoTumble", "長辺とじ"},
    {"Duplex", "DuplexTumble", "短辺とじ"},
    {"OutputOrder", "Normal", "先頭ページから"},
    {"OutputOrder", "Reverse", "最終ページから"},
};

// The group CUPS puts the options outside every group of a PPD into, and
// the groups drivers most often name so.
constexpr KeywordText kGroups[] = {
    {"General", "一般"},
    {"Extra", "その他"},
    {"Options", "オプション"},
};

QString Find(const KeywordText* begin, const KeywordText* end, std::string_view keyword) {
  for (const KeywordText* text = begin; text != end; ++text)
    if (text->keyword == keyword) return QString::fromUtf8(text->japanese);
  return {};
}

// The PPD option that Qt keeps on a list of the 詳細設定 tab.
const ppd_option_t* OptionOf(const QComboBox& list) {
  const QVariant option = list.property("_q_ppd_option");
  // Qt declares the type as const ppd_option_t *, which its name gives as
  // the struct's own.
  const std::string_view type = option.isValid() ? option.metaType().name() : "";
  if (type != "const ppd_option_s*" && type != "const ppd_option_t*") return nullptr;
  return *static_cast<const ppd_option_t* const*>(option.constData());
}

// An option's caption and the items of its list; Qt keeps in each item the
// index of its choice.
void PutOptionInJapanese(QComboBox& list, const ppd_option_t& option) {
  for (int i = 0; i < list.count(); ++i) {
    bool number = false;
    const int choice = list.itemData(i).toInt(&number);
    if (!number || choice < 0 || choice >= option.num_choices || !HoldsEnglishWord(list.itemText(i)))
      continue;
    const QString japanese = JapaneseForPrinterChoice(option.keyword, option.choices[choice].choice);
    if (!japanese.isNull()) list.setItemText(i, japanese);
  }
  // The list stands in a row of its group's form with a warning sign beside it.
  QWidget* row = list.parentWidget();
  QWidget* group = row ? row->parentWidget() : nullptr;
  auto* form = group ? qobject_cast<QFormLayout*>(group->layout()) : nullptr;
  auto* caption = form ? qobject_cast<QLabel*>(form->labelForField(row)) : nullptr;
  if (!caption || !HoldsEnglishWord(caption->text())) return;
  const QString japanese = JapaneseForPrinterOption(option.keyword);
  if (!japanese.isNull()) caption->setText(japanese);
}

}  // namespace

QString JapaneseForPrinterOption(const char* keyword) {
  if (!keyword) return {};
  return Find(std::begin(kOptions), std::end(kOptions), keyword);
}

QString JapaneseForPrinterChoice(const char* option, const char* choice) {
  if (!option || !choice) return {};
  for (const OptionChoiceText& text : kOptionChoices)
    if (text.option == option && text.choice == choice) return QString::fromUtf8(text.japanese);
  const std::string_view keyword = choice;
  // Tray1, Tray2...: トレイ 1, トレイ 2...
  if (keyword.size() > 4 && keyword.substr(0, 4) == "Tray" &&
      keyword.find_first_not_of("0123456789", 4) == std::string_view::npos)
    return QStringLiteral("トレイ %1").arg(QString::fromLatin1(keyword.substr(4)));
  return Find(std::begin(kChoices), std::end(kChoices), keyword);
}

bool HoldsEnglishWord(const QString& text) {
  static const QRegularExpression word(QStringLiteral("[A-Za-z0-9_]+"));
  for (QRegularExpressionMatchIterator it = word.globalMatch(text); it.hasNext();) {
    const QString found = it.next().captured();
    int letters = 0;
    bool digit = false;
    for (const QChar c : found) {
      if (c.isDigit()) digit = true;
      if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) ++letters;
    }
    if (letters > 1 && !digit) return true;
  }
  return false;
}

void PutPrinterOptionsInJapanese(QWidget& properties) {
  if (QWidget* advanced = properties.findChild<QWidget*>(QStringLiteral("cupsPropertiesPage"))) {
    for (QGroupBox* group : advanced->findChildren<QGroupBox*>()) {
      const QString japanese = Find(std::begin(kGroups), std::end(kGroups), group->title().toStdString());
      if (!japanese.isNull()) group->setTitle(japanese);
    }
    for (QComboBox* list : advanced->findChildren<QComboBox*>())
      if (const ppd_option_t* option = OptionOf(*list)) PutOptionInJapanese(*list, *option);
  }
  // A paper size that Qt knows by the driver's keyword takes Qt's name.
  if (auto* sizes = properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo")))
    for (int i = 0; i < sizes->count(); ++i) {
      const QVariant data = sizes->itemData(i);
      if (!data.canConvert<QPageSize>() || !HoldsEnglishWord(sizes->itemText(i))) continue;
      const QPageSize size = data.value<QPageSize>();
      if (size.isValid() && size.id() != QPageSize::Custom) sizes->setItemText(i, QPageSize::name(size.id()));
    }
}

PrinterOptionsInJapanese::PrinterOptionsInJapanese() {
  QCoreApplication::instance()->installEventFilter(this);
}

PrinterOptionsInJapanese::~PrinterOptionsInJapanese() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool PrinterOptionsInJapanese::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->inherits("QPrintPropertiesDialog"))
    if (auto* properties = qobject_cast<QWidget*>(watched)) PutPrinterOptionsInJapanese(*properties);
  return false;
}
