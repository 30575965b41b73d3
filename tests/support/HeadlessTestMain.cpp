// The main of the headless test programs (core, drawing, report tests):
// GoogleTest's, with a listener that puts the program-wide state back to its
// start values before each test (tests/support/ProgramStartState.h). CTest
// runs every test in a process of its own; the listener gives a test the same
// start when several run in one process, in any order (--gtest_shuffle),
// repeated or filtered. The state goes back before the test's fixture is
// made, so a fixture's SetUp builds on the start values; state set up for a
// whole suite (SetUpTestSuite) would not survive and belongs in SetUp.
#include <gtest/gtest.h>

#include "tests/support/ProgramStartState.h"

namespace {

class RestoreStartStateBeforeEachTest : public ::testing::EmptyTestEventListener {
  // Called once the filter has chosen the tests. A lone test, run once (as
  // CTest runs every test), starts from the start values anyway; it is spared
  // the copy, whose first touch of the tens of megabytes of result arrays
  // costs more than most tests.
  void OnTestProgramStart(const ::testing::UnitTest& unit) override {
    if (unit.test_to_run_count() > 1 || GTEST_FLAG_GET(repeat) != 1) KeepProgramStartState();
  }
  void OnTestStart(const ::testing::TestInfo& /*test*/) override { RestoreProgramStartState(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // GoogleTest owns and deletes the listener.
  ::testing::UnitTest::GetInstance()->listeners().Append(new RestoreStartStateBeforeEachTest);
  return RUN_ALL_TESTS();
}
