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

// Takes the copy; call once, before the first test.
void KeepProgramStartState();

// Puts back what KeepProgramStartState() copied (nothing before it was
// called) and resets the hidden state.
void RestoreProgramStartState();
