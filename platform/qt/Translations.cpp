#include "platform/qt/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string_view>

namespace {

// A text of Qt's that Qt's Japanese translations (qtbase_ja, Qt 6.4) leave
// English, or with an English word in it, and the program's Japanese for
// it: Qt's translation context and source text, exactly as Qt's sources
// and forms write them.
struct QtText {
  std::string_view context;
  std::string_view source;
  const char* japanese;
};

constexpr QtText kQtTexts[] = {
    // The set-up's 印刷部数 tab: the page list beside ページ指定 and its tip.
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "印刷するページか範囲をコンマで区切って指定します。範囲は二つのページ番号をハイフンでつないで指定します。例: 3,5-7,9 で 3、5、6、7、9 ページを印刷します。"},
    // Its オプション tab.
    {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "オフ"},
    {"QPrintSettingsOutput", "Long side binding", "長辺とじ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺とじ"},
    // The set-up's messages at 印刷.
    {"QPrintDialog", "Invalid Pages Definition", "ページ指定の誤り"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.",
     "ページ指定「%1」が正しくありません。ページと範囲は「,」で区切り、範囲は最初と最後のページ番号を「-」でつないで、範囲どうしが重ならないように指定してください。"},
    {"QPrintDialog", "Duplex Settings Conflicts", "両面印刷の設定の矛盾"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "両面印刷の設定に、両立しない組み合わせがあります。直しますか？"},
    // プリンタのプロパティ: its 詳細設定 tab (the printer's own options).
    {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "両立しない設定の組み合わせがあります。直してください。"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "ページ設定の矛盾"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
     "ページ設定に、両立しない組み合わせがあります。直しますか？"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "詳細設定の矛盾"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
     "詳細設定に、両立しない組み合わせがあります。直しますか？"},
    // The spooler's question for a user name and password.
    {"QCupsPrinterSupport", "Authentication Needed", "認証が必要です"},
    {"QCupsPrinterSupport", "Authentication needed to use %1.", "%1 を使うには認証が必要です。"},
    {"QCupsPrinterSupport", "Authentication needed to use %1 on %2.", "%2 の %1 を使うには認証が必要です。"},
    {"QCupsPrinterSupport", "Username:", "ユーザー名:"},
    {"QCupsPrinterSupport", "Password:", "パスワード:"},
    // Paper names of the プロパティ's ページ tab whose Japanese keeps an
    // English word ("A4 Extra", "レター Small"). Qt writes "Tabloid Extra"
    // as タブロイド・エクストラ; the others follow it.
    {"QPageSize", "A3 Extra", "A3 エクストラ"},
    {"QPageSize", "A4 Extra", "A4 エクストラ"},
    {"QPageSize", "A4 Plus", "A4 プラス"},
    {"QPageSize", "A4 Small", "A4 スモール"},
    {"QPageSize", "A5 Extra", "A5 エクストラ"},
    {"QPageSize", "B5 Extra", "B5 エクストラ"},
    {"QPageSize", "Letter Extra", "レター・エクストラ"},
    {"QPageSize", "Letter Plus", "レター・プラス"},
    {"QPageSize", "Letter Small", "レター・スモール"},
    {"QPageSize", "Legal Extra", "リーガル・エクストラ"},
    {"QPageSize", "Super A", "スーパー A"},
    {"QPageSize", "Super B", "スーパー B"},
};

// The program's Japanese for a text of Qt's (its translation context and
// source text); a null string for a text that Qt's own translations answer.
QString ProgramJapaneseForQtText(const char* context, const char* sourceText) {
  if (!context || !sourceText) return {};
  for (const QtText& text : kQtTexts)
    if (text.context == context && text.source == sourceText) return QString::fromUtf8(text.japanese);
  return {};
}

// Answers the texts of kQtTexts, and nothing else: installed after Qt's
// translator, it is asked first, and a null answer leaves a text to Qt's.
class ProgramQtTranslator final : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    return ProgramJapaneseForQtText(context, sourceText);
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

bool InstallJapaneseQtTranslations(QCoreApplication& application) {
  // Owned by the application, so the texts stay for the whole run.
  auto* translator = new QTranslator(&application);
  const bool loaded =
      translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (loaded) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
  // The last installed is asked first.
  QCoreApplication::installTranslator(new ProgramQtTranslator(&application));
  return loaded;
}

void UseJapaneseLocale() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
