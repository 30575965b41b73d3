// The program's spooler (CUPS through libcups) against a spooler of the
// test's own on this machine's loopback: one that takes the connection and
// never answers nor reads is given up once the wait's limit has passed, and
// not long after, at every exchange of a job (not after libcups' minute); one
// that takes a long document slowly is waited on while it takes it;
// キャンセル ends the exchange at once; a spooler that is not there is told
// as not running, at once; one named localhost that listens on 127.0.0.1
// alone is reached there once ::1 has refused.
#include <arpa/inet.h>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "LoopbackSpooler.h"
#include "SilentSpooler.h"
#include "report/qt/PrintSpooler.h"

namespace {

// A port of the loopback on which nothing listens.
int PortWithNothingOnIt() {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ::bind(s, reinterpret_cast<sockaddr*>(&address), size);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(s);
  return ntohs(address.sin_port);
}

// What a spooler of the test's own answers as CUPS does: a printer that
// takes jobs and is idle, a document queued as job 7, a job completed, and
// any other request with success alone.
void AnswerAsCups(ipp_t* asked, ipp_t* answer) {
  switch (ippGetOperation(asked)) {
    case IPP_OP_GET_PRINTER_ATTRIBUTES:
      ippAddBoolean(answer, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
      ippAddInteger(answer, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
      ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "printer-state-reasons", nullptr, "none");
      break;
    case IPP_OP_PRINT_JOB:
      ippAddInteger(answer, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", 7);
      break;
    case IPP_OP_GET_JOB_ATTRIBUTES:
      ippAddInteger(answer, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", IPP_JSTATE_COMPLETED);
      break;
    default:
      break;
  }
}

class CupsSpoolerTest : public ::testing::Test {
 protected:
  void TearDown() override { cupsSetServer(nullptr); }
  // The program's spooler talks to the loopback's port.
  static void UseSpoolerAt(int port) { cupsSetServer(("127.0.0.1:" + std::to_string(port)).c_str()); }

  // A document larger than the connection's buffers: a spooler that reads
  // nothing stops taking it.
  const std::vector<unsigned char> document = std::vector<unsigned char>(8 << 20, 'x');
};

// Each exchange, with a limit of 300 ms: given up as silent after the limit,
// within a second more.
TEST_F(CupsSpoolerTest, ASpoolerThatNeverAnswersIsGivenUpOnceItsLimitHasPassed) {
  SilentSpooler silent;
  ASSERT_GT(silent.Port(), 0);
  UseSpoolerAt(silent.Port());
  PrintSpooler& cups = CupsSpooler();
  constexpr int Limit = 300;
  const struct {
    const char* what;
    std::function<bool(SpoolerWait&)> exchange;  // whether it came back empty-handed
  } cases[] = {
      {"the printer asked about",
       [&](SpoolerWait& wait) { return !cups.AskPrinter(QStringLiteral("事務所"), wait).reached; }},
      {"a document handed over",
       [&](SpoolerWait& wait) {
         return cups.Submit(QStringLiteral("事務所"), QStringLiteral("報告書"), document, {}, wait).jobId ==
                0;
       }},
      {"the job asked about",
       [&](SpoolerWait& wait) { return !cups.AskJob(QStringLiteral("事務所"), 17, wait).reached; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QElapsedTimer clock;  // started first, so that it never counts less than the wait
    clock.start();
    SpoolerWait wait({}, Limit);
    EXPECT_TRUE(c.exchange(wait));
    EXPECT_TRUE(wait.Silent());
    EXPECT_FALSE(wait.Stopped());
    EXPECT_GE(clock.elapsed(), Limit);
    EXPECT_LT(clock.elapsed(), Limit + 1000);
  }
}

// A spooler that takes a long document slowly but steadily, for several
// times the limit, is answering all along; silent once it has it all, it is
// given up once the limit has passed after that.
TEST_F(CupsSpoolerTest, ALongDocumentTakesAsLongAsTheSpoolerKeepsTakingIt) {
  const std::vector<unsigned char> longDocument(1 << 20, 'x');
  SilentSpooler slow(256 << 10, longDocument.size());
  ASSERT_GT(slow.Port(), 0);
  UseSpoolerAt(slow.Port());
  constexpr int Limit = 300;
  SpoolerWait wait({}, Limit);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(
      CupsSpooler().Submit(QStringLiteral("事務所"), QStringLiteral("報告書"), longDocument, {}, wait).jobId,
      0);
  const qint64 took = slow.TookAll();
  ASSERT_GT(took, 3 * Limit) << "the document went too fast to try";
  EXPECT_TRUE(wait.Silent());
  EXPECT_GE(clock.elapsed(), took) << "given up while the spooler took the document";
  EXPECT_LT(clock.elapsed(), took + Limit + 1000);
}

// The user's キャンセル, 200 ms into an exchange whose limit is a minute, ends
// it at once.
TEST_F(CupsSpoolerTest, CancelEndsAnExchangeWithASilentSpoolerAtOnce) {
  SilentSpooler silent;
  ASSERT_GT(silent.Port(), 0);
  UseSpoolerAt(silent.Port());
  QElapsedTimer clock;
  clock.start();
  SpoolerWait wait([&] { return clock.elapsed() < 200; }, 60000);
  EXPECT_FALSE(CupsSpooler().AskPrinter(QStringLiteral("事務所"), wait).reached);
  EXPECT_TRUE(wait.Stopped());
  EXPECT_LT(clock.elapsed(), 200 + 500);
}

// No spooler at the address: not running, told at once and not as silence.
TEST_F(CupsSpoolerTest, ASpoolerThatIsNotThereIsToldAsNotRunningAtOnce) {
  UseSpoolerAt(PortWithNothingOnIt());
  SpoolerWait wait({}, 60000);
  QElapsedTimer clock;
  clock.start();
  const SpoolerPrinterAttributes answer = CupsSpooler().AskPrinter(QStringLiteral("事務所"), wait);
  EXPECT_FALSE(answer.reached);
  EXPECT_EQ(answer.status, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
  EXPECT_FALSE(wait.Ended());
  EXPECT_LT(clock.elapsed(), 1000);
  const SpoolerSubmission job =
      CupsSpooler().Submit(QStringLiteral("事務所"), QStringLiteral("報告書"), document, {}, wait);
  EXPECT_EQ(job.jobId, 0);
  EXPECT_EQ(job.status, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
  EXPECT_LT(clock.elapsed(), 2000);
}

// A spooler named localhost, as CUPS_SERVER=localhost:port names it, that
// listens on 127.0.0.1 alone: libcups' list of the name's addresses, which
// the set-up's own connection goes through, begins with ::1, where the port
// refuses (a socket bound there that does not listen); the program goes on
// to 127.0.0.1 and each exchange of a job is answered there, at once.
TEST_F(CupsSpoolerTest, ASpoolerNamedLocalhostOnTheIPv4LoopbackAloneAnswersEveryExchange) {
  LoopbackSpooler spooler(AnswerAsCups);
  ASSERT_GT(spooler.Port(), 0);
  const std::string port = std::to_string(spooler.Port());
  http_addrlist_t* addresses = httpAddrGetList("localhost", AF_UNSPEC, port.c_str());
  const bool ipv6First = addresses && httpAddrFamily(&addresses->addr) == AF_INET6;
  httpAddrFreeList(addresses);
  const int refusing = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in6 loopback6{};
  loopback6.sin6_family = AF_INET6;
  loopback6.sin6_addr = in6addr_loopback;
  loopback6.sin6_port = htons(static_cast<uint16_t>(spooler.Port()));
  const bool refuses =
      refusing >= 0 && ::bind(refusing, reinterpret_cast<sockaddr*>(&loopback6), sizeof loopback6) == 0;
  if (!ipv6First || !refuses)
    std::printf(
        "Note: localhost does not stand for ::1 first on this machine; the test shows only that "
        "127.0.0.1 is reached.\n");
  cupsSetServer(("localhost:" + port).c_str());
  PrintSpooler& cups = CupsSpooler();
  const std::vector<unsigned char> pdf(64 << 10, 'x');
  const struct {
    const char* what;
    std::function<bool(SpoolerWait&)> answered;
  } cases[] = {
      {"the printer asked about",
       [&](SpoolerWait& wait) {
         const SpoolerPrinterAttributes printer = cups.AskPrinter(QStringLiteral("事務所"), wait);
         return printer.reached && printer.known && printer.acceptingJobs == "true" &&
                printer.state == "idle";
       }},
      {"a document handed over",
       [&](SpoolerWait& wait) {
         return cups.Submit(QStringLiteral("事務所"), QStringLiteral("報告書"), pdf, {}, wait).jobId == 7;
       }},
      {"the job asked about",
       [&](SpoolerWait& wait) {
         const SpoolerJobAttributes job = cups.AskJob(QStringLiteral("事務所"), 7, wait);
         return job.reached && job.state == "completed";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SpoolerWait wait({}, 60000);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(c.answered(wait));
    EXPECT_FALSE(wait.Ended());
    EXPECT_LT(clock.elapsed(), 1000);
  }
  EXPECT_EQ(spooler.Answered(), 3);
  if (refusing >= 0) ::close(refusing);
}

}  // namespace
