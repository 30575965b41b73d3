// Every print job draws its pages as the first job of a freshly started
// program does. The program keeps one printer for all its jobs, and the
// printer keeps its PDF writer: what a job left on them (the painter's last
// transform, pen or brush) must not reach the next job's pages. The print
// command on the program's printer, after the whole report or other
// families, writes each family into a file equal, object by object, to the
// one a new printer writes; the header's clock is stopped, so only the PDF
// writer's own creation date may differ. The preview alike: an image that has shown
// other families' pages, and the same family's before a print job, shows a
// family's page as an image that has shown nothing.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "GuiFixture.h"
#include "ReportPdf.h"
#include "chain/VariantResults.h"
#include "model/ModelExtents.h"
#include "model/ReportPaging.h"
#include "model/ViewState.h"
#include "report/ReportPage.h"
#include "report/ReportPreview.h"
#include "report/ReportPrinting.h"
#include "report/qt/ReportDialogs.h"
#include "report/qt/ReportPrintService.h"
#include "tests/support/GuiTestOnlyFunctions.h"
#include "tests/support/MaximalModel.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

LocalTime StoppedClock() { return {2025, 4, 1, 9, 30, 15}; }

// The objects of a PDF file by number, each stream inflated; the document
// information and its metadata stream, which carry the writer's creation
// date, are left out.
std::map<int, QByteArray> PdfObjectsOf(const QString& path) {
  std::map<int, QByteArray> objects;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return objects;
  }
  const QByteArray pdf = file.readAll();
  const QByteArray opening = " 0 obj\n", endStream = "\nendstream\n", end = "endobj\n";
  for (qsizetype at = pdf.indexOf(opening); at >= 0; at = pdf.indexOf(opening, at + 1)) {
    qsizetype first = at;
    while (first > 0 && pdf[first - 1] >= '0' && pdf[first - 1] <= '9') --first;
    if (first == at || (first > 0 && pdf[first - 1] != '\n')) continue;
    const int number = pdf.mid(first, at - first).toInt();
    const qsizetype body = at + opening.size();
    QByteArray object;
    const qsizetype stream = pdf.indexOf("\nstream\n", body);
    const qsizetype close = pdf.indexOf(end, body);
    if (stream >= 0 && (close < 0 || stream < close)) {
      const qsizetype data = stream + 8;
      const qsizetype dataEnd = pdf.indexOf(endStream, data);
      if (dataEnd < 0) break;
      QByteArray raw = pdf.mid(data, dataEnd - data);
      const QByteArray head = pdf.mid(body, stream - body);
      if (head.contains("/FlateDecode")) {
        // qUncompress wants the size first; it grows a buffer too small.
        const qsizetype guess = raw.size() * 8;
        QByteArray sized(4, '\0');
        for (int i = 0; i < 4; ++i) sized[i] = static_cast<char>((guess >> (24 - 8 * i)) & 0xff);
        raw = qUncompress(sized + raw);
      }
      object = head + "\nstream\n" + raw;
      at = dataEnd;
    } else {
      object = pdf.mid(body, close - body);
    }
    if (object.contains("/CreationDate") || object.contains("/Type /Metadata")) continue;
    objects[number] = object;
  }
  return objects;
}

// Where two documents' objects first differ: the object and its first line
// that differs; empty when they are equal.
std::string FirstDifference(const std::map<int, QByteArray>& a, const std::map<int, QByteArray>& b) {
  if (a.size() != b.size())
    return "objects " + std::to_string(a.size()) + " against " + std::to_string(b.size());
  for (const auto& [number, object] : a) {
    const auto other = b.find(number);
    if (other == b.end()) return "object " + std::to_string(number) + " missing";
    if (other->second == object) continue;
    const QList<QByteArray> lines = object.split('\n'), otherLines = other->second.split('\n');
    for (qsizetype i = 0; i < std::max(lines.size(), otherLines.size()); ++i) {
      const QByteArray line = i < lines.size() ? lines[i] : "(end)";
      const QByteArray otherLine = i < otherLines.size() ? otherLines[i] : "(end)";
      if (line != otherLine)
        return "object " + std::to_string(number) + " line " + std::to_string(i + 1) + ": \"" +
               line.left(80).toStdString() + "\" against \"" + otherLine.left(80).toStdString() + "\"";
    }
  }
  return {};
}

class PrintJobsAlike : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    SetReportClock(&StoppedClock);
    BuildTypicalHouse();
    CurrentVariant = CurrentState;
    UpdateUsedExtents();
    RecalculateForPaint();
    ASSERT_TRUE(folder.isValid());
    // No progress dialog over the jobs.
    PrintProgressDelay = 1000000;
  }
  void TearDown() override {
    PrintProgressDelay = savedDelay;
    SetReportClock(nullptr);
    GuiTest::TearDown();
  }

  // The objects of the job of the families of kinds on printer, written
  // into a file of its own.
  std::map<int, QByteArray> Job(QPrinter& printer, const std::vector<int32_t>& kinds) {
    const QString path = folder.filePath(QStringLiteral("job%1.pdf").arg(++jobs));
    UseA4PdfFile(printer, path);
    EXPECT_GT(PrintReportJob(printer, kinds), 0) << "job " << jobs;
    return PdfObjectsOf(path);
  }
  // The job that the print command runs on the program's printer.
  std::map<int, QByteArray> CommandJob(const std::vector<int32_t>& kinds) {
    const QString path = folder.filePath(QStringLiteral("job%1.pdf").arg(++jobs));
    ReportPrinter().setOutputFormat(QPrinter::PdfFormat);
    ReportPrinter().setOutputFileName(path);
    EXPECT_GT(RunPrintCommand(kinds, nullptr), 0) << "job " << jobs;
    return PdfObjectsOf(path);
  }
  // The same job on a printer that has printed nothing, as a freshly
  // started program prints it.
  std::map<int, QByteArray> FirstJob(const std::vector<int32_t>& kinds) {
    QPrinter printer(QPrinter::HighResolution);
    UseA4Portrait(printer);
    return Job(printer, kinds);
  }

  QTemporaryDir folder;
  int jobs = 0;
  int32_t savedDelay = PrintProgressDelay;
};

TEST_F(PrintJobsAlike, EveryJobOfTheProgramsPrinterDrawsAsTheFirstJob) {
  const std::vector<int32_t> whole = WholeReportKinds();
  const std::vector<int32_t> sheet = {PageVerification}, wallQuantity = {PageWallQuantity},
                             cover = {PageCover};
  const std::map<int32_t, std::map<int, QByteArray>> first = {
      {0, FirstJob(whole)}, {1, FirstJob(sheet)}, {2, FirstJob(wallQuantity)}, {3, FirstJob(cover)}};
  ASSERT_GT(first.at(0).size(), 10u);
  // The print command's jobs on the program's printer: the whole report
  // twice, then after each of other families.
  struct Step {
    const char* what;
    const std::vector<int32_t>& kinds;
    int32_t reference;
  };
  const Step steps[] = {
      {"whole report", whole, 0},
      {"whole report again", whole, 0},
      {"verification sheet", sheet, 1},
      {"whole report after the sheet", whole, 0},
      {"wall quantity", wallQuantity, 2},
      {"whole report after the wall quantity", whole, 0},
      {"cover after the whole report", cover, 3},
      {"cover again", cover, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    EXPECT_EQ(FirstDifference(CommandJob(step.kinds), first.at(step.reference)), "");
  }
}

TEST_F(PrintJobsAlike, APreviewImageShowsEachFamilyAsAnImageThatShowedNothing) {
  SetPreviewPageSize();
  const double zoom = 119 / PreviewPercentPerZoom;
  const QSize size(static_cast<int>(PreviewPageWidth * zoom), static_cast<int>(PreviewPageHeight * zoom));
  // The image paints as the preview's window does, through its image for
  // the screen.
  const auto shown = [&](TPageImage& image, int32_t kind) {
    PreviewPage[kind] = 1;
    DrawPreviewPageInto(&image, kind);
    return image.grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const int32_t kinds[] = {PageCover,        PagePlan,         PageRigidity,    PageFloorStrengthCheck,
                           PageNValueFrames, PageWallQuantity, PageVerification};
  std::map<int32_t, QImage> first;
  for (const int32_t kind : kinds) {
    TPageImage image(nullptr);
    image.setFixedSize(size);
    first[kind] = shown(image, kind);
    const QImage& page = first[kind];
    int drawn = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) drawn += page.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_GT(drawn, 1000) << "family " << kind;
  }
  // One image, as the dialog keeps one per tab and opening: every family in
  // turn, then again after a print job.
  TPageImage kept(nullptr);
  kept.setFixedSize(size);
  for (int round = 0; round < 2; ++round) {
    for (const int32_t kind : kinds) {
      SCOPED_TRACE("family " + std::to_string(kind) + ", round " + std::to_string(round + 1));
      EXPECT_TRUE(shown(kept, kind) == first.at(kind));
    }
    QPrinter printer(QPrinter::HighResolution);
    UseA4Portrait(printer);
    Job(printer, WholeReportKinds());
  }
}

}  // namespace
