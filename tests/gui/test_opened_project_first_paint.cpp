// What the window shows behind the questions that follow a load, File > Open
// and the command line alike: from the first paint on it shows the opened
// project as the outline's OK shows it when nothing is changed in it (its
// method in the method box, its scores with its deterioration factors, its
// variant in the variant panel), whatever project the program held before.
#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "evaluation/DeteriorationFactor.h"
#include "files/ProjectFile.h"
#include "mainwindow/PlanScrollBox.h"
#include "model/ElementLists.h"
#include "model/Grid.h"
#include "model/ProjectSettings.h"
#include "model/SettingChoices.h"
#include "model/ViewState.h"
#include "platform/FileAccess.h"
#include "presentation/ResultsPanel.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestOnlyFunctions.h"

namespace {

const char* const kRecentreCaption = "データ位置の問い合わせ";

// What the window shows of the project: the results panel, the method box
// and the variant panel with the variant radios, captions and colours.
std::string WindowShows() {
  const auto colours = [](const QWidget* w) {
    const QPalette& p = w->palette();
    return " [" + p.color(QPalette::WindowText).name().toStdString() + " " +
           p.color(QPalette::Window).name().toStdString() + "]";
  };
  std::string shown;
  for (const PanelLabelEntry& entry : PanelLabels) {
    const auto* label = QuilmoraForm->findChild<QLabel*>(QString::fromLatin1(entry.Name));
    if (label) shown += std::string(entry.Name) + " " + label->text().toStdString() + colours(label) + "\n";
  }
  for (const QLabel* label : QuilmoraForm->MethodLabels)
    shown += label->objectName().toStdString() + " " + label->text().toStdString() + colours(label) + "\n";
  for (const QLabel* label :
       {QuilmoraForm->StaticText1, QuilmoraForm->StaticText2, QuilmoraForm->StaticText3})
    shown += label->objectName().toStdString() + " " + label->text().toStdString() + "\n";
  shown += "Panel2" + colours(QuilmoraForm->Panel2) + "\n";
  for (const QRadioButton* radio : {QuilmoraForm->Rgenkyou, QuilmoraForm->Rkaishu1, QuilmoraForm->Rkaishu2})
    shown +=
        radio->objectName().toStdString() + (radio->isChecked() ? " checked" : "") + colours(radio) + "\n";
  return shown;
}

// A full paint of the plan, and what the window shows after it.
std::string WindowShowsAfterAPaint() {
  TPlanScrollBox* gamen = QuilmoraForm->Gamen;
  const int paints = gamen->FullPaintCount();
  gamen->Invalidate();
  EXPECT_TRUE(ProcessUntil([&] { return gamen->FullPaintCount() > paints; }));
  return WindowShows();
}

class OpenedProjectTest : public GuiTest {
 protected:
  // A general-method project with a deterioration point (the outer wall:
  // D = 1 - 4/19 = 0.789), saved while showing 改修案１, a heavy building: a
  // square of four braced walls under a light roof in the current state and
  // in the plan, which faces all four with plywood, off the middle of the
  // grid so that the recentring question comes. The model and the settings
  // are left as they were.
  std::string WriteGeneralMethodProjectOnPlanOne() {
    const ProjectSettingsData settings = ProjectSettings;
    ProjectSettings.DiagnosisMethod = DiagnosisGeneral;
    ProjectSettings.DeteriorationAnswer[3] = AnswerFound;  // the outer wall
    ProjectSettings.WeightClass[RetrofitPlan1] = WeightHeavy;
    for (int v : {CurrentState, RetrofitPlan1}) {
      ProjectSettings.TopStorey[v] = 0;
      ProjectSettings.StoreyHeight[v][0] = 2.8;
      const int corners[4][2] = {{20, 20}, {24, 20}, {24, 24}, {20, 24}};
      for (int i = 0; i < 4; ++i) {
        ColumnRecord& c = Columns[v][0][ColumnCount[v][0]++];
        c = ColumnRecord{};
        c.X = corners[i][0], c.Y = corners[i][1], c.Type = 1;
        WallRecord& w = Walls[v][0][WallCount[v][0]++];
        w = WallRecord{};
        w.X1 = corners[i][0], w.Y1 = corners[i][1];
        w.X2 = corners[(i + 1) % 4][0], w.Y2 = corners[(i + 1) % 4][1];
        w.BraceKind = 4, w.Deterioration = 2;
        if (v == RetrofitPlan1 || i % 2 == 0) w.PanelLeft = 3;  // 構造用合板
      }
      RoofFloorRectRecord& roof = RoofFloorRects[v][0][RoofFloorRectCount[v][0]++];
      roof = RoofFloorRectRecord{};
      roof.X1 = 20, roof.Y1 = 20, roof.X2 = 24, roof.Y2 = 24, roof.AreaCode = 3;
    }
    const int32_t shown = CurrentVariant;
    CurrentVariant = RetrofitPlan1;
    const std::vector<unsigned char> bytes = WriteProjectFile();
    CurrentVariant = shown;
    ProjectSettings = settings;
    for (int v : {CurrentState, RetrofitPlan1})
      WallCount[v][0] = ColumnCount[v][0] = RoofFloorRectCount[v][0] = 0;
    const std::string path = folder.filePath(QStringLiteral("一般.tyc")).toStdString();
    EXPECT_TRUE(WriteWholeFile(path, bytes.data(), bytes.size(), nullptr));
    return path;
  }

  // After the load: 改修案１ shown under the general method with the plan's
  // deterioration factor, and the same behind the recentring question and
  // behind the outline dialog.
  void ExpectTheSameBehindTheDialogsAsAfterTheOk() {
    ASSERT_EQ(CurrentVariant, RetrofitPlan1);
    const std::string afterOk = WindowShowsAfterAPaint();
    EXPECT_NE(afterOk.find("Lshindan 一般診断法"), std::string::npos) << afterOk;
    EXPECT_NE(afterOk.find("StaticText1 改修案１"), std::string::npos) << afterOk;
    EXPECT_NEAR(RetrofitDeteriorationFactor, 1 - 4.0 / 19, 1e-12);
    EXPECT_EQ(atQuestion, afterOk);
    EXPECT_EQ(atOutline, afterOk);
  }

  // The answers to the recentring question and the outline dialog, each
  // taking what the window shows behind it after a paint.
  void ExpectQuestionAndOutline() {
    boxes.Expect(kRecentreCaption, IDNO, [&] { atQuestion = WindowShowsAfterAPaint(); });
    dialogs.Expect("gaiyouDlg", [&](QDialog& dialog) {
      atOutline = WindowShowsAfterAPaint();
      ClickButton("OKBtn")(dialog);
    });
  }

  QTemporaryDir folder;
  std::string atQuestion, atOutline;
};

TEST_F(OpenedProjectTest, FileOpenAfterAProjectOfAnotherMethod) {
  StartProgram();
  // The project open before: precise method 1, a wall of the current state.
  Walls[0][0][0] = WallRecord{};
  Walls[0][0][0].X1 = 98, Walls[0][0][0].Y1 = 95, Walls[0][0][0].X2 = 100, Walls[0][0][0].Y2 = 95;
  Walls[0][0][0].PanelLeft = 3;
  WallCount[0][0] = 1;
  const std::string before = WindowShowsAfterAPaint();
  ASSERT_NE(before.find("Lshindan 精密診断法１"), std::string::npos) << before;
  WallCount[0][0] = 0;

  files.Answer(WriteGeneralMethodProjectOnPlanOne());
  ExpectQuestionAndOutline();
  QuilmoraForm->findChild<QAction*>(QStringLiteral("FileOpenItem"))->trigger();
  ExpectTheSameBehindTheDialogsAsAfterTheOk();
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(boxes.Pending(), 0u);
}

TEST_F(OpenedProjectTest, TheCommandLinesProjectBehindTheStartupDialogs) {
  LayOutGridAtModule();  // as the program's start lays it out
  const std::string path = WriteGeneralMethodProjectOnPlanOne();
  ASSERT_TRUE(CreateForms({QStringLiteral("Quilmora2025"), QString::fromStdString(path)}));
  QuilmoraForm->setGeometry(40, 30, 1000, 700);
  std::string atAbout;
  dialogs.Expect("AboutBox", [&](QDialog& dialog) {
    atAbout = WindowShowsAfterAPaint();
    ClickButton("Button1")(dialog);
  });
  ExpectQuestionAndOutline();
  QuilmoraForm->show();
  ASSERT_TRUE(ProcessUntil([] { return StartupDialogsPending == 0; }));
  ExpectTheSameBehindTheDialogsAsAfterTheOk();
  EXPECT_EQ(atAbout, atQuestion);
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(boxes.Pending(), 0u);
}

}  // namespace
