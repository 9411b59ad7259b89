/*
 * Checks the process-wide log: which lines reach the default stderr sink, how a replacement sink
 * is installed and handed back, and how LogCapture collects lines while it is alive. The sink and
 * the minimum level are shared static state, so a change made by one test would leak into the next
 * unless it is put back. LogTest does that in its teardown, while the LogCapture tests rely on the
 * capture object restoring the previous sink when its scope ends.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"

namespace engine {
namespace {

// Restores the default sink and level whatever a test did.
class LogTest : public ::testing::Test {
 protected:
  // Runs even when a failed ASSERT has left the test body early, which a reset at the end of each
  // test would not.
  void TearDown() override {
    Log::SetSink({});
    Log::SetMinimumLevel(LogLevel::Debug);
  }
};

TEST_F(LogTest, DefaultSinkWritesPrefixedLinesAtOrAboveTheMinimumLevel) {
  // Warning is the threshold here: the Debug line is dropped and the Warning line itself still
  // passes, so the bound is inclusive.
  Log::SetMinimumLevel(LogLevel::Warning);
  ::testing::internal::CaptureStderr();
  Log::Debug("hidden");
  Log::Warning("low water");
  Log::Error("hull breach");
  const std::string out = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "[warning] low water\n[error] hull breach\n");

  Log::SetMinimumLevel(LogLevel::Debug);
  ::testing::internal::CaptureStderr();
  Log::Debug("shown");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[debug] shown\n");
}

TEST_F(LogTest, SetSinkReturnsThePreviousSinkAndEmptyRestoresTheDefault) {
  std::vector<std::string> first;
  std::vector<std::string> second;
  // The result is empty because the default sink was in place; an empty LogSink stands for the
  // default both as a result and as an argument.
  EXPECT_FALSE(Log::SetSink([&](LogLevel, std::string_view m) { first.emplace_back(m); }));
  LogSink previous = Log::SetSink([&](LogLevel, std::string_view m) { second.emplace_back(m); });
  ASSERT_TRUE(previous);
  Log::Debug("to second");
  // The replaced sink is still callable by its new owner. This call bypasses Log, so the line
  // lands in first and second keeps its single entry.
  previous(LogLevel::Debug, "called directly");
  EXPECT_EQ(second, std::vector<std::string>{"to second"});
  EXPECT_EQ(first, std::vector<std::string>{"called directly"});

  EXPECT_TRUE(Log::SetSink({}));
  ::testing::internal::CaptureStderr();
  Log::Error("back to stderr");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[error] back to stderr\n");
}

TEST_F(LogTest, CustomSinksSeeLinesBelowTheMinimumLevel) {
  Log::SetMinimumLevel(LogLevel::Error);
  EXPECT_FALSE(Log::Writes(LogLevel::Debug)) << "the default sink drops it";
  EXPECT_TRUE(Log::Writes(LogLevel::Error));
  // Constructing the capture installs a sink, so the answer for Debug flips although the minimum
  // level is still Error.
  LogCapture capture;
  EXPECT_TRUE(Log::Writes(LogLevel::Debug)) << "a custom sink sees every line";
  Log::Debug("quiet");
  EXPECT_EQ(capture.Count(LogLevel::Debug), 1);
}

TEST_F(LogTest, SinkMayReplaceItselfOrLogWhileRunning) {
  // The sink owns state that dies with it; replacing it mid-call must not free it under our feet.
  auto calls = std::make_shared<int>(0);
  // A string of 200 characters keeps its text on the heap, so reading big after SetSink would
  // touch freed memory if the running sink had been destroyed by its own replacement.
  Log::SetSink([calls, big = std::string(200, 'x')](LogLevel, std::string_view) {
    ++*calls;
    Log::SetSink({});
    EXPECT_EQ(big.size(), 200u);
  });
  Log::Warning("once");
  EXPECT_EQ(*calls, 1);

  ::testing::internal::CaptureStderr();
  // The nested Log::Error must not enter this sink again, or it would recurse without end. The
  // expected output shows it going to the default stderr sink, once for one ping.
  Log::SetSink(
      [](LogLevel, std::string_view message) { Log::Error(std::string("echo ") += message); });
  Log::Debug("ping");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[error] echo ping\n");
}

TEST(LogCapture, CollectsLinesWithLevelsAndCounts) {
  LogCapture capture;
  Log::Debug("Deb set gold 10");
  Log::Warning("No island data for island number: 6");
  Log::Error("SHIT NULL");
  Log::Error("BAD INITIALIZING");

  // Ends the test on a wrong count, since the indexed reads below would run past the end.
  ASSERT_EQ(capture.Lines().size(), 4u);
  EXPECT_EQ(capture.Lines()[1].level, LogLevel::Warning);
  EXPECT_EQ(capture.Lines()[1].text, "No island data for island number: 6");
  EXPECT_EQ(capture.Count(LogLevel::Debug), 1);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
  EXPECT_TRUE(capture.Contains("island number"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "NULL"));
  EXPECT_FALSE(capture.Contains(LogLevel::Debug, "NULL"));
  EXPECT_FALSE(capture.Contains("kraken"));

  capture.Clear();
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_FALSE(capture.Contains("SHIT"));
}

TEST(LogCapture, NestedCapturesRestoreTheOuterOneThenTheDefault) {
  ::testing::internal::CaptureStderr();
  {
    LogCapture outer;
    Log::Debug("a");
    {
      // While inner lives it takes the lines alone, so "b" never reaches outer. Scopes close in
      // reverse order, handing the sink back to outer and then to the default.
      LogCapture inner;
      Log::Debug("b");
      EXPECT_EQ(inner.Lines().size(), 1u);
    }
    Log::Debug("c");
    ASSERT_EQ(outer.Lines().size(), 2u);
    EXPECT_EQ(outer.Lines()[0].text, "a");
    EXPECT_EQ(outer.Lines()[1].text, "c");
  }
  Log::Warning("after");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warning] after\n");
}

}  // namespace
}  // namespace engine
