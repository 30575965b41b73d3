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
#include <algorithm>
#include <string_view>
#include <vector>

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

// Choices that read alike under any option. Keywords are matched whatever
// their letter case (drivers write Off, off and OFF alike).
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
    {"Monochrome", "モノクロ"},
    {"RGB", "カラー"},
    {"CMYK", "カラー"},
    {"Color", "カラー"},
    {"Draft", "下書き"},
    {"Normal", "標準"},
    {"High", "高品質"},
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

// Two keywords alike but for the letter case of ASCII letters.
bool SameKeyword(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

QString Find(const KeywordText* begin, const KeywordText* end, std::string_view keyword) {
  for (const KeywordText* text = begin; text != end; ++text)
    if (SameKeyword(text->keyword, keyword)) return QString::fromUtf8(text->japanese);
  return {};
}

// One name a list of the properties shows for the driver: the driver's text,
// its keyword and the program's Japanese of it (null where the driver's text
// stays).
struct Naming {
  QString driver;
  QString keyword;
  QString japanese;
};

// The words of a driver's text: what stands between blanks, brackets, commas
// and slashes.
QStringList WordsOf(const QString& text) {
  static const QRegularExpression between(QStringLiteral("[\\s()（）\\[\\],/]+"));
  return text.split(between, Qt::SkipEmptyParts);
}

// The texts shown for names: each one's Japanese, else the driver's text.
// Two of the driver's names never read alike: a Japanese that would read as
// another name's keeps, in brackets, the driver's words that tell it from
// those names (A4 and "A4 (Transverse)": A4, A4（Transverse）), and where its
// words tell nothing, its keyword.
QStringList KeptApart(const std::vector<Naming>& names) {
  QStringList shown;
  for (const Naming& name : names) shown << (name.japanese.isNull() ? name.driver : name.japanese);
  const auto withWhat = [](const QString& japanese, const QString& what) {
    return japanese + QStringLiteral("（") + what + QStringLiteral("）");
  };
  const QStringList alike = shown;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto at = static_cast<qsizetype>(i);
    if (names[i].japanese.isNull() || alike.count(alike[at]) < 2) continue;
    QStringList others;
    for (std::size_t j = 0; j < names.size(); ++j)
      if (j != i && alike[static_cast<qsizetype>(j)] == alike[at]) others << WordsOf(names[j].driver);
    QStringList own;
    for (const QString& word : WordsOf(names[i].driver))
      if (!others.contains(word, Qt::CaseInsensitive)) own << word;
    if (!own.isEmpty()) shown[at] = withWhat(names[i].japanese, own.join(u' '));
  }
  const QStringList told = shown;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto at = static_cast<qsizetype>(i);
    if (!names[i].japanese.isNull() && told.count(told[at]) > 1 && !names[i].keyword.isEmpty())
      shown[at] = withWhat(names[i].japanese, names[i].keyword);
  }
  return shown;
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

// The driver's text of a list's item as Qt showed it first: kept beside
// the item then (Qt decodes the driver's texts by the driver's encoding), so
// that the item is put in Japanese from it however often the properties
// show.
QString DriverText(QComboBox& list, int item) {
  constexpr int Role = Qt::UserRole + 100;
  const QVariant kept = list.itemData(item, Role);
  if (kept.isValid()) return kept.toString();
  list.setItemData(item, list.itemText(item), Role);
  return list.itemText(item);
}

// The same of a caption.
QString DriverText(QLabel& caption) {
  constexpr const char* Property = "_quilmora_driver_text";
  const QVariant kept = caption.property(Property);
  if (kept.isValid()) return kept.toString();
  caption.setProperty(Property, caption.text());
  return caption.text();
}

// The items of an option's list; Qt keeps in each item the index of its
// choice.
void PutChoicesInJapanese(QComboBox& list, const ppd_option_t& option) {
  std::vector<Naming> names;
  for (int i = 0; i < list.count(); ++i) {
    Naming name{DriverText(list, i), {}, {}};
    bool number = false;
    const int index = list.itemData(i).toInt(&number);
    if (number && index >= 0 && index < option.num_choices) {
      name.keyword = QString::fromUtf8(option.choices[index].choice);
      if (HoldsEnglishWord(name.driver))
        name.japanese = JapaneseForPrinterChoice(option.keyword, option.choices[index].choice);
    }
    names.push_back(name);
  }
  const QStringList shown = KeptApart(names);
  for (int i = 0; i < list.count(); ++i) list.setItemText(i, shown[i]);
}

// The caption of an option's list: the list stands in a row of its group's
// form with a warning sign beside it.
QLabel* CaptionOf(QComboBox& list) {
  QWidget* row = list.parentWidget();
  QWidget* group = row ? row->parentWidget() : nullptr;
  auto* form = group ? qobject_cast<QFormLayout*>(group->layout()) : nullptr;
  return form ? qobject_cast<QLabel*>(form->labelForField(row)) : nullptr;
}

// The 詳細設定 tab: its groups, and the captions of its options (kept apart
// over the whole tab) and the items of their lists.
void PutAdvancedInJapanese(QWidget& advanced) {
  for (QGroupBox* group : advanced.findChildren<QGroupBox*>()) {
    const QString japanese = Find(std::begin(kGroups), std::end(kGroups), group->title().toStdString());
    if (!japanese.isNull()) group->setTitle(japanese);
  }
  std::vector<QLabel*> captions;
  std::vector<Naming> names;
  for (QComboBox* list : advanced.findChildren<QComboBox*>()) {
    const ppd_option_t* option = OptionOf(*list);
    if (!option) continue;
    PutChoicesInJapanese(*list, *option);
    if (QLabel* caption = CaptionOf(*list)) {
      Naming name{DriverText(*caption), QString::fromUtf8(option->keyword), {}};
      if (HoldsEnglishWord(name.driver)) name.japanese = JapaneseForPrinterOption(option->keyword);
      captions.push_back(caption);
      names.push_back(name);
    }
  }
  const QStringList shown = KeptApart(names);
  for (std::size_t i = 0; i < captions.size(); ++i) captions[i]->setText(shown[static_cast<qsizetype>(i)]);
}

// Whether the driver marks a paper size as printed to its edges, by its
// keyword (A4.Borderless) or its name ("A4 (Borderless)", "A4 Full Bleed").
bool Borderless(const QPageSize& size) {
  for (QString text : {size.key(), size.name()}) {
    text.remove(u' ');
    if (text.contains(QStringLiteral("borderless"), Qt::CaseInsensitive) ||
        text.contains(QStringLiteral("fullbleed"), Qt::CaseInsensitive))
      return true;
  }
  return false;
}

// The ページ tab's paper sizes: a size Qt knows by the driver's keyword or
// its measure takes Qt's name, and a size printed to its edges says so:
// A4（フチなし）.
void PutPaperSizesInJapanese(QComboBox& sizes) {
  std::vector<Naming> names;
  for (int i = 0; i < sizes.count(); ++i) {
    Naming name{DriverText(sizes, i), {}, {}};
    const QVariant data = sizes.itemData(i);
    const QPageSize size = data.canConvert<QPageSize>() ? data.value<QPageSize>() : QPageSize();
    if (size.isValid()) name.keyword = size.key();
    if (size.isValid() && size.id() != QPageSize::Custom && HoldsEnglishWord(name.driver)) {
      name.japanese = QPageSize::name(size.id());
      if (Borderless(size)) name.japanese += QStringLiteral("（フチなし）");
    }
    names.push_back(name);
  }
  const QStringList shown = KeptApart(names);
  for (int i = 0; i < sizes.count(); ++i) sizes.setItemText(i, shown[i]);
}

}  // namespace

QString JapaneseForPrinterOption(const char* keyword) {
  if (!keyword) return {};
  return Find(std::begin(kOptions), std::end(kOptions), keyword);
}

QString JapaneseForPrinterChoice(const char* option, const char* choice) {
  if (!option || !choice) return {};
  for (const OptionChoiceText& text : kOptionChoices)
    if (SameKeyword(text.option, option) && SameKeyword(text.choice, choice))
      return QString::fromUtf8(text.japanese);
  const std::string_view keyword = choice;
  // Tray1, Tray2...: トレイ 1, トレイ 2...
  if (keyword.size() > 4 && SameKeyword(keyword.substr(0, 4), "Tray") &&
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
  if (QWidget* advanced = properties.findChild<QWidget*>(QStringLiteral("cupsPropertiesPage")))
    PutAdvancedInJapanese(*advanced);
  if (auto* sizes = properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo")))
    PutPaperSizesInJapanese(*sizes);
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
