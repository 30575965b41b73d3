// The text and free-line modes through the real plan view: two clicks open
// the text dialog or, with the offset switch on, the offsets dialog; their
// answers become labels and lines; the palettes hold the current text, the
// style, the colour and the switch.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <functional>
#include <string>

#include "GuiFixture.h"
#include "editing/FreeLineInput.h"
#include "editing/TextLabelInput.h"
#include "mainwindow/DesktopServices.h"
#include "mainwindow/PlanScrollBox.h"
#include "model/ElementLists.h"
#include "model/Grid.h"
#include "model/ViewState.h"
#include "platform/MessageBox.h"
#include "presentation/PaletteState.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

std::u16string TextOf(const TextLabelRecord& label) { return std::u16string(label.Text); }

class TextFreeLineTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    FreeLineOffsetSwitch = 0;
    FreeLineKeepOffsets = 0;
    for (double& offset : FreeLineOffsets) offset = 0;
    SetTextPaletteText(u"");
    StartProgram();
    gx = QuilmoraForm->Gamen->HorzScrollPosition() / 48 + 3;
    gy = QuilmoraForm->Gamen->VertScrollPosition() / 48 + 3;
  }
  void TearDown() override {
    SetColourDialogHook(nullptr);
    GuiTest::TearDown();
  }

  void EnterMode(QRadioButton* radio, QWidget* palette) {
    radio->click();
    // Waits until the palette is shown and no full repaint is pending, so the clicks that follow
    // land on a settled plan view rather than one still being redrawn.
    ASSERT_TRUE(ProcessUntil([&] { return palette->isVisible() && !QuilmoraForm->Gamen->FullPaintDue(); }));
  }

  // Releases the left button just beside grid point (i, j).
  void ClickTwo(int i1, int j1, int i2, int j2) {
    // The mode takes its two points from two separate clicks, so one call gives a start and an
    // end; passing the same point twice gives a single-point pair.
    ClickAt(i1, j1);
    ClickAt(i2, j2);
  }

  // The text dialog's action: choose text and press OK.
  static ScriptedModalDialogs::Action Choose(const QString& text) {
    // The text is captured by value, so the action stays valid after Choose returns and runs
    // later, when the modal dialog opens inside a click.
    return [text](QDialog&) {
      DmojiChangeDlg->name->setEditText(text);
      DmojiChangeDlg->OKBtn->click();
    };
  }

  // Grid indices that SetUp derives from the scroll positions at start-up, so the points the tests
  // click move with wherever the view opened.
  int gx = 0, gy = 0;
};

TEST_F(TextFreeLineTest, TextLabelIsAddedRemovedAndTakenBackIntoThePalette) {
  EnterMode(QuilmoraForm->Rshitsumei, DmojiDlg);
  // Dialog actions are queued before the click, because the text dialog opens modally inside the
  // second click and takes the next queued action.
  dialogs.Expect("DmojiChangeDlg", Choose(QStringLiteral("@便所")));
  ClickTwo(gx, gy, gx + 2, gy + 1);
  // Zero pending means the click really opened the dialog and used the scripted action.
  ASSERT_EQ(dialogs.Pending(), 0u);
  ASSERT_EQ(TextLabelCount[0][0], 1);
  const TextLabelRecord& label = TextLabels[0][0][0];
  // The label keeps its two corners in click order, start first.
  EXPECT_EQ((std::array{label.X1, label.Y1, label.X2, label.Y2}), (std::array{gx, gy, gx + 2, gy + 1}));
  EXPECT_EQ(TextOf(label), u"@便所");
  // Adding a label leaves its text in the palette's edit.
  EXPECT_EQ(DmojiDlg->name->text(), QStringLiteral("@便所"));

  // The same two points, in the other order, remove it and give its text back.
  SetTextPaletteText(u"居間");
  EXPECT_EQ(DmojiDlg->name->text(), QStringLiteral("居間"));
  // Same corners as the label, reversed: the label goes away and its text replaces the palette's
  // current text.
  ClickTwo(gx + 2, gy + 1, gx, gy);
  EXPECT_EQ(TextLabelCount[0][0], 0);
  EXPECT_EQ(DmojiDlg->name->text(), QStringLiteral("@便所"));

  // Clicking them again offers that text; one point twice anchors a label.
  QString offered;
  dialogs.Expect("DmojiChangeDlg", [&](QDialog&) {
    offered = DmojiChangeDlg->name->currentText();
    DmojiChangeDlg->OKBtn->click();
  });
  // One point clicked twice gives a label whose two X values are equal.
  ClickTwo(gx + 1, gy + 1, gx + 1, gy + 1);
  EXPECT_EQ(offered, QStringLiteral("@便所"));
  ASSERT_EQ(TextLabelCount[0][0], 1);
  EXPECT_EQ(TextLabels[0][0][0].X1, TextLabels[0][0][0].X2);

  // Cancel adds nothing.
  dialogs.Expect("DmojiChangeDlg", ClickButton("CancelBtn"));
  ClickTwo(gx, gy, gx + 3, gy);
  EXPECT_EQ(TextLabelCount[0][0], 1);
}

TEST_F(TextFreeLineTest, NorthMarksAreRefusedTwiceAndAgainstTheOtherStorey) {
  EnterMode(QuilmoraForm->Rshitsumei, DmojiDlg);
  dialogs.Expect("DmojiChangeDlg", Choose(QStringLiteral("*90")));
  // The first "*90" on storey index 0 is accepted; the second, at another point, brings up the
  // error box and is not added.
  ClickTwo(gx, gy, gx, gy);
  ASSERT_EQ(TextLabelCount[0][0], 1);
  dialogs.Expect("DmojiChangeDlg", Choose(QStringLiteral("*90")));
  boxes.Expect("方位入力エラー", IDOK);
  ClickTwo(gx + 2, gy, gx + 2, gy);
  EXPECT_EQ(TextLabelCount[0][0], 1);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].flags, 16);
  EXPECT_EQ(boxes.Calls()[0].text, NorthMarkTwiceMessage);

  // On storey 2, "*0" differs from storey 1's "*90"; "*90" is accepted.
  QuilmoraForm->R2kai->click();
  // Storeys are counted from zero here, so the second storey is index 1, the second index of
  // TextLabelCount.
  ASSERT_EQ(CurrentStorey, 1);
  dialogs.Expect("DmojiChangeDlg", Choose(QStringLiteral("*0")));
  boxes.Expect("方位入力エラー", IDOK);
  ClickTwo(gx, gy, gx, gy);
  EXPECT_EQ(TextLabelCount[0][1], 0);
  EXPECT_EQ(boxes.Calls().back().text, NorthMarkOtherStoreyMessage);
  dialogs.Expect("DmojiChangeDlg", Choose(QStringLiteral("*90")));
  ClickTwo(gx, gy, gx, gy);
  EXPECT_EQ(TextLabelCount[0][1], 1);
}

TEST_F(TextFreeLineTest, ClearingTheStoreyAsksAndCanBeUndone) {
  EnterMode(QuilmoraForm->Rshitsumei, DmojiDlg);
  for (int k = 0; k < 2; ++k) {
    dialogs.Expect("DmojiChangeDlg", Choose(QStringLiteral("居間")));
    // Two labels, in columns gx and gx + 1, each spanning one row downward.
    ClickTwo(gx + k, gy, gx + k, gy + 1);
  }
  ASSERT_EQ(TextLabelCount[0][0], 2);
  // Answering no to the confirmation leaves both labels; only the yes answer on the second press
  // clears the storey.
  boxes.Expect("全て消去の確認", IDNO);
  DmojiDlg->Ballclear->click();
  EXPECT_EQ(TextLabelCount[0][0], 2);
  EXPECT_EQ(boxes.Calls().back().flags, 68);
  boxes.Expect("全て消去の確認", IDYES);
  DmojiDlg->Ballclear->click();
  EXPECT_EQ(TextLabelCount[0][0], 0);
  // The undo button brings back both cleared labels in one step.
  QuilmoraForm->Bmodoru->click();
  EXPECT_EQ(TextLabelCount[0][0], 2);
}

TEST_F(TextFreeLineTest, TextLengthsStopAtTheirLimits) {
  const QString eighty(80, QChar(u'a'));
  // The dialog's combo keeps at most 40 characters, what the file holds of a label.
  DmojiChangeDlg->name->setEditText(QString());
  DmojiChangeDlg->name->setFocus();
  // Typing 80 characters, one key at a time, into the combo's line edit stops at 40.
  QTest::keyClicks(DmojiChangeDlg->name->lineEdit(), eighty);
  EXPECT_EQ(DmojiChangeDlg->name->currentText().size(), 40);
  // The palette's edit takes 39 typed characters, but shows a longer text whole.
  DmojiDlg->name->clear();
  // Typing 45 characters into the palette's edit stops at 39, and the palette's stored text
  // agrees.
  QTest::keyClicks(DmojiDlg->name, QString(45, QChar(u'x')));
  EXPECT_EQ(DmojiDlg->name->text().size(), 39);
  EXPECT_EQ(TextPaletteTextView().size(), 39u);
  // Setting a 60-character text directly shows 40, more than typing allows, because the cut
  // follows the label's limit.
  SetTextPaletteText(std::u16string(60, u'y'));
  EXPECT_EQ(DmojiDlg->name->text().size(), 40);  // what a label keeps
}

// The dialog keeps 40 UTF-16 units. A character of two (an emoji) that
// would be cut in half at the limit is not taken at all, so the dialog never
// shows half a character, and the label keeps what the dialog showed.
TEST_F(TextFreeLineTest, ACharacterThatTheLimitWouldCutInHalfIsNotTaken) {
  EnterMode(QuilmoraForm->Rshitsumei, DmojiDlg);
  const QString emoji = QString::fromUtf8("😀");
  // Two paths into the edit: a committed input-method string and a plain insert, as a paste does;
  // both must respect the limit.
  const auto commit = [](QLineEdit* edit, const QString& text) {  // as an input method gives it
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(edit, &event);
  };
  const auto paste = [](QLineEdit* edit, const QString& text) { edit->insert(text); };
  // Each case gives the text already present, how the rest is entered, what is entered and what
  // the edit must then show.
  const struct {
    const char* what;
    QString before;  // typed first
    std::function<void(QLineEdit*, const QString&)> enter;
    QString entered;
    QString shown;
  } cases[] = {
      {"39 characters and an emoji", QString(39, u'字'), commit, emoji, QString(39, u'字')},
      {"38 characters and an emoji", QString(38, u'字'), commit, emoji, QString(38, u'字') + emoji},
      {"a paste cut inside a pair", QString(37, u'字'), paste, "ab" + emoji + "cd",
       QString(37, u'字') + "ab"},
  };
  // Each case puts its label on its own row, so row also counts the labels made so far.
  int row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QString shown;
    dialogs.Expect("DmojiChangeDlg", [&](QDialog&) {
      QLineEdit* edit = DmojiChangeDlg->name->lineEdit();
      edit->setFocus();
      DmojiChangeDlg->name->setEditText(c.before);
      // Moves the cursor to the end without selecting, so the entry is appended rather than
      // replacing the text.
      edit->end(false);
      c.enter(edit, c.entered);
      shown = edit->text();
      DmojiChangeDlg->OKBtn->click();
    });
    // Worked cases: 39 + 2 units = 41 > 40, so the emoji is dropped; 38 + 2 = 40 fits exactly; 37
    // + "ab" = 39 leaves one unit, the emoji would straddle the limit, so it and the "cd" after it
    // are dropped.
    ClickTwo(gx, gy + row, gx + 2, gy + row);
    ++row;
    EXPECT_EQ(shown, c.shown);
    ASSERT_EQ(TextLabelCount[0][0], row);
    // The stored label holds exactly what the dialog showed when OK was pressed.
    EXPECT_EQ(TextOf(TextLabels[0][0][row - 1]), c.shown.toStdU16String());
  }
  // No message box is raised by any of these cuts.
  EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(TextFreeLineTest, FreeLineTakesStyleAndScriptedColour) {
  EnterMode(QuilmoraForm->Rjiyu, DsenDlg);
  DsenDlg->Cshurui->setCurrentIndex(1);  // 太線
  // Choosing the combo's index 1 sets the palette's style value to 1 at once.
  EXPECT_EQ(FreeLinePaletteStyle, 1);
  int32_t offered = -1;
  // The hook replaces the colour dialog: it gets the current colour and returns the chosen one, or
  // nullopt to stand for cancel.
  SetColourDialogHook([&](int32_t initial) -> std::optional<int32_t> {
    offered = initial;
    return 0x00336699;
  });
  DsenDlg->Bcolor->click();
  // The palette starts with colour 0, which is what the dialog is offered.
  EXPECT_EQ(offered, 0);
  EXPECT_EQ(FreeLinePaletteColour, 0x00336699);
  // The stored value and the swatch differ in byte order: 0x00336699 is shown as #996633.
  EXPECT_TRUE(DsenDlg->sencolor->styleSheet().contains(QStringLiteral("#996633")));
  // A cancelled colour dialog keeps the colour.
  SetColourDialogHook([](int32_t) -> std::optional<int32_t> { return std::nullopt; });
  DsenDlg->Bcolor->click();
  EXPECT_EQ(FreeLinePaletteColour, 0x00336699);

  ClickTwo(gx, gy, gx + 3, gy);
  ASSERT_EQ(FreeLineCount[0][0], 1);
  EXPECT_EQ(FreeLines[0][0][0].Style, 1);
  EXPECT_EQ(FreeLines[0][0][0].Colour, 0x00336699);
  // With the offset switch off, the line gets zero offsets and no offsets dialog opens.
  EXPECT_EQ(FreeLines[0][0][0].OffsetX1, 0.0);
  // The ends again, in the other order, delete it.
  ClickTwo(gx + 3, gy, gx, gy);
  EXPECT_EQ(FreeLineCount[0][0], 0);
}

TEST_F(TextFreeLineTest, OffsetsDialogStoresTheOffsetsAndAsksBeyondOneMetre) {
  EnterMode(QuilmoraForm->Rjiyu, DsenDlg);
  // Turning the offset switch on makes two clicks open the offsets dialog instead of adding the
  // line at once.
  DsenDlg->Csenoff->click();
  EXPECT_EQ(FreeLineOffsetSwitch, 1);
  const auto enter = [](const char* x1, const char* y1, const char* x2, const char* y2, const char* button) {
    return [=](QDialog&) {
      DsenoffDlg->Cox1->setEditText(QString::fromLatin1(x1));
      DsenoffDlg->Coy1->setEditText(QString::fromLatin1(y1));
      DsenoffDlg->Cox2->setEditText(QString::fromLatin1(x2));
      DsenoffDlg->Coy2->setEditText(QString::fromLatin1(y2));
      // The button is looked up by object name, so one builder serves both OK and Cancel.
      QTest::mouseClick(DsenoffDlg->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    };
  };
  // Cancelled: nothing added.
  dialogs.Expect("DsenoffDlg", enter("0.455", "0", "-0.455", "0", "CancelBtn"));
  ClickTwo(gx, gy, gx + 3, gy);
  EXPECT_EQ(FreeLineCount[0][0], 0);

  dialogs.Expect("DsenoffDlg", enter("0.455", "0.303", "-0.455", "0", "OKBtn"));
  ClickTwo(gx, gy, gx + 3, gy);
  ASSERT_EQ(FreeLineCount[0][0], 1);
  const FreeLineRecord& line = FreeLines[0][0][0];
  EXPECT_DOUBLE_EQ(line.OffsetX1, 0.455);
  // Y is typed growing upward and stored growing downward, so 0.303 typed becomes -0.303.
  EXPECT_DOUBLE_EQ(line.OffsetY1, -0.303);  // stored growing downward
  EXPECT_DOUBLE_EQ(line.OffsetX2, -0.455);
  EXPECT_DOUBLE_EQ(line.OffsetY2, 0.0);

  // 1.5 asks; いいえ adds nothing.
  dialogs.Expect("DsenoffDlg", enter("1.5", "0", "0", "0", "OKBtn"));
  boxes.Expect("オフセット入力問い合わせ", IDNO);
  ClickTwo(gx, gy + 2, gx + 3, gy + 2);
  EXPECT_EQ(FreeLineCount[0][0], 1);
  EXPECT_EQ(boxes.Calls().back().flags, 36);

  // An empty offset (or blanks) is 0, without a word.
  const size_t boxesShown = boxes.Calls().size();
  dialogs.Expect("DsenoffDlg", enter("", " ", "0.303", "  ", "OKBtn"));
  ClickTwo(gx, gy + 4, gx + 3, gy + 4);
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(boxes.Calls().size(), boxesShown);
  ASSERT_EQ(FreeLineCount[0][0], 2);
  const FreeLineRecord& second = FreeLines[0][0][1];
  EXPECT_EQ((std::array{second.OffsetX1, second.OffsetY1, second.OffsetX2, second.OffsetY2}),
            (std::array{0.0, 0.0, 0.303, 0.0}));
}

TEST_F(TextFreeLineTest, OffsetsThatAreNoNumberWithinTheFieldKeepTheDialogOpen) {
  EnterMode(QuilmoraForm->Rjiyu, DsenDlg);
  DsenDlg->Csenoff->click();
  const struct {
    // Member pointers let one loop cover all four combos and the record field each one fills.
    QComboBox* TDsenoffDlg::*combo;
    const char* caption;
    double FreeLineRecord::*offset;
    double stored;  // of 0.303 typed: Y grows downward
  } combos[] = {{&TDsenoffDlg::Cox1, "１点目のＸ座標オフセット", &FreeLineRecord::OffsetX1, 0.303},
                {&TDsenoffDlg::Coy1, "１点目のＹ座標オフセット", &FreeLineRecord::OffsetY1, -0.303},
                {&TDsenoffDlg::Cox2, "２点目のＸ座標オフセット", &FreeLineRecord::OffsetX2, 0.303},
                {&TDsenoffDlg::Coy2, "２点目のＹ座標オフセット", &FreeLineRecord::OffsetY2, -0.303}};
  int row = 0;
  for (const auto& c : combos) {
    SCOPED_TRACE(c.caption);
    const std::string outside = std::string(c.caption) + " は -10000 ～ 10000 m の範囲で入力してください。";
    const std::string notNumber =
        std::string(c.caption) + " は数値で入力してください（-10000 ～ 10000 m、数字と小数点のみ）。";
    // "abc" and "2,5" get the not-a-number message; "10000.001" parses but lies outside ±10000 and
    // gets the range message.
    for (const char* bad : {"abc", "2,5", "10000.001"}) {
      const std::string& message = bad == std::string_view("10000.001") ? outside : notNumber;
      boxes.Expect("自由線　位置の調整", IDOK);
      dialogs.Expect("DsenoffDlg", [&](QDialog& dialog) {
        QComboBox* combo = DsenoffDlg->*c.combo;
        combo->setEditText(QString::fromUtf8(bad));
        DsenoffDlg->OKBtn->click();
        // After a refused value the dialog stays open, so a corrected value can be entered in the
        // same dialog.
        EXPECT_TRUE(dialog.isVisible()) << bad;
        ASSERT_FALSE(boxes.Calls().empty());
        EXPECT_EQ(boxes.Calls().back().text, message);
        // Full-width digits and point are accepted and read as 0.303, as the stored value checks.
        combo->setEditText(QStringLiteral("０．３０３"));
        DsenoffDlg->OKBtn->click();
        EXPECT_FALSE(dialog.isVisible());
      });
      const int count = FreeLineCount[0][0];
      // row % 4 and row / 4 move both ends for each of the twelve rounds, so no pair repeats an
      // earlier line's ends, which could instead delete that line.
      ClickTwo(gx + row % 4, gy + row / 4, gx + row % 4 + 4, gy + row / 4);  // other ends each time
      ++row;
      EXPECT_EQ(dialogs.Pending(), 0u);
      EXPECT_EQ(boxes.Pending(), 0u);
      ASSERT_EQ(FreeLineCount[0][0], count + 1);
      // The new line is appended, so it sits at the index equal to the count before the click.
      EXPECT_DOUBLE_EQ(FreeLines[0][0][count].*c.offset, c.stored);
    }
  }
}

TEST_F(TextFreeLineTest, KeepOffsetsBoxDecidesWhatTheNextDialogShows) {
  EnterMode(QuilmoraForm->Rjiyu, DsenDlg);
  DsenDlg->Csenoff->click();
  struct Seen {
    QString x1, y1, x2, y2;
  };
  // The action records what the dialog shows on opening, sets the keep box to keep, then
  // optionally overwrites the first point's offsets; the Seen objects are captured by reference
  // and outlive each dialog.
  const auto look = [](Seen& seen, bool keep, const char* x1, const char* y1) {
    return [&seen, keep, x1, y1](QDialog&) {
      seen = {DsenoffDlg->Cox1->currentText(), DsenoffDlg->Coy1->currentText(),
              DsenoffDlg->Cox2->currentText(), DsenoffDlg->Coy2->currentText()};
      // Clicks only when the box differs from the wanted state, so the click always leaves it as
      // wanted.
      if (DsenoffDlg->Coffflag->isChecked() != keep) DsenoffDlg->Coffflag->click();
      if (x1) DsenoffDlg->Cox1->setEditText(QString::fromLatin1(x1));
      if (y1) DsenoffDlg->Coy1->setEditText(QString::fromLatin1(y1));
      DsenoffDlg->OKBtn->click();
    };
  };
  Seen first, second, third;
  dialogs.Expect("DsenoffDlg", look(first, true, "0.156", "-0.303"));
  ClickTwo(gx, gy, gx + 1, gy);
  EXPECT_EQ(FreeLineKeepOffsets, 1);
  // With nothing kept yet, the dialog opens with zero, formatted as "  0.000".
  EXPECT_EQ(first.x1, QStringLiteral("  0.000"));
  EXPECT_EQ(first.y1, QStringLiteral("  0.000"));
  dialogs.Expect("DsenoffDlg", look(second, false, nullptr, nullptr));
  ClickTwo(gx, gy + 1, gx + 1, gy + 1);
  // The keep box was on for the first line, so the second dialog reopens with the first line's
  // values as typed.
  EXPECT_EQ(second.x1, QStringLiteral("  0.156"));
  EXPECT_EQ(second.y1, QStringLiteral(" -0.303"));
  // The second line took the kept " -0.303", stored with Y flipped as 0.303.
  EXPECT_EQ(FreeLines[0][0][1].OffsetY1, 0.303);
  dialogs.Expect("DsenoffDlg", look(third, false, nullptr, nullptr));
  ClickTwo(gx, gy + 2, gx + 1, gy + 2);
  // The keep box was turned off in the second dialog, so the third opens with zeros again.
  EXPECT_EQ(third.x1, QStringLiteral("  0.000"));
  EXPECT_EQ(third.y1, QStringLiteral("  0.000"));
  EXPECT_EQ(FreeLineCount[0][0], 3);
}

TEST(ColourValues, ConvertBetweenStoredAndScreenOrder) {
  // The stored value carries red in its low byte; the screen value carries red in the third byte
  // with a full alpha byte, so 0x00336699 and 0xFF996633 are the same colour.
  EXPECT_EQ(RgbOfColourValue(0x00336699), 0xFF996633u);
  EXPECT_EQ(ColourValueOfRgb(0xFF996633u), 0x00336699);
  EXPECT_EQ(RgbOfColourValue(0x000000FF), 0xFFFF0000u);  // red
}

}  // namespace

namespace {

TEST_F(TextFreeLineTest, AnOffsetLineIsDrawnShiftedAlongItsAxis) {
  EnterMode(QuilmoraForm->Rjiyu, DsenDlg);
  DsenDlg->Cshurui->setCurrentIndex(1);  // 太線
  // A red, thick line makes the pixels on its axis exactly red, which the sampling below checks.
  FreeLinePaletteColour = 0x0000FF;      // red
  DsenDlg->Csenoff->click();
  dialogs.Expect("DsenoffDlg", [](QDialog&) {
    DsenoffDlg->Cox1->setEditText(QStringLiteral("0.455"));
    DsenoffDlg->Cox2->setEditText(QStringLiteral("-0.455"));
    DsenoffDlg->OKBtn->click();
  });
  ClickTwo(gx, gy, gx + 4, gy);
  ASSERT_EQ(FreeLineCount[0][0], 1);
  // The line is only on the image after the repaint has run.
  ASSERT_TRUE(ProcessUntil([] { return !QuilmoraForm->Gamen->FullPaintDue(); }));
  TPlanScrollBox* gamen = QuilmoraForm->Gamen;
  const auto red = [&](double metres) {
    // Metres on the plan become image pixels by scaling and subtracting the scroll position; y is
    // taken on the line's own grid row.
    const int x = static_cast<int>(metres * PixelsPerMetre) - gamen->HorzScrollPosition();
    const int y = static_cast<int>(GridAxisY[gy] * PixelsPerMetre) - gamen->VertScrollPosition();
    return QColor(gamen->Image().pixel(x, y)) == QColor(255, 0, 0);
  };
  // With offsets +0.455 at the start and -0.455 at the end, the drawn line runs from from + 0.455
  // to to - 0.455; the samples at 0.2 fall outside it and those at 0.6 fall inside.
  const double from = GridAxisX[gx], to = GridAxisX[gx + 4];
  EXPECT_FALSE(red(from + 0.2));  // before the shifted start
  EXPECT_TRUE(red(from + 0.6));
  EXPECT_TRUE(red(to - 0.6));
  EXPECT_FALSE(red(to - 0.2));  // after the shifted end
}

}  // namespace
