// The program's spooler: CUPS, through libcups. libcups blocks while it
// waits on the spooler (its default connection a minute for an answer, after
// which it tells a system word such as "Success"; a second for every
// request's "100 Continue"; half a minute to connect again), so each
// exchange runs on a worker thread of its own, on a connection of its own,
// while the calling thread keeps the exchange's SpoolerWait: the progress
// window lives, and once the user stops the job or the spooler has kept
// silent past the limit, the connection is shut and the caller goes on at
// once, the worker ending by itself. The worker owns everything it uses.
#include <cups/cups.h>
#include <linux/sockios.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <QByteArray>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "report/qt/PrintSpooler.h"

namespace {

using Clock = std::chrono::steady_clock;

// The step, in milliseconds, in which libcups waits on the spooler before it
// asks again whether to go on, and in which the caller looks at the worker.
constexpr int kWaitStepMs = 100;
constexpr auto kLookStep = std::chrono::milliseconds(20);

// What an exchange's worker and its caller share.
struct Line {
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;  // the worker's answer is in place (under mutex)
  int socket = -1;    // the connection's socket while it is open (under mutex)
  std::atomic<bool> abandoned = false;
  // When the spooler last answered or took bytes.
  std::atomic<Clock::rep> heard = 0;
  void Hear() { heard = Clock::now().time_since_epoch().count(); }
};

// Where the spooler is and who asks, as the caller's libcups knows it (its
// settings are the thread's own).
struct Address {
  std::string server;
  int port = 0;
  http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;
  std::string user;
};

Address AddressNow() { return {cupsServer(), ippPort(), cupsEncryption(), cupsUser()}; }

// The worker's connection to the spooler; its socket is on the line while it
// is open, so that the caller can shut it.
class Connection {
 public:
  Connection(Line& line, const Address& address) : line_(line) {
    // Every address of the spooler's name in turn, as libcups finds them
    // for every connection of its own (localhost: ::1, then 127.0.0.1; a
    // path: the local socket), each given a step: libcups, handed them all
    // at once, gives up on the rest once the first refuses within the
    // step, which would leave a spooler that listens on 127.0.0.1 alone
    // unreached. An address that takes longer than a step is tried again,
    // round after round, until the exchange is abandoned; a spooler that
    // refuses at every address at once (none running) is not.
    http_addrlist_t* const addresses =
        httpAddrGetList(address.server.c_str(), AF_UNSPEC, std::to_string(address.port).c_str());
    for (bool slow = true; !http_ && slow && !line_.abandoned;) {
      slow = false;
      for (const http_addrlist_t* at = addresses; at && !http_ && !line_.abandoned; at = at->next) {
        http_addrlist_t one = *at;
        one.next = nullptr;
        const Clock::time_point start = Clock::now();
        http_ = httpConnect2(address.server.c_str(), address.port, &one, AF_UNSPEC, address.encryption, 1,
                             kWaitStepMs, nullptr);
        if (!http_ && Clock::now() - start >= std::chrono::milliseconds(kWaitStepMs)) slow = true;
      }
    }
    httpAddrFreeList(addresses);
    if (!http_) return;
    {
      const std::lock_guard<std::mutex> lock(line_.mutex);
      line_.socket = httpGetFd(http_);
    }
    line_.Hear();
    httpSetTimeout(http_, kWaitStepMs / 1000.0, &Connection::StillWaiting, this);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    if (!http_) return;
    {
      const std::lock_guard<std::mutex> lock(line_.mutex);
      line_.socket = -1;
    }
    httpClose(http_);
  }
  // Null where the spooler could not be reached.
  http_t* Get() const { return http_; }
  // The document's bytes the spooler took count as its answer.
  void Took() { line_.Hear(); }

 private:
  // libcups' call while it waits on the spooler: bytes of the request that
  // left the socket's queue since the last call count as the spooler's
  // answer; an abandoned exchange ends.
  static int StillWaiting(http_t* http, void* self) {
    auto* connection = static_cast<Connection*>(self);
    int queued = 0;
    if (::ioctl(httpGetFd(http), SIOCOUTQ, &queued) == 0 && queued != connection->queued_) {
      connection->queued_ = queued;
      connection->line_.Hear();
    }
    return connection->line_.abandoned ? 0 : 1;
  }

  Line& line_;
  http_t* http_ = nullptr;
  int queued_ = -1;
};

// No password is asked for: a worker has no window to ask in, and libcups'
// own question would wait on the terminal.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// Runs work (on the connection, which it finds null where the spooler could
// not be reached) on a worker of its own while the caller keeps wait; its
// answer, or the answer given for an exchange the wait ended.
template <typename Answer>
Answer RunExchange(SpoolerWait& wait, std::function<Answer(Connection&)> work, Answer ended) {
  auto line = std::make_shared<Line>();
  auto answer = std::make_shared<Answer>();
  line->Hear();
  std::thread worker([line, answer, address = AddressNow(), work = std::move(work)] {
    // A write on a connection shut under it fails with EPIPE instead of
    // ending the program.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    cupsSetPasswordCB2(&NoPassword, nullptr);
    cupsSetUser(address.user.c_str());
    Answer result;
    {
      Connection connection(*line, address);
      result = work(connection);
    }
    const std::lock_guard<std::mutex> lock(line->mutex);
    *answer = std::move(result);
    line->done = true;
    line->ended.notify_all();
  });
  Clock::rep heard = line->heard;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(line->mutex);
      if (line->ended.wait_for(lock, kLookStep, [&] { return line->done; })) break;
    }
    if (line->heard != heard) {
      heard = line->heard;
      wait.Heard();
    }
    if (!wait.KeepWaiting()) {
      line->abandoned = true;
      {
        const std::lock_guard<std::mutex> lock(line->mutex);
        if (line->socket >= 0) ::shutdown(line->socket, SHUT_RDWR);
      }
      worker.detach();
      return ended;
    }
  }
  worker.join();
  return *answer;
}

// A queue's name without the instance that may follow it ("name/instance"):
// the spooler knows queues only.
std::string QueueName(const QString& printer) {
  return printer.section(QLatin1Char('/'), 0, 0).toStdString();
}

// The job's name as IPP takes it: at most 255 bytes, cut between characters.
std::string JobName(const QString& title) {
  std::string name = title.toStdString();
  constexpr std::size_t Most = 255;
  if (name.size() <= Most) return name;
  std::size_t end = Most;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  name.resize(end);
  return name;
}

std::string PrinterUri(const std::string& queue) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0, "/printers/%s",
                   queue.c_str());
  return uri;
}

using Response = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// Sends request (which it takes) and reads the answer: null for a failed
// request, whose status libcups keeps (cupsLastError).
Response Ask(Connection& connection, ipp_t* request) {
  if (!connection.Get()) {
    ippDelete(request);
    return Response(nullptr, &ippDelete);
  }
  Response response(cupsDoRequest(connection.Get(), request, "/"), &ippDelete);
  if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) response.reset();
  return response;
}

// The status of a failed request: a spooler not reached where there was no
// connection.
int FailedStatus(const Connection& connection) {
  return connection.Get() ? cupsLastError() : IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

std::string StringOf(ipp_t* response, const char* name) {
  ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
  const char* text = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
  return text ? text : "";
}

// The keywords of a multi-valued attribute, comma-separated ("none" left out).
std::string KeywordsOf(ipp_t* response, const char* name) {
  std::string keywords;
  ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_KEYWORD);
  for (int i = 0; attribute && i < ippGetCount(attribute); ++i) {
    const char* keyword = ippGetString(attribute, i, nullptr);
    if (!keyword || std::string_view(keyword) == "none") continue;
    if (!keywords.empty()) keywords += ",";
    keywords += keyword;
  }
  return keywords;
}

void AskFor(ipp_t* request, std::span<const char* const> wanted) {
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(wanted.size()), nullptr, wanted.data());
}

SpoolerPrinterAttributes AttributesOfPrinter(Connection& connection, const std::string& queue) {
  SpoolerPrinterAttributes answer;
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri(queue).c_str());
  static constexpr std::array<const char*, 4> Wanted = {"printer-is-accepting-jobs", "printer-state",
                                                        "printer-state-message", "printer-state-reasons"};
  AskFor(request, Wanted);
  const Response response = Ask(connection, request);
  if (!response) {
    const int status = FailedStatus(connection);
    if (status == IPP_STATUS_ERROR_NOT_FOUND) {
      answer.known = false;
    } else {
      answer.reached = false;
      answer.status = status;
    }
    return answer;
  }
  if (ipp_attribute_t* accepting =
          ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
    answer.acceptingJobs = ippGetBoolean(accepting, 0) ? "true" : "false";
  if (ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
    answer.state = ippEnumString("printer-state", ippGetInteger(state, 0));
  answer.stateMessage = StringOf(response.get(), "printer-state-message");
  answer.stateReasons = KeywordsOf(response.get(), "printer-state-reasons");
  return answer;
}

// The job's document to print, with everything its request needs.
struct Document {
  std::string queue, name, user;
  std::vector<unsigned char> pdf;
  std::vector<std::pair<std::string, std::string>> options;
};

// One Print-Job request: the spooler makes the job only once it has the
// whole document, so a request cut short leaves no job behind.
SpoolerSubmission PrintJob(Connection& connection, const Document& document) {
  SpoolerSubmission result;
  http_t* http = connection.Get();
  if (!http) {
    result.status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    return result;
  }
  const std::unique_ptr<ipp_t, decltype(&ippDelete)> request(ippNewRequest(IPP_OP_PRINT_JOB), &ippDelete);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
               PrinterUri(document.queue).c_str());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               document.user.c_str());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, document.name.c_str());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
               CUPS_FORMAT_PDF);
  std::vector<cups_option_t> list;
  list.reserve(document.options.size());
  for (const auto& [key, value] : document.options)
    list.push_back({const_cast<char*>(key.c_str()), const_cast<char*>(value.c_str())});
  for (const ipp_tag_t group : {IPP_TAG_OPERATION, IPP_TAG_JOB})
    cupsEncodeOptions2(request.get(), static_cast<int>(list.size()), list.empty() ? nullptr : list.data(),
                       group);
  const std::size_t length = ippLength(request.get()) + document.pdf.size();
  bool sent = cupsSendRequest(http, request.get(), "/", length) == HTTP_STATUS_CONTINUE;
  // In pieces, each taken counting as the spooler's answer.
  constexpr std::size_t Piece = std::size_t{64} << 10;
  for (std::size_t at = 0; sent && at < document.pdf.size(); at += Piece) {
    const std::size_t size = std::min(Piece, document.pdf.size() - at);
    sent = cupsWriteRequestData(http, reinterpret_cast<const char*>(document.pdf.data() + at), size) ==
           HTTP_STATUS_CONTINUE;
    if (sent) connection.Took();
  }
  // A request cut short keeps the status of its failure (the spooler may
  // have answered early, as CUPS does to a request too large).
  const Response response(sent ? cupsGetResponse(http, "/") : nullptr, &ippDelete);
  const ipp_status_t status = cupsLastError();
  if (!sent || !response || status > IPP_STATUS_OK_EVENTS_COMPLETE) {
    result.status = status > IPP_STATUS_OK_EVENTS_COMPLETE ? status : IPP_STATUS_ERROR_INTERNAL;
    return result;
  }
  if (ipp_attribute_t* id = ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER))
    result.jobId = ippGetInteger(id, 0);
  if (result.jobId <= 0) result.status = IPP_STATUS_ERROR_INTERNAL;
  return result;
}

SpoolerJobAttributes AttributesOfJob(Connection& connection, int32_t jobId) {
  SpoolerJobAttributes answer;
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0, "/jobs/%d", jobId);
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  static constexpr std::array<const char*, 2> Wanted = {"job-state", "job-state-reasons"};
  AskFor(request, Wanted);
  const Response response = Ask(connection, request);
  if (!response) {
    answer.reached = false;
    return answer;
  }
  if (ipp_attribute_t* state = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM))
    answer.state = ippEnumString("job-state", ippGetInteger(state, 0));
  answer.stateReasons = KeywordsOf(response.get(), "job-state-reasons");
  return answer;
}

class CupsPrintSpooler final : public PrintSpooler {
 public:
  void AskAnything(SpoolerWait& wait) override {
    RunExchange<bool>(
        wait,
        [](Connection& connection) {
          return Ask(connection, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT)) != nullptr;
        },
        false);
  }

  SpoolerPrinterAttributes AskPrinter(const QString& printer, SpoolerWait& wait) override {
    SpoolerPrinterAttributes silent;
    silent.reached = false;
    return RunExchange<SpoolerPrinterAttributes>(
        wait,
        [queue = QueueName(printer)](Connection& connection) {
          return AttributesOfPrinter(connection, queue);
        },
        silent);
  }

  SpoolerSubmission Submit(const QString& printer, const QString& title, std::span<const unsigned char> pdf,
                           const SpoolerOptions& options, SpoolerWait& wait) override {
    // The worker's own copy: it may outlive the caller's document.
    auto document = std::make_shared<Document>();
    document->queue = QueueName(printer);
    document->name = JobName(title);
    document->user = cupsUser();
    document->pdf.assign(pdf.begin(), pdf.end());
    for (const auto& [key, value] : options)
      document->options.emplace_back(key.toStdString(), value.toStdString());
    return RunExchange<SpoolerSubmission>(
        wait, [document](Connection& connection) { return PrintJob(connection, *document); }, {});
  }

  SpoolerJobAttributes AskJob(const QString& /*printer*/, int32_t jobId, SpoolerWait& wait) override {
    return RunExchange<SpoolerJobAttributes>(
        wait, [jobId](Connection& connection) { return AttributesOfJob(connection, jobId); },
        {false, {}, {}});
  }
};

}  // namespace

PrintSpooler& CupsSpooler() {
  static CupsPrintSpooler cups;
  return cups;
}
