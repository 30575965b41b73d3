#pragma once
// Shared set-up of the GUI tests: scripted message boxes, modal dialogs and
// file dialogs that fail the test on anything unexpected, and the
// program-wide window state back at its start values, with what the
// outline's OK derives from them (the program shows no model before that OK).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <functional>

#include "mainwindow/FormCreation.h"
#include "mainwindow/PlanScrollBox.h"
#include "mainwindow/QuilmoraForm.h"
#include "model/ElementTables.h"
#include "model/Grid.h"
#include "model/ProjectSettings.h"
#include "model/ViewState.h"
#include "platform/ScriptedMessageBox.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/ModalDialogs.h"
#include "presentation/OutlineAccept.h"
#include "presentation/WindowState.h"
#include "tests/support/ScriptedDialogs.h"

// Lets events run until done() holds or two seconds pass.
inline bool ProcessUntil(const std::function<bool()>& done, int milliseconds = 2000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(5);
  }
  return true;
}

// Paints the plan anew, then lets what follows the paint run (the buttons
// that follow the unsaved edits).
inline void RepaintPlan() {
  TPlanScrollBox* gamen = QuilmoraForm->Gamen;
  const int paints = gamen->FullPaintCount();
  gamen->Invalidate();
  ASSERT_TRUE(ProcessUntil([&] { return gamen->FullPaintCount() > paints; }));
  QCoreApplication::processEvents();
}

// Clicks the plan 5 px right of and 4 px above the crossing of axes i and j,
// where the input takes that grid point.
inline void ClickAt(int i, int j, Qt::MouseButton button = Qt::LeftButton) {
  TPlanScrollBox* gamen = QuilmoraForm->Gamen;
  const int x = static_cast<int>(GridAxisX[i] * PixelsPerMetre) + 5 - gamen->HorzScrollPosition();
  const int y = static_cast<int>(GridAxisY[j] * PixelsPerMetre) - 4 - gamen->VertScrollPosition();
  QTest::mouseClick(gamen->viewport(), button, {}, QPoint(x, y));
}

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    boxes.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
    dialogs.OnUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
    RestoreProjectSettingsStartValues();
    RestoreElementTableStartValues();
    DeriveFromOutlineAnswers();
    CommandLineFile.clear();
    CommandLineLoadPending = 0;
    StartupDialogsPending = 1;
    StartupDialogsShown = 0;
    OutlineConfirmationPending = 0;
    for (int32_t& docked : PaletteDocked) docked = 0;
  }
  void TearDown() override {
    if (QuilmoraForm) DestroyForms();
  }

  // Creates every form and shows the main window at a known place and size;
  // the start-up dialogs are answered with OK.
  void StartProgram(const QStringList& arguments = {QStringLiteral("Quilmora2025")}) {
    ASSERT_TRUE(CreateForms(arguments));
    QuilmoraForm->setGeometry(40, 30, 1000, 700);
    dialogs.Expect("AboutBox", ClickButton("Button1")).Expect("gaiyouDlg", ClickButton("OKBtn"));
    QuilmoraForm->show();
    ASSERT_TRUE(ProcessUntil([] { return StartupDialogsPending == 0; }));
  }

  ScriptedMessageBox boxes;
  ScopedMessageBoxPort port{&boxes};
  ScriptedModalDialogs dialogs;
  ScriptedFileDialogs files;
};
