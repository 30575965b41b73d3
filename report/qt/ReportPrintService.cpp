#include "report/qt/ReportPrintService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPersistentModelIndex>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <memory>
#include <optional>
#include <utility>

#include "forms/Forms.h"
#include "forms/MainFormPort.h"
#include "platform/FileAccess.h"
#include "platform/FilePlace.h"
#include "platform/MessageBox.h"
#include "platform/qt/ModalDialogs.h"
#include "report/ReportFamilies.h"
#include "report/ReportPreview.h"
#include "report/ReportPrinting.h"
#include "report/qt/PrintSpooler.h"
#include "report/qt/PrinterOptionTexts.h"
#include "report/qt/ReportDialogs.h"
#include "report/qt/SetUpPageList.h"

namespace {

LocalTime (*reportClock)() = nullptr;

LocalTime LocalTimeNow() {
  if (reportClock) return reportClock();
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

// The printer's PDF writer lives as long as the printer and keeps, from one
// document to the next, the transform, pen and brush the last painter of the
// previous job left it; a painter begun on it hands it only what changes
// from a new painter's start state. So a job would draw its first figures
// under the previous job's last transform (after the whole report, the page
// clear of page 1 moved by the place of the last text). The new painter's
// whole state goes to the writer before anything is drawn, as it does for a
// printer that has printed nothing.
void HandWholeStateToEngine(QPainter& painter) {
  if (QPaintEngine* engine = painter.paintEngine()) engine->setDirty(QPaintEngine::AllDirty);
}

}  // namespace

void SetReportClock(LocalTime (*clock)()) { reportClock = clock; }

void UseA4Portrait(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
}

PrinterPageSink::PrinterPageSink(QPainter& painter, QPrinter& printer, QPageRanges pages)
    : painter_(painter), printer_(printer), pages_(std::move(pages)) {}

Canvas& PrinterPageSink::BeginPage() {
  drawing_ = !failed_ && (pages_.isEmpty() || pages_.contains(pageNumber_));
  if (drawing_) {
    if (!painter_.isActive()) {
      if (!painter_.begin(&printer_))
        failed_ = true;
      else
        HandWholeStateToEngine(painter_);
    } else if (printed_ > 0) {
      printer_.newPage();
    }
    drawing_ = !failed_;
  }
  if (!drawing_) return skipped_;
  canvas_.Begin(&painter_, QPoint(0, 0));
  return canvas_;
}

void PrinterPageSink::HandOverPage() {
  if (!drawing_) return;
  canvas_.End();
  ++printed_;
}

int32_t PrinterPageSink::PrintableWidth() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).width();
}

int32_t PrinterPageSink::PrintableHeight() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
}

int32_t PrinterPageSink::Resolution() const { return printer_.resolution(); }

LocalTime PrinterPageSink::Now() const { return LocalTimeNow(); }

PreviewPageSink::PreviewPageSink(TPageImage* image, int32_t recordFrom)
    : image_(image), recordFrom_(recordFrom), page_(image ? &image->MeasuringCanvas() : &measure_) {}

Canvas& PreviewPageSink::BeginPage() {
  skipping_ = pages_ + 1 < recordFrom_;
  if (skipping_) return skipped_;
  page_.Clear();
  return page_;
}

void PreviewPageSink::HandOverPage() {
  ++pages_;
  if (skipping_) return;
  ++recorded_;
  if (image_) image_->SetPage(page_);
}

PreviewPaging DrawPreviewPageInto(TPageImage* image, int32_t kind) {
  const int32_t wanted = kind >= 0 && kind < ReportPageKindCount ? PreviewPage[kind] : 1;
  PreviewPageSink sink(image, wanted);
  PreviewPaging paging = DrawPreviewPage(kind, sink);
  if (sink.RecordedPageCount() == 0 && sink.PageCount() > 0) {
    // The family ended before the page asked for: its last page is shown.
    PreviewPageSink last(image, sink.PageCount());
    DrawReportPageKind(kind, last, PreviewPixelsPerMm, sink.PageCount());
  }
  return paging;
}

LocalTime PreviewPageSink::Now() const { return LocalTimeNow(); }

namespace {
// The program's printer, once made.
std::unique_ptr<QPrinter> reportPrinter;
}  // namespace

QPrinter& ReportPrinter() {
  if (!reportPrinter) {
    reportPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    UseA4Portrait(*reportPrinter);
  }
  return *reportPrinter;
}

int32_t PrintProgressDelay = 500;

void (*PrinterSetUpBuilt)(QPrintDialog& dialog) = nullptr;

namespace {

// The progress dialog of a print job: none until the job has run for
// PrintProgressDelay (the job tells of its progress only once it has
// begun), then the family being printed and the sheets done, with
// キャンセル to stop the job after the sheet being drawn; at once where the
// job waits on the spooler, saying for what, with キャンセル to end the wait.
// The dialog is made only when it shows: a progress dialog that exists
// shows itself after its own delay, even over a message that the job was
// refused.
class PrintProgressDialog final : public PrintJobWindow {
 public:
  explicit PrintProgressDialog(QWidget* parent) : parent_(parent) { clock_.start(); }
  void FamilyBegins(int32_t index, int32_t count, int32_t kind) override {
    family_ = ReportFamilyCaption(kind);
    index_ = index;
    count_ = count;
    Show();
  }
  bool SheetPrinted(int32_t sheets) override {
    sheets_ = sheets;
    Show();
    return !Cancelled();
  }
  bool WaitsForSpooler(const QString& what) override {
    if (!dialog_) Make();
    if (dialog_->maximum() != 0) dialog_->setRange(0, 0);  // a bar that only says it waits
    if (dialog_->labelText() != what) dialog_->setLabelText(what);
    Keep();
    return !Cancelled();
  }
  bool Cancelled() const { return dialog_ && dialog_->wasCanceled(); }
  void Close() { dialog_.reset(); }

 private:
  void Make() {
    dialog_ = std::make_unique<QProgressDialog>(QString(), QStringLiteral("キャンセル"), 0, 1, parent_);
    dialog_->setObjectName(QStringLiteral("PrintProgress"));
    dialog_->setWindowTitle(QStringLiteral("印刷"));
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumWidth(320);
  }
  void Show() {
    if (!dialog_) {
      if (clock_.elapsed() < PrintProgressDelay) return;
      Make();
    }
    dialog_->setRange(0, count_);
    dialog_->setValue(index_);
    dialog_->setLabelText(QStringLiteral("印刷しています：%1\n印刷済み %2 ページ").arg(family_).arg(sheets_));
    Keep();
  }
  // The dialog keeps its window drawn and its キャンセル button alive.
  void Keep() {
    if (!dialog_->isVisible()) dialog_->show();
    QCoreApplication::processEvents();
  }

  QWidget* parent_;
  std::unique_ptr<QProgressDialog> dialog_;
  QElapsedTimer clock_;
  QString family_;
  int32_t index_ = 0;
  int32_t count_ = 1;
  int32_t sheets_ = 0;
};

void ShowStatus(const QString& text) {
  if (MainFormPort* main = GetMainFormPort()) main->ShowStatusText(text);
}

// Where a printer object prints (into a PDF file, or on a printer), in
// which colours and on which paper.
class PrinterObject {
 public:
  explicit PrinterObject(const QPrinter& printer)
      : format_(printer.outputFormat()),
        file_(printer.outputFileName()),
        name_(printer.printerName()),
        colour_(printer.colorMode()),
        layout_(printer.pageLayout()) {}
  // Sets printer to print there again, where it prints elsewhere now, and
  // in the colours and on the paper it had: Qt gives a printer it takes its
  // own (grey for a printer without a driver).
  void PutBack(QPrinter& printer) const {
    if (printer.outputFormat() != format_ || printer.outputFileName() != file_ ||
        printer.printerName() != name_) {
      if (format_ == QPrinter::PdfFormat) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // An empty name would turn the object to the default printer.
        if (!file_.isEmpty()) printer.setOutputFileName(file_);
      } else {
        printer.setPrinterName(name_);
        printer.setOutputFileName(QString());
      }
    }
    if (printer.colorMode() != colour_) printer.setColorMode(colour_);
    if (!printer.pageLayout().isEquivalentTo(layout_)) printer.setPageLayout(layout_);
  }

 private:
  QPrinter::OutputFormat format_;
  QString file_, name_;
  QPrinter::ColorMode colour_;
  QPageLayout layout_;
};

// What the printer set-up accepted as its PDF file: the path, and where it
// led then (nothing there, or the file found by device and inode, through
// which names in which folders). Noted when a set-up is accepted with a
// file; the next print compares where the path leads by then, and uses the
// note up (a print after it asks about a file that is there, as a print
// with no set-up does).
struct SetUpOutput {
  QString path;
  ResolvedPath seen;
};
std::optional<SetUpOutput> setUpOutput;

// The page list the last set-up accepted with ページ指定 chosen: its pages
// are printed by the next job (the printer itself is set to every page).
std::optional<SetUpPageList> setUpPageList;

// The printer last chosen in the set-up that Qt could not take (it writes
// into the file its field last showed instead): every print is refused
// until a set-up is accepted with a printer Qt takes, or a file.
QString lostPrinter;

// What the printer set-up last took, or the last job went to: a PDF file
// (its path) or a printer (its name). The set-up opens on it again: Qt's
// own opens on the spooler's default printer (having set the printer object
// to it), or on the file item where its list has no printer.
struct TakenOutput {
  bool file = false;
  QString name;
};
std::optional<TakenOutput> lastTaken;

// The printer taken last that the set-up's list lacks as it opens (the
// spooler stopped, the printer removed): why it cannot be used, told as the
// set-up opens and again at its 印刷 until the user picks an item of the
// list or a file; empty while there is none.
QString gonePrinter;

// The path Qt's set-up gives the printer for what its file field holds:
// a relative one from the home folder.
QString OutputPathOfField(const QString& text) {
  return QDir::isRelativePath(text) ? QDir::homePath() + QDir::separator() + text : text;
}

// Whether two ways from a name to its file go through the same names in the
// same folders (each folder by device and inode).
bool SameWay(const ResolvedPath& a, const ResolvedPath& b) {
  if (a.Way.size() != b.Way.size()) return false;
  for (std::size_t i = 0; i < a.Way.size(); ++i) {
    const NameInFolder& x = a.Way[i];
    const NameInFolder& y = b.Way[i];
    if (!IsSameName(x, y) || x.FolderFound != y.FolderFound || (x.FolderFound && !IsSameFolder(x, y)))
      return false;
  }
  return true;
}

// The file that path leads to, for the user: the path itself, or where its
// links lead.
QString WhereItLeads(const QString& path, const ResolvedPath& now) {
  return QDir::toNativeSeparators(now.Way.size() > 1 ? QString::fromStdString(now.File) : path);
}

// The question before the PDF is written at target, found as place; empty
// where none is asked. After a set-up that accepted target, what it found
// there is compared: the same names in the same folders to the same file,
// or still to no file, ask nothing; a link that appeared or points
// elsewhere, a file that appeared or took the place of the one seen, ask,
// naming where the path now leads. Without such a set-up, a file there asks
// whether to replace it, and a link names where it leads. A place whose
// walk stopped short asks nothing: the job refuses it.
QString QuestionBeforeWriting(const QString& target, const FilePlace& place,
                              const std::optional<SetUpOutput>& setUp) {
  if (place.Failure() != 0) return {};
  const ResolvedPath& now = place.Resolved();
  const bool link = now.Way.size() > 1;
  const bool there = now.Stamp.Exists;
  const QString name = QDir::toNativeSeparators(target);
  const QString leads = WhereItLeads(target, now);
  if (!setUp || setUp->path != target) {
    if (link)
      return there ? QStringLiteral("%1 は既にあります（%2 を指しています）。\n置き換えますか？")
                         .arg(name, leads)
                   : QStringLiteral("%1 は %2 を指しています。\n%2 に書き出しますか？").arg(name, leads);
    return there ? QStringLiteral("%1 は既にあります。\n置き換えますか？").arg(name) : QString();
  }
  const ResolvedPath& seen = setUp->seen;
  const bool sameWay = SameWay(seen, now);
  if (!there && (sameWay || !link)) return {};  // still nothing there to lose
  if (sameWay && seen.Stamp.Exists && IsSameFile(seen.Stamp, now.Stamp)) return {};
  const QString ask =
      there ? QStringLiteral("上書きしますか？") : QStringLiteral("%1 に書き出しますか？").arg(leads);
  if (!sameWay && link)
    return QStringLiteral("%1 は、プリンタの設定の後に %2 を指すようになっています。").arg(name, leads) + ask;
  const QString subject = link ? QStringLiteral("%1 が指す %2").arg(name, leads) : name;
  return subject +
         (seen.Stamp.Exists ? QStringLiteral(" は、プリンタの設定の後に別のファイルに置き換えられています。")
                            : QStringLiteral(" は、プリンタの設定の後に作られたファイルです。")) +
         ask;
}

// How the spooler met a question asked before Qt's own.
enum class SpoolerReply { Answered, Silent, Stopped };

// Qt's print support asks the spooler on the window's thread and waits a
// minute for each answer: a spooler that takes the connection and never
// answers would freeze the window for minutes while Qt makes the printer
// object, opens the set-up, takes a printer chosen in it or opens its
// properties. The spooler is asked first, as a job asks it: a window with
// キャンセル shows once the question has taken PrintProgressDelay, and a
// spooler silent for SpoolerSilenceLimit is given up. One that is not there
// answers at once.
SpoolerReply AskTheSpoolerFirst(QWidget* parent) {
  PrintProgressDialog progress(parent);
  QElapsedTimer clock;
  clock.start();
  SpoolerWait wait([&] {
    return clock.elapsed() < PrintProgressDelay ||
           progress.WaitsForSpooler(QStringLiteral("印刷の受付（CUPS）に問い合わせています。"));
  });
  ReportSpooler().AskAnything(wait);
  progress.Close();
  if (wait.Stopped()) return SpoolerReply::Stopped;
  return wait.Silent() ? SpoolerReply::Silent : SpoolerReply::Answered;
}

// The reason a silent spooler keeps what from being done.
QString SilentSpoolerText(const QString& what) {
  return QStringLiteral("印刷の受付（CUPS）が応答しないため、%1\n（%2）")
      .arg(what, NotAnsweringCheck().detail);
}

// Asks the spooler first (AskTheSpoolerFirst) before Qt asks it for what
// the user asked: true where it answered. A silent spooler is told with
// what (a sentence: what could not be done); a question the user stopped
// is not.
bool SpoolerAnswersFirst(QWidget* parent, const QString& what) {
  const SpoolerReply reply = AskTheSpoolerFirst(parent);
  if (reply == SpoolerReply::Silent)
    MessageBox(SilentSpoolerText(what).toStdString(), "印刷", MB_ICONEXCLAMATION);
  return reply == SpoolerReply::Answered;
}

// The item of Qt's printer list that writes a PDF file: its last one, under
// Qt's own caption.
bool IsTheFileItem(const QComboBox& printers, int index) {
  return index >= 0 && index == printers.count() - 1 &&
         printers.itemText(index) == QPrintDialog::tr("Print to File (PDF)");
}

// An item of the printer list, for the user.
QString ChoiceText(const QComboBox& printers, int index) {
  return IsTheFileItem(printers, index) ? QStringLiteral("ファイル（PDF）への出力")
                                        : QStringLiteral("プリンタ %1").arg(printers.itemText(index));
}

// That the list keeps an item, for the user.
QString StillText(const QComboBox& printers, int index) {
  return IsTheFileItem(printers, index)
             ? QStringLiteral("ファイル（PDF）への出力のままです。")
             : QStringLiteral("プリンタ %1 のままです。").arg(printers.itemText(index));
}

// The user is to choose again in the set-up's list, whose file item reads
// as Qt names it.
QString ChooseAgainText() {
  return QStringLiteral("\nプリンタの一覧から、印刷するプリンタか「%1」を選び直してください。")
      .arg(QPrintDialog::tr("Print to File (PDF)"));
}

// The spooler asked about printer as a job asks it (a window with キャンセル
// after PrintProgressDelay, a silent spooler given up); nullopt where the
// user stopped the question.
std::optional<PrinterCheck> AskAboutPrinter(QWidget* parent, const QString& printer) {
  PrintProgressDialog progress(parent);
  QElapsedTimer clock;
  clock.start();
  SpoolerWait wait([&] {
    return clock.elapsed() < PrintProgressDelay ||
           progress.WaitsForSpooler(QStringLiteral("プリンタ %1 に問い合わせています。").arg(printer));
  });
  const SpoolerPrinterAttributes attributes = ReportSpooler().AskPrinter(printer, wait);
  progress.Close();
  if (wait.Stopped()) return std::nullopt;
  return wait.Silent() ? NotAnsweringCheck() : CheckOfPrinterAttributes(attributes);
}

// Why the printer taken last cannot be used, where the set-up's list lacks
// it (AskAboutPrinter). Empty where the spooler knows it after all, or the
// user stopped the question.
QString WhyThePrinterIsGone(QWidget* parent, const QString& printer) {
  const std::optional<PrinterCheck> check = AskAboutPrinter(parent, printer);
  using Verdict = PrinterCheck::Verdict;
  if (!check || check->verdict == Verdict::Accepts || check->verdict == Verdict::NotAccepting) return {};
  return PrinterGoneText(printer, *check);
}

// Opens the set-up on what it took last, once Qt has shown its own choice:
// the file item with the file's name, or the printer where the list has
// it. The user's own pick of an item (or of a file: the field typed into,
// 参照) answers a printer that is gone.
class OpensOnWhatItTook final : public QObject {
 public:
  OpensOnWhatItTook(QPrintDialog& dialog, QComboBox& printers, QLineEdit& filename,
                    std::optional<TakenOutput> taken)
      : QObject(&dialog),
        dialog_(dialog),
        printers_(printers),
        filename_(filename),
        taken_(std::move(taken)) {
    dialog_.installEventFilter(this);
    const auto picked = [] { gonePrinter.clear(); };
    connect(&printers_, &QComboBox::activated, this, picked);
    connect(&filename_, &QLineEdit::textEdited, this, picked);
    if (auto* browse = dialog_.findChild<QAbstractButton*>(QStringLiteral("fileBrowser")))
      connect(browse, &QAbstractButton::clicked, this, picked);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &dialog_ || event->type() != QEvent::Show || !taken_) return false;
    const TakenOutput taken = *std::exchange(taken_, std::nullopt);
    const int file = printers_.count() - 1;
    const int index = taken.file ? file : printers_.findText(taken.name);
    if (index >= 0 && IsTheFileItem(printers_, index) == taken.file) printers_.setCurrentIndex(index);
    if (taken.file && printers_.currentIndex() == file) filename_.setText(taken.name);
    return false;
  }

 private:
  QPrintDialog& dialog_;
  QComboBox& printers_;
  QLineEdit& filename_;
  std::optional<TakenOutput> taken_;
};

// Qt takes a printer chosen in its list, and opens its プロパティ, by asking
// the spooler on the window's thread (the printer's description and
// options), a minute for each answer: a spooler that stops answering while
// the set-up is open would freeze the window. Qt's own answers to both are
// taken off them and given only once the spooler has answered a question of
// ours, under the wait of every other exchange (キャンセル, the silence
// limit); else the list keeps the item it had and the user is told so. The
// file item asks no spooler and goes to Qt at once. The properties show the
// printer's own options in Japanese (PrinterOptionsInJapanese). Where Qt's
// dialog is not built as expected, Qt's own answers stay.
void AskBeforeQtTakesAPrinter(QPrintDialog& dialog, QComboBox* printers) {
  QObject* widget = nullptr;
  for (QObject* up = printers->parent(); up && !widget; up = up->parent())
    if (up->metaObject()->indexOfSlot("_q_printerChanged(int)") >= 0) widget = up;
  if (!widget) return;
  if (QObject::disconnect(printers, SIGNAL(currentIndexChanged(int)), widget, SLOT(_q_printerChanged(int)))) {
    // The item Qt has taken, followed through items put in or taken out.
    auto taken = std::make_shared<QPersistentModelIndex>(
        printers->model()->index(printers->currentIndex(), printers->modelColumn()));
    QObject::connect(
        printers, &QComboBox::currentIndexChanged, widget, [&dialog, printers, widget, taken](int index) {
          if (index >= 0 && !IsTheFileItem(*printers, index) && taken->isValid() &&
              !SpoolerAnswersFirst(
                  &dialog, QStringLiteral("%1 を選べませんでした。%2")
                               .arg(ChoiceText(*printers, index), StillText(*printers, taken->row())))) {
            const QSignalBlocker still(printers);
            printers->setCurrentIndex(taken->row());
            return;
          }
          *taken = printers->model()->index(index, printers->modelColumn());
          QMetaObject::invokeMethod(widget, "_q_printerChanged", Q_ARG(int, index));
        });
  }
  auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
  if (properties &&
      QObject::disconnect(properties, SIGNAL(clicked()), widget, SLOT(_q_btnPropertiesClicked())))
    QObject::connect(properties, &QPushButton::clicked, widget, [&dialog, printers, widget] {
      const int index = printers->currentIndex();
      if (IsTheFileItem(*printers, index) ||
          SpoolerAnswersFirst(
              &dialog,
              QStringLiteral("%1 のプロパティを開けませんでした。").arg(ChoiceText(*printers, index)))) {
        // The driver's own options in Japanese as Qt shows them.
        const PrinterOptionsInJapanese japanese;
        QMetaObject::invokeMethod(widget, "_q_btnPropertiesClicked");
      }
    });
}

// The set-up's own check when its 印刷 is pressed, with three looks first.
// The page list, where ページ指定 is chosen, is read by the program (a text
// that is no list refused there), and Qt checks the rest with every page
// chosen (SetUpPageList.h); the list goes to list.
// Qt's check of the output file opens the file to write it: on a pipe it
// waits for a reader, and the program hangs. The file is looked at first
// without opening it (as the job looks at it, CanReplaceFileAt): what the
// job would refuse (a pipe, a device, a link that loops or that another
// user may have put in a shared folder, a folder, a read-only file...) is
// refused there, in Japanese, the dialog staying open; where it leads is
// noted in output. A printer chosen is taken by Qt through the spooler: a
// silent spooler is refused there the same way, and the printer chosen
// goes to chosen. While the printer taken last is gone (gonePrinter) and
// the user has picked nothing since, 印刷 is refused with the reason. Where
// Qt's dialog is not built as expected, its own check stays: false.
bool LookBeforeQtTakesTheSetUp(QPrintDialog& dialog, QString& chosen, std::optional<SetUpOutput>& output,
                               std::optional<SetUpPageList>& list) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  auto* filename = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  if (!buttons || !filename || !printers) return false;
  AskBeforeQtTakesAPrinter(dialog, printers);
  if (!QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields()))) return false;
  QObject::connect(
      buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, &chosen, &output, &list, filename, printers] {
        chosen.clear();
        output.reset();
        if (!gonePrinter.isEmpty()) {
          // Whatever item Qt opened on instead, the user has not chosen it.
          MessageBox((gonePrinter + ChooseAgainText()).toStdString(), "印刷", MB_ICONEXCLAMATION);
          return;
        }
        if (!ReadTheSetUpsPageList(dialog, !filename->isEnabled(), list)) return;
        if (filename->isEnabled()) {
          const QString path = OutputPathOfField(filename->text());
          const FilePlace place(path.toStdString());
          std::string reason, concerned;
          if (!CanReplaceFileAt(place, &reason, &concerned)) {
            // What refuses is named below the reason where it is not the
            // file itself (its folder, a link on the way).
            QString text = QStringLiteral("%1 には書き出せません。\n%2")
                               .arg(QDir::toNativeSeparators(path), QString::fromStdString(reason));
            if (!concerned.empty() && concerned != place.Path())
              text +=
                  QStringLiteral("\n\n%1").arg(QDir::toNativeSeparators(QString::fromStdString(concerned)));
            MessageBox(text.toStdString(), "印刷", MB_ICONEXCLAMATION);
            return;
          }
          output = SetUpOutput{path, place.Resolved()};
        } else {
          const QString printer = printers->currentText();
          if (!SpoolerAnswersFirst(&dialog, QStringLiteral("プリンタ %1 を選べませんでした。").arg(printer)))
            return;
          chosen = printer;
        }
        LetQtTakeTheSetUp(dialog, list.has_value());
      });
  return true;
}

// The status line of a job's end.
QString StatusOfJob(const PrintJobResult& job) {
  switch (job.outcome) {
    case PrintOutcome::Nothing:
      return QString();
    case PrintOutcome::Written:
      return QStringLiteral("報告書を %1 に書き出しました（%2 ページ）。").arg(job.place).arg(job.sheets);
    case PrintOutcome::Sent:
      if (!job.unconfirmed.isEmpty())
        return QStringLiteral("報告書をプリンタ %1 に送りました（%2 ページ）。%3")
            .arg(job.place, QString::number(job.sheets), job.unconfirmed);
      if (!job.waiting.isEmpty())
        return QStringLiteral("報告書（%1 ページ）をプリンタ %2 に送りましたが、印刷を待っています。%3")
            .arg(QString::number(job.sheets), job.place, job.waiting);
      return QStringLiteral("報告書をプリンタ %1 に送りました（%2 ページ）。").arg(job.place).arg(job.sheets);
    case PrintOutcome::Cancelled:
      return job.toPrinter
                 ? QStringLiteral("印刷を中止しました。プリンタ %1 には何も送っていません。").arg(job.place)
                 : QStringLiteral("印刷を中止しました。%1 は書き出していません。").arg(job.place);
    case PrintOutcome::Failed: {
      QString reason = job.reason;
      reason.replace(QLatin1Char('\n'), QString());
      if (!job.file.isEmpty()) reason += QStringLiteral("（%1）").arg(job.file);
      return QStringLiteral("印刷できませんでした。") + reason;
    }
  }
  return QString();
}

}  // namespace

int32_t RunPrinterSetupDialog() {
  // Qt lists the spooler's printers as it opens the set-up.
  if (!SpoolerAnswersFirst(OhoukokushoDlg, QStringLiteral("プリンタの設定を開けませんでした。"))) return 0;
  QPrinter& printer = ReportPrinter();
  // Qt's set-up sets the printer object to the printer it opens on: a
  // set-up cancelled leaves the object as it was before.
  const PrinterObject before(printer);
  QPrintDialog dialog(&printer, OhoukokushoDlg);
  dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
  if (PrinterSetUpBuilt) PrinterSetUpBuilt(dialog);
  QString chosen;
  std::optional<SetUpOutput> output;
  std::optional<SetUpPageList> list;
  gonePrinter.clear();
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  auto* filename = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (printers && filename) {
    const std::optional<TakenOutput> taken =
        lostPrinter.isEmpty() ? lastTaken : TakenOutput{false, lostPrinter};
    if (taken && !taken->file && printers->findText(taken->name) < 0) {
      gonePrinter = WhyThePrinterIsGone(OhoukokushoDlg, taken->name);
      if (!gonePrinter.isEmpty())
        MessageBox((gonePrinter + ChooseAgainText()).toStdString(), "印刷", MB_ICONEXCLAMATION);
    }
    new OpensOnWhatItTook(dialog, *printers, *filename, taken);  // owned by the dialog
  }
  OfferThePageList(dialog, setUpPageList, LookBeforeQtTakesTheSetUp(dialog, chosen, output, list));
  const int result = RunModal(dialog);
  gonePrinter.clear();
  if (result != QDialog::Accepted) {
    before.PutBack(printer);
    return 0;
  }
  lostPrinter.clear();
  setUpPageList = list;
  // Where the file accepted led as it was accepted; found now where the
  // set-up's own check did not run.
  const QString file = printer.outputFileName();
  setUpOutput.reset();
  if (!file.isEmpty())
    setUpOutput =
        output && output->path == file ? *output : SetUpOutput{file, ResolvePath(file.toStdString())};
  if (!chosen.isEmpty() && printer.outputFormat() != QPrinter::NativeFormat) {
    // Qt could not take the printer chosen and turned to writing a file.
    setUpOutput.reset();
    lostPrinter = chosen;
    lastTaken = TakenOutput{false, chosen};
    MessageBox(PrinterRefusalText(chosen, {PrinterCheck::Verdict::Unknown, {}}).toStdString(), "印刷",
               MB_ICONEXCLAMATION);
    return 0;
  }
  lastTaken = printer.outputFormat() == QPrinter::NativeFormat ? TakenOutput{false, printer.printerName()}
                                                               : TakenOutput{true, file};
  return 1;
}

int32_t RunPrintCommand(const std::vector<int32_t>& kinds, QWidget* parent) {
  // Refused before Qt is asked anything: a printer chosen that Qt could not
  // take, a spooler that keeps silent where Qt has yet to make the printer.
  QString refusal;
  if (!lostPrinter.isEmpty()) {
    refusal = PrinterRefusalText(lostPrinter, {PrinterCheck::Verdict::Unknown, {}});
  } else if (reportPrinter && lastTaken && !lastTaken->file && reportPrinter->outputFileName().isEmpty() &&
             ReportSpooler().PrinterOf(*reportPrinter).isEmpty()) {
    // A set-up opened while the spooler was stopped left the printer object
    // on no printer (Qt's own opening): the printer taken last is asked
    // about, and taken again where the spooler knows it.
    const std::optional<PrinterCheck> check = AskAboutPrinter(parent, lastTaken->name);
    if (!check) {
      ShowStatus(QStringLiteral("印刷を中止しました。"));
      return 0;
    }
    if (check->verdict != PrinterCheck::Verdict::Accepts &&
        check->verdict != PrinterCheck::Verdict::NotAccepting)
      refusal = PrinterRefusalText(lastTaken->name, *check);
    else
      reportPrinter->setPrinterName(lastTaken->name);
  } else if (!reportPrinter) {
    const SpoolerReply reply = AskTheSpoolerFirst(parent);
    if (reply == SpoolerReply::Stopped) {
      ShowStatus(QStringLiteral("印刷を中止しました。"));
      return 0;
    }
    if (reply == SpoolerReply::Silent)
      refusal = SilentSpoolerText(QStringLiteral("印刷を始められませんでした。"));
  }
  if (!refusal.isEmpty()) {
    SayPrintingFailed(refusal);
    ShowStatus(QStringLiteral("印刷できませんでした。") + refusal.remove(QLatin1Char('\n')));
    return 0;
  }
  QPrinter& printer = ReportPrinter();
  const QString target = printer.outputFileName();
  const std::optional<SetUpOutput> setUp = std::exchange(setUpOutput, std::nullopt);
  // Where the PDF goes is found once, asked about, and held for the job.
  std::optional<FilePlace> place;
  if (!target.isEmpty()) {
    place.emplace(target.toStdString());
    const QString question = QuestionBeforeWriting(target, *place, setUp);
    if (!question.isEmpty() &&
        MessageBox(question.toStdString(), "印刷", MB_YESNO | MB_ICONQUESTION) != IDYES) {
      ShowStatus(QStringLiteral("印刷を取りやめました。%1 はそのままです。")
                     .arg(WhereItLeads(target, place->Resolved())));
      return 0;
    }
  }
  PrintProgressDialog progress(parent);
  const PrintJobResult job = PrintReport(printer, kinds, &progress, place ? &*place : nullptr,
                                         setUpPageList ? setUpPageList->pages : QPageRanges());
  // The progress is gone before a failure is told.
  progress.Close();
  if (job.outcome == PrintOutcome::Failed) SayPrintingFailed(job.reason, job.file);
  if (job.outcome == PrintOutcome::Written || job.outcome == PrintOutcome::Sent) {
    lastTaken = TakenOutput{!job.toPrinter, job.toPrinter ? job.place : target};
    // The range or list chosen for this job; the next prints every page.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    setUpPageList.reset();
  }
  ShowStatus(StatusOfJob(job));
  return job.outcome == PrintOutcome::Failed ? 0 : job.sheets;
}
