#pragma once
// A spooler of the test's own on this machine's loopback that answers IPP
// requests over HTTP as CUPS does, each test saying what it answers; and
// the listening socket on the loopback that it and the silent spooler
// start from.
#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A socket listening on 127.0.0.1, at a port the system chose.
struct LoopbackListener {
  int socket = -1;  // -1 where it could not listen
  int port = 0;
};

// Listens on 127.0.0.1 at a port the system chooses; where receiveBuffer
// is not 0, each connection taken is given a receive buffer of that size
// (so that what a connection takes is what the spooler reads).
inline LoopbackListener ListenOnLoopback(int receiveBuffer = 0) {
  LoopbackListener listener;
  listener.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener.socket < 0) return listener;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (receiveBuffer > 0)
    ::setsockopt(listener.socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  if (::bind(listener.socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::listen(listener.socket, 16) != 0 ||
      ::getsockname(listener.socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    ::close(listener.socket);
    listener.socket = -1;
    return listener;
  }
  listener.port = ntohs(address.sin_port);
  return listener;
}

// A spooler on 127.0.0.1 that takes every connection and answers each
// request on it at once, one after another, until it is destroyed. An IPP
// request (a POST) is answered with success and what the test's answering
// adds to the answer (attributes, another status); a request that holds
// no IPP message is answered 400, and any other (a GET of a printer's
// driver) 404 with no file. The body of a request that waits for 100
// Continue is let come. It counts the IPP requests it answered.
class LoopbackSpooler {
 public:
  // What a test's spooler adds to answer, the answer to asked, which holds
  // the success status already.
  using Answering = std::function<void(ipp_t* asked, ipp_t* answer)>;

  explicit LoopbackSpooler(Answering answering) : answering_(std::move(answering)) {
    listener_ = ListenOnLoopback();
    if (listener_.socket >= 0) server_ = std::thread([this] { Run(); });
  }
  LoopbackSpooler(const LoopbackSpooler&) = delete;
  LoopbackSpooler& operator=(const LoopbackSpooler&) = delete;
  ~LoopbackSpooler() {
    stop_ = true;
    if (server_.joinable()) server_.join();
    if (listener_.socket >= 0) ::close(listener_.socket);
  }
  // Its port; 0 where it could not listen.
  int Port() const { return listener_.port; }
  // The address libcups is given for it; empty where it could not listen.
  std::string Server() const { return Port() > 0 ? "127.0.0.1:" + std::to_string(Port()) : std::string(); }
  // How many IPP requests it answered.
  int Answered() const { return answered_; }

 private:
  struct Connection {
    int socket = -1;
    std::string bytes;  // read and not yet answered
    bool continued = false;
  };

  void Run() {
    std::vector<Connection> connections;
    while (!stop_) {
      std::vector<pollfd> waiting{{listener_.socket, POLLIN, 0}};
      for (const Connection& c : connections) waiting.push_back({c.socket, POLLIN, 0});
      if (::poll(waiting.data(), waiting.size(), 20) <= 0) continue;
      for (std::size_t i = 1; i < waiting.size(); ++i) {
        if (waiting[i].revents == 0) continue;
        Connection& c = connections[i - 1];
        char buffer[65536];
        const ssize_t n = ::recv(c.socket, buffer, sizeof buffer, 0);
        if (n <= 0) {
          ::close(c.socket);
          c.socket = -1;
          continue;
        }
        c.bytes.append(buffer, static_cast<std::size_t>(n));
        while (Answer(c)) {
        }
      }
      std::erase_if(connections, [](const Connection& c) { return c.socket < 0; });
      if ((waiting[0].revents & POLLIN) != 0) {
        const int socket = ::accept4(listener_.socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket >= 0) connections.push_back({socket, {}, false});
      }
    }
    for (const Connection& c : connections) ::close(c.socket);
  }

  static void Send(int socket, const std::string& bytes) {
    ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }

  // Answers the first request that c's bytes hold whole, and takes it off
  // them; false while they hold none.
  bool Answer(Connection& c) {
    const std::size_t end = c.bytes.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    std::string head = c.bytes.substr(0, end);
    for (char& ch : head) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::size_t length = head.find("content-length:");
    if (head.rfind("post ", 0) != 0 || length == std::string::npos) {
      c.bytes.erase(0, end + 4);
      Send(c.socket, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
      return true;
    }
    const std::size_t body = std::stoul(head.substr(length + 15));
    if (c.bytes.size() < end + 4 + body) {
      if (!c.continued && head.find("100-continue") != std::string::npos)
        Send(c.socket, "HTTP/1.1 100 Continue\r\n\r\n");
      c.continued = true;
      return false;
    }
    Bytes request{c.bytes.substr(end + 4, body), 0};
    c.bytes.erase(0, end + 4 + body);
    c.continued = false;
    ipp_t* asked = ippNew();
    if (ippReadIO(&request, &Bytes::Read, 1, nullptr, asked) != IPP_STATE_DATA) {
      ippDelete(asked);
      Send(c.socket, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
      return true;
    }
    ipp_t* answer = ippNewResponse(asked);
    ippSetStatusCode(answer, IPP_STATUS_OK);
    answering_(asked, answer);
    Bytes written;
    ippWriteIO(&written, &Bytes::Write, 1, nullptr, answer);
    ippDelete(answer);
    ippDelete(asked);
    // Counted before it is sent: the client may look at the count as soon as it has its answer.
    ++answered_;
    Send(c.socket, "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
                       std::to_string(written.bytes.size()) + "\r\n\r\n" + written.bytes);
    return true;
  }

  // An IPP message read from, or written into, memory.
  struct Bytes {
    std::string bytes;
    std::size_t at = 0;
    static ssize_t Read(void* self, ipp_uchar_t* buffer, size_t size) {
      auto* from = static_cast<Bytes*>(self);
      const std::size_t n = std::min(size, from->bytes.size() - from->at);
      std::copy_n(from->bytes.begin() + static_cast<std::ptrdiff_t>(from->at), n, buffer);
      from->at += n;
      return static_cast<ssize_t>(n);
    }
    static ssize_t Write(void* self, ipp_uchar_t* buffer, size_t size) {
      static_cast<Bytes*>(self)->bytes.append(reinterpret_cast<const char*>(buffer), size);
      return static_cast<ssize_t>(size);
    }
  };

  const Answering answering_;
  LoopbackListener listener_;
  std::atomic<bool> stop_ = false;
  std::atomic<int> answered_ = 0;
  std::thread server_;
};
