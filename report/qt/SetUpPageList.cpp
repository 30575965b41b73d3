#include "report/qt/SetUpPageList.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <utility>

#include "platform/MessageBox.h"
#include "report/ReportPageList.h"

namespace {

// The caption of ページ指定 as Qt's form gives it (in the program, the
// program's own Japanese for it), without its shortcut's mark.
QString PageListCaption() {
  return QCoreApplication::translate("QPrintSettingsOutput", "Pages").remove(QLatin1Char('&'));
}

// The radio button of ページ指定 in Qt's set-up: by its name in Qt's form,
// else by its caption.
QRadioButton* PageListChoice(QPrintDialog& dialog) {
  if (auto* radio = dialog.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"))) return radio;
  for (QRadioButton* radio : dialog.findChildren<QRadioButton*>())
    if (QString(radio->text()).remove(QLatin1Char('&')) == PageListCaption()) return radio;
  return nullptr;
}

// The widgets of the page list in Qt's set-up, by their names in Qt's form.
struct PageListWidgets {
  explicit PageListWidgets(QPrintDialog& dialog)
      : chosen(dialog.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"))),
        list(dialog.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"))),
        allPages(dialog.findChild<QRadioButton*>(QStringLiteral("printAll"))),
        pageSet(dialog.findChild<QComboBox*>(QStringLiteral("pageSetCombo"))) {}
  bool Found() const { return chosen && list && allPages; }

  QRadioButton* chosen;
  QLineEdit* list;
  QRadioButton* allPages;
  QComboBox* pageSet;  // 全てのページ, 奇数ページ, 偶数ページ (Qt's order)
};

// Keeps ページ指定 enabled, which Qt disables whenever the file is chosen,
// and chooses the noted list as the dialog shows (after Qt has shown the
// printer's range on it).
class PageListOffer final : public QObject {
 public:
  PageListOffer(QPrintDialog& dialog, const PageListWidgets& widgets, std::optional<SetUpPageList> noted)
      : QObject(&dialog), dialog_(dialog), widgets_(widgets), noted_(std::move(noted)) {
    widgets_.chosen->installEventFilter(this);
    dialog_.installEventFilter(this);
    widgets_.chosen->setEnabled(true);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widgets_.chosen && event->type() == QEvent::EnabledChange && !widgets_.chosen->isEnabled())
      widgets_.chosen->setEnabled(true);
    if (watched == &dialog_ && event->type() == QEvent::Show && noted_) {
      widgets_.chosen->setChecked(true);
      widgets_.list->setText(noted_->text);
    }
    return false;
  }

 private:
  QPrintDialog& dialog_;
  PageListWidgets widgets_;
  std::optional<SetUpPageList> noted_;
};

// Keeps ページ指定 hidden and disabled, and not chosen, where the program
// cannot take the page list: Qt would print every page for it into a file,
// or leave the pages to the spooler.
class PageListWithdrawn final : public QObject {
 public:
  explicit PageListWithdrawn(QRadioButton& chosen) : QObject(&chosen), chosen_(chosen) {
    chosen_.installEventFilter(this);
    Withdraw();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &chosen_ && (event->type() == QEvent::EnabledChange || event->type() == QEvent::Show))
      Withdraw();
    return false;
  }

 private:
  void Withdraw() {
    if (chosen_.isChecked()) {
      // Its group lets none be unchecked by hand.
      const bool exclusive = chosen_.autoExclusive();
      chosen_.setAutoExclusive(false);
      chosen_.setChecked(false);
      chosen_.setAutoExclusive(exclusive);
    }
    if (chosen_.isEnabled()) chosen_.setEnabled(false);
    if (chosen_.isVisible()) chosen_.hide();
  }

  QRadioButton& chosen_;
};

}  // namespace

void OfferThePageList(QPrintDialog& dialog, const std::optional<SetUpPageList>& noted,
                      bool readByTheProgram) {
  const PageListWidgets widgets(dialog);
  if (readByTheProgram && widgets.Found())
    new PageListOffer(dialog, widgets, noted);  // owned by the dialog
  else if (QRadioButton* chosen = PageListChoice(dialog))
    new PageListWithdrawn(*chosen);  // owned by the button
}

bool ReadTheSetUpsPageList(QPrintDialog& dialog, bool toPrinter, std::optional<SetUpPageList>& list) {
  list.reset();
  const PageListWidgets widgets(dialog);
  if (!widgets.Found()) {
    // Withdrawn where it could be found; chosen all the same, it is refused.
    QRadioButton* chosen = PageListChoice(dialog);
    if (!chosen || !chosen->isChecked()) return true;
    MessageBox(
        "ページ指定の欄が見つからないため、ページ指定では印刷できません。印刷する報告書は、印刷の画面で選んでください。",
        "印刷", MB_ICONEXCLAMATION);
    return false;
  }
  if (!widgets.chosen->isChecked()) return true;
  const QString text = widgets.list->text();
  const PageListReading reading = ReadPageList(text.toStdString());
  if (!reading.IsList()) {
    const QString told =
        QStringLiteral(
            "ページ指定「%1」は読み取れません。\n%2\nページ番号と範囲を「,」で区切り、範囲は最初と最後のページ番号を「-」でつないで指定してください（例: 1,3-5,8）。")
            .arg(text, QString::fromStdString(reading.fault));
    MessageBox(told.toStdString(), "印刷", MB_ICONEXCLAMATION);
    return false;
  }
  if (toPrinter && widgets.pageSet && widgets.pageSet->isEnabled() && widgets.pageSet->currentIndex() > 0) {
    const QString told =
        QStringLiteral("ページ指定と「%1」は一緒に使えません。印刷するページは、ページ指定に書いてください。")
            .arg(widgets.pageSet->currentIndex() == 1 ? QStringLiteral("奇数ページ")
                                                      : QStringLiteral("偶数ページ"));
    MessageBox(told.toStdString(), "印刷", MB_ICONEXCLAMATION);
    return false;
  }
  SetUpPageList taken{text.trimmed(), {}};
  for (const PageSpan& span : reading.spans) taken.pages.addRange(span.first, span.last);
  list = std::move(taken);
  return true;
}

void LetQtTakeTheSetUp(QPrintDialog& dialog, bool listRead) {
  const PageListWidgets widgets(dialog);
  const bool hidden = listRead && widgets.Found();
  if (hidden) widgets.allPages->setChecked(true);
  // Qt's own check, which accepts the dialog; without it (another Qt),
  // the dialog is accepted as Qt's own 印刷 would.
  if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields")) dialog.accept();
  if (hidden && dialog.result() != QDialog::Accepted) widgets.chosen->setChecked(true);
}
