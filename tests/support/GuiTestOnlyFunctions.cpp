#include "tests/support/GuiTestOnlyFunctions.h"

#include <QPrinter>
#include <QVariant>
#include <QWidget>

#include "report/ReportPrinting.h"
#include "report/qt/ReportPrintService.h"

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
