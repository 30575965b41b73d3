#pragma once
// The tests that act as several users of one machine start as a superuser
// and become each user in a child process. Where a run cannot become them
// (an ordinary user's run on a developer's machine) they are skipped; in
// CI, which runs as a superuser and sets QUILMORA_REQUIRE_USER_TESTS, a run
// that cannot fails them, so that they never pass unrun.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

// In a test fixture's SetUp or a test's body.
#define QUILMORA_NEED_SUPERUSER()                                                           \
  do {                                                                                      \
    if (::geteuid() != 0) {                                                                 \
      if (std::getenv("QUILMORA_REQUIRE_USER_TESTS"))                                       \
        GTEST_FAIL() << "these tests act as several users and need a superuser, as CI has"; \
      GTEST_SKIP() << "only a superuser can act as several users";                          \
    }                                                                                       \
  } while (false)
