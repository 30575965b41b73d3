// The program's spooler (CUPS through libcups) against a spooler of the
// test's own on this machine's loopback: one that takes the connection and
// never answers nor reads is given up once the wait's limit has passed, and
// not long after, at every exchange of a job (not after libcups' minute); one
// that takes a long document slowly is waited on while it takes it;
// キャンセル ends the exchange at once; a spooler that is not there is told
// as not running, at once.
#include <arpa/inet.h>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QString>
#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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

}  // namespace
