#pragma once
// Functions of the GUI that only the tests and the benchmarks call, kept in
// the test support (quilmora_gui_test_support) rather than in the program.
// Two that need their files' hidden state stay there, saying so at their
// declarations: AllForms (mainwindow/FormCreation.h) and PrintReportJob
// (report/qt/ReportPrintService.h).
#include <QString>
#include <cstdint>

class QWidget;

// The whole report (WholeReportKinds(), the families without pages left
// out) into one PDF file through the printer sink, as a print job of the
// program writes it. Returns the number of sheets.
int32_t PrintReportToPdf(const QString& path);

// The class a form stands for ("TDkabeDlg"): its property formClass where it
// has one, else its Qt class.
QString FormClassName(const QWidget* form);
