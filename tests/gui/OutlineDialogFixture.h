#pragma once
// The outline dialog's tests: the program started, the dialog opened with
// 概要 and played by a script, its widgets found by name.
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <functional>

#include "mainwindow/QuilmoraForm.h"
#include "outline/OutlineDialog.h"
#include "tests/gui/GuiFixture.h"
#include "tests/support/ScriptedDialogs.h"

class OutlineDialogTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    StartProgram();
    QuilmoraForm->resize(1000, 700);
  }

  // Opens the dialog with 概要 and plays the user with action.
  void Open(const std::function<void(TgaiyouDlg&)>& action) {
    dialogs.Expect("gaiyouDlg", [action](QDialog& dialog) { action(static_cast<TgaiyouDlg&>(dialog)); });
    QuilmoraForm->Bgaiyou->click();
    EXPECT_EQ(dialogs.Pending(), 0u);
  }
  void OpenAndOk(const std::function<void(TgaiyouDlg&)>& action = nullptr) {
    Open([action](TgaiyouDlg& d) {
      if (action) action(d);
      d.OKBtn->click();
    });
  }

  template <typename Widget = QWidget>
  static Widget* Find(const char* name) {
    auto* w = gaiyouDlg->findChild<Widget*>(QString::fromLatin1(name));
    if (!w) ADD_FAILURE() << "no " << name;
    return w;
  }
  static QRadioButton* Radio(const char* name) { return Find<QRadioButton>(name); }
};
