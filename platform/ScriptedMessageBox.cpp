/*
 * Answers message boxes from a queue of expected boxes. Show takes the front entry when its
 * caption matches or it names none, records the call, runs the entry's callback and returns its
 * answer. Any other box is recorded as unexpected, counted, reported and given
 * DefaultMessageBoxAnswer. ScopedMessageBoxPort installs a port for one scope and then restores
 * the previous one.
 */
#include "platform/ScriptedMessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

ScriptedMessageBox::ScriptedMessageBox()
    : OnUnexpected([](const std::string& message) {
        std::fprintf(stderr, "%s\n", message.c_str());
        std::fflush(stderr);
        std::abort();
      }) {}

ScriptedMessageBox& ScriptedMessageBox::Expect(int answer) {
  script_.push_back({std::nullopt, answer, nullptr});
  return *this;
}

ScriptedMessageBox& ScriptedMessageBox::Expect(std::string_view captionMustEqual, int answer) {
  script_.push_back({std::string(captionMustEqual), answer, nullptr});
  return *this;
}

ScriptedMessageBox& ScriptedMessageBox::Expect(std::string_view captionMustEqual, int answer,
                                               std::function<void()> whileShown) {
  script_.push_back({std::string(captionMustEqual), answer, std::move(whileShown)});
  return *this;
}

int ScriptedMessageBox::Show(std::string_view text, std::string_view caption, int flags) {
  Call call{std::string(text), std::string(caption), flags, false};

  std::string problem;
  if (script_.empty()) {
    problem = "no more boxes expected";
  } else if (script_.front().caption && *script_.front().caption != caption) {
    problem = "expected caption \"" + *script_.front().caption + "\"";
  }

  if (problem.empty()) {
    // The entry is moved out, and popped, before whileShown runs. A box that the callback shows
    // therefore meets the next entry, and the outer call is recorded before it.
    const Expected expected = std::move(script_.front());
    script_.pop_front();
    calls_.push_back(std::move(call));
    if (expected.whileShown) expected.whileShown();
    return expected.answer;
  }

  // A mismatched entry stays queued, so Pending still counts it.
  call.unexpected = true;
  calls_.push_back(std::move(call));
  ++failures_;
  if (OnUnexpected) {
    OnUnexpected("Unexpected message box (" + problem + "): caption \"" + std::string(caption) +
                 "\", flags " + std::to_string(flags) + ", text \"" + std::string(text) + "\"");
  }
  return DefaultMessageBoxAnswer(flags);
}

ScopedMessageBoxPort::ScopedMessageBoxPort(MessageBoxPort* port) : previous_(GetMessageBoxPort()) {
  SetMessageBoxPort(port);
}

ScopedMessageBoxPort::~ScopedMessageBoxPort() { SetMessageBoxPort(previous_); }
