#pragma once
// A spooler of the test's own on this machine's loopback that takes the
// connection and never answers.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <atomic>
#include <cstddef>
#include <string_view>
#include <thread>
#include <vector>

#include "LoopbackSpooler.h"

// A listening socket on the loopback that takes every connection and then
// never answers, until it is destroyed. It reads nothing, or, given a pace,
// that many bytes every tenth of a second (letting the request's body come
// at once, as CUPS does), noting when it has read a whole document of the
// size given.
class SilentSpooler {
 public:
  explicit SilentSpooler(std::size_t pace = 0, std::size_t document = 0) {
    // A small buffer, so that what the connection takes is what it reads.
    const LoopbackListener listener = ListenOnLoopback(pace > 0 ? 64 << 10 : 0);
    listener_ = listener.socket;
    port_ = listener.port;
    if (listener_ < 0) return;
    clock_.start();
    taker_ = std::thread([this, pace, document] {
      constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
      std::vector<char> bytes(pace);
      std::size_t read = 0;
      while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, pace > 0 ? 100 : 20) > 0) {
          const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
          if (connection >= 0) taken_.push_back(connection);
        }
        for (const int connection : taken_) {
          if (pace == 0) break;
          const ssize_t n = ::recv(connection, bytes.data(), bytes.size(), MSG_DONTWAIT);
          if (n <= 0) continue;
          // As CUPS does, it lets the request's body come.
          if (read == 0) ::send(connection, Continue.data(), Continue.size(), MSG_NOSIGNAL);
          read += static_cast<std::size_t>(n);
          if (document > 0 && read >= document && tookAll_ < 0) tookAll_ = clock_.elapsed();
        }
      }
    });
  }
  SilentSpooler(const SilentSpooler&) = delete;
  SilentSpooler& operator=(const SilentSpooler&) = delete;
  ~SilentSpooler() {
    stop_ = true;
    if (taker_.joinable()) taker_.join();
    for (const int connection : taken_) ::close(connection);
    if (listener_ >= 0) ::close(listener_);
  }
  int Port() const { return port_; }
  // Milliseconds from its start until it had read the whole document; -1
  // while it has not.
  qint64 TookAll() const { return tookAll_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  QElapsedTimer clock_;
  std::atomic<bool> stop_ = false;
  std::atomic<qint64> tookAll_ = -1;
  std::vector<int> taken_;
  std::thread taker_;
};
