#pragma once
// What the tests that act as other users run in a child process of their
// own: the child made, a user taken on in it, and what it did handed back
// to the test as a message through a pipe.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Runs work in a child process forked from this one and hands back the
// text it returned, read through a pipe until the child ends; nothing
// where no pipe or no child could be made, or where the child did not exit
// with status 0 (work may end it with another; it exits with 1 where it
// could not write the whole text).
inline std::optional<std::string> MessageFromChild(const std::function<std::string()>& work) {
  int ends[2];
  if (::pipe(ends) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    const std::string message = work();
    std::size_t done = 0;
    while (done < message.size()) {
      const ssize_t n = ::write(ends[1], message.data() + done, message.size() - done);
      if (n <= 0) ::_exit(1);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(ends[1]);
  std::string message;
  char buffer[4096];
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
    message.append(buffer, static_cast<std::size_t>(n));
  ::close(ends[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return message;
}

// A user of the machine, and the groups the user is in beside Gid.
struct User {
  uid_t Uid;
  gid_t Gid;
  std::vector<gid_t> Groups;
};

// Whether this process became user, its groups first (a superuser alone
// may); it cannot go back.
inline bool BecomeUser(const User& user) {
  return ::setgroups(user.Groups.size(), user.Groups.data()) == 0 &&
         ::setresgid(user.Gid, user.Gid, user.Gid) == 0 && ::setresuid(user.Uid, user.Uid, user.Uid) == 0;
}

// What a step run as a user gave: whether it was done, and where it was
// not, why and the path that refused.
struct Outcome {
  bool Done = false;
  std::string Reason;
  std::string FailedPath;
};

// What work gives when run in a child process as user; "could not become
// the user" where the child could not, "the child failed" where it told
// nothing.
inline Outcome RunAs(const User& user, const std::function<Outcome()>& work) {
  const std::optional<std::string> message = MessageFromChild([&] {
    const Outcome outcome = BecomeUser(user) ? work() : Outcome{false, "could not become the user", ""};
    std::string told = outcome.Done ? "1" : "0";
    told.append(outcome.Reason).push_back('\0');
    told.append(outcome.FailedPath);
    return told;
  });
  if (!message || message->empty()) return {false, "the child failed", ""};
  const std::size_t zero = message->find('\0');
  return {(*message)[0] == '1', message->substr(1, zero - 1), message->substr(zero + 1)};
}
