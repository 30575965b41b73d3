#include "tests/support/GuiTestOnlyFunctions.h"

#include <QPrinter>
#include <QVariant>
#include <QWidget>

#include "report/ReportPrinting.h"
#include "report/qt/ReportPrintService.h"
#include "tests/support/TestOnlyFunctions.h"

int32_t PrintReportJob(QPrinter& printer, const std::vector<int32_t>& kinds, PrintJobWindow* progress) {
  const PrintJobResult result = PrintReport(printer, kinds, progress);
  if (result.outcome != PrintOutcome::Failed) return result.sheets;
  SayPrintingFailed(result.reason, result.file);
  return 0;
}

int32_t PrintReportToPdf(const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  UseA4Portrait(printer);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  return PrintReportJob(printer, WholeReportKinds());
}

QString FormClassName(const QWidget* form) {
  if (!form) return {};
  const QVariant declared = form->property("formClass");
  return declared.isValid() ? declared.toString() : QString::fromLatin1(form->metaObject()->className());
}
