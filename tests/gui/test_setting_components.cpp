// The outline dialog agrees with the setting table: every component a row
// names is a widget of the dialog that shows the row's caption (a group box
// as its title, a check box as its text), and every radio of a choice is a
// radio button showing the choice's caption, once per variant it names; a
// component the dialog lacks is looked for on the other forms (the about
// box's feature switches). Other forms reuse some of these names for
// controls of their own with captions of their own (the main window's
// display boxes and snow radios), which is why the dialog comes first. So a
// name the table misspells, or a caption a page writes otherwise, shows here.
#include <QAbstractButton>
#include <QGroupBox>
#include <QRadioButton>
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "mainwindow/FormCreation.h"
#include "model/SettingTable.h"
#include "outline/OutlineDialog.h"

namespace {

class SettingComponentsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    StartProgram();
  }

  // The widgets of that name in the outline dialog, else on the other forms.
  static std::vector<QWidget*> Named(const char* name) {
    const QString wanted = QString::fromLatin1(name);
    std::vector<QWidget*> found;
    for (QWidget* child : gaiyouDlg->findChildren<QWidget*>(wanted)) found.push_back(child);
    if (!found.empty()) return found;
    for (QWidget* form : AllForms()) {
      if (!form || form == gaiyouDlg) continue;
      for (QWidget* child : form->findChildren<QWidget*>(wanted)) found.push_back(child);
    }
    return found;
  }

  // What a component shows: a group box's title, a button's text.
  static QString Shown(const QWidget* widget) {
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) return box->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return {};
  }
};

TEST_F(SettingComponentsTest, EveryComponentAndRadioOfTheTableShowsItsCaption) {
  int components = 0, radios = 0;
  for (const SettingDescriptor& d : SettingTable()) {
    if (*d.Component != '\0') {
      const std::vector<QWidget*> widgets = Named(d.Component);
      EXPECT_FALSE(widgets.empty()) << d.Name << ": no widget " << d.Component;
      for (const QWidget* widget : widgets)
        EXPECT_EQ(Shown(widget), QString::fromUtf8(d.Caption)) << d.Name << ": " << d.Component;
      ++components;
    }
    for (const SettingChoice& c : d.Choices)
      for (int v = 0; v < SettingElementCount(d); ++v) {
        if (c.Radio[v] == nullptr) continue;
        const std::vector<QWidget*> widgets = Named(c.Radio[v]);
        EXPECT_FALSE(widgets.empty()) << d.Name << ": no radio " << c.Radio[v];
        for (const QWidget* widget : widgets) {
          EXPECT_TRUE(qobject_cast<const QRadioButton*>(widget)) << d.Name << ": " << c.Radio[v];
          EXPECT_EQ(Shown(widget), QString::fromUtf8(c.Caption)) << d.Name << ": " << c.Radio[v];
        }
        ++radios;
      }
  }
  // The check reaches the table: it holds components and radios at all.
  EXPECT_GT(components, 0);
  EXPECT_GT(radios, 0);
}

}  // namespace
