#pragma once
// Functions of the GUI that only the tests and the benchmarks call, kept in
// the test support (quilmora_gui_test_support) rather than in the program.
// Those that need their files' hidden state stay there, saying so at their
// declarations: AllForms (mainwindow/FormCreation.h), PrintReportJob
// (report/qt/ReportPrintService.h) and the hooks the tests install in place
// of a desktop service: SetReportClock (report/qt/ReportPrintService.h),
// SetColourDialogHook and SetDesktopOpenHook
// (mainwindow/DesktopServices.h), SetInstanceLockPath
// (platform/qt/InstanceLock.h), SetReportSpooler (report/qt/PrintSpooler.h).
// The scripted ports that answer the modal and file dialogs
// (ScriptedModalDialogs, platform/qt/ModalDialogs.h; ScriptedFileDialogs,
// platform/qt/FileDialogs.h) stand beside the ports they stand in for.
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
