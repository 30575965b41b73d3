#pragma once
// The program-wide state of every layer below the GUI at its start values,
// for tests that run one after another in one process (a shuffled run,
// --gtest_repeat, a filter that picks several tests).
//
// The layers keep their data in program-wide variables: the model, the
// analysis and evaluation results, the settings, the view, palette, window,
// preview and print state. KeepProgramStartState() copies each of them as the
// program starts; RestoreProgramStartState() puts every one back and resets
// what lies hidden in the sources (the message box and main window ports,
// the save failure hook, the message queue, the XOR figures on the plan) and
// the C locale. A test then starts from what a process of its own would give
// it, whatever ran before it.
//
// A new program-wide variable (an `extern` in a header of platform/ up to
// report/) goes into ProgramStartState.cpp: the test program_start_state_lists
// fails until it is named there.
#include <functional>
#include <string_view>
#include <vector>

// Takes the copy, before the first test; a later call keeps the first copy
// (a test that puts the program back to its start itself, several times,
// calls it first, whether the test main has taken the copy or not).
void KeepProgramStartState();

// Puts back what KeepProgramStartState() copied (nothing before it was
// called) and resets the hidden state.
void RestoreProgramStartState();

// A program-wide variable of the list, by the name the list gives it.
struct ProgramVariable {
  std::string_view Name;
  const void* Address;
};

// A copy of every variable of the list as it is when the snapshot is made,
// to tell afterwards which of them hold another value (the recalculation
// chain's test compares the program's state around each step so). Plain data
// is compared byte by byte, a variable of another kind by its == (which it
// must have).
class ProgramStateSnapshot {
 public:
  ProgramStateSnapshot();
  ~ProgramStateSnapshot();
  ProgramStateSnapshot(const ProgramStateSnapshot&) = delete;
  ProgramStateSnapshot& operator=(const ProgramStateSnapshot&) = delete;

  // Every variable of the list, in its order.
  std::vector<ProgramVariable> Variables() const;
  // Those whose value differs from the copy, in the list's order.
  std::vector<ProgramVariable> Changed() const;
  // Gives every variable that pick accepts (by its address) the value it had
  // when the snapshot was made, the others keeping theirs: the results of
  // another model put beside the model now in place, for instance.
  void PutBack(const std::function<bool(const void*)>& pick) const;

 private:
  struct Copy;
  std::vector<Copy> copies_;
};
