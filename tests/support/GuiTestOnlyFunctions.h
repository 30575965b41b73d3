#pragma once
// Functions of the GUI that only the tests and the benchmarks call, kept in
// the test support (quilmora_gui_test_support) rather than in the program,
// beside the ports that script the modal and file dialogs
// (tests/support/ScriptedDialogs.h). Those that need their files' hidden
// state stay there, saying so at their declarations: AllForms
// (mainwindow/FormCreation.h) and the hooks the tests install in place of a
// desktop service: SetReportClock (report/qt/ReportPrintService.h),
// SetColourDialogHook and SetDesktopOpenHook
// (mainwindow/DesktopServices.h), SetInstanceLockPath
// (platform/qt/InstanceLock.h), SetReportSpooler (report/qt/PrintSpooler.h).
#include <QString>
#include <cstdint>
#include <vector>

class PrintJobWindow;
class QPrinter;
class QWidget;

// PrintReport (report/qt/ReportPrintService.h), for its sheets: those written
// or sent, those before the stop for a stopped job, 0 for a job that failed,
// which says so as the print command does (SayPrintingFailed).
int32_t PrintReportJob(QPrinter& printer, const std::vector<int32_t>& kinds,
                       PrintJobWindow* progress = nullptr);

// The whole report (WholeReportKinds(), the families without pages left
// out) into one PDF file through the printer sink, as a print job of the
// program writes it. Returns the number of sheets.
int32_t PrintReportToPdf(const QString& path);

// The class a form stands for ("TDkabeDlg"): its property formClass where it
// has one, else its Qt class.
QString FormClassName(const QWidget* form);
