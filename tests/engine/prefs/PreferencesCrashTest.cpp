// A store killed in the middle of its flushes must come back readable, holding exactly one
// committed flush: never a mix of two, never less than what was reported as flushed.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 50;

std::string KeyOf(int i) {
  return "counter_" + std::to_string(i);
}

// Runs in the forked child until it is killed: each flush writes one counter under every key
// and only then reports it through the pipe.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int reportFd) {
  auto prefs = Preferences::OpenFile(file);
  prefs->SetAutoCommitSeconds(0.0);
  for (int counter = prefs->GetInt(KeyOf(0)) + 1;; ++counter) {
    for (int i = 0; i < kKeys; ++i) prefs->SetInt(KeyOf(i), counter);
    prefs->SetString("padding", std::string(static_cast<size_t>(counter % 5000), 'p'));
    if (!prefs->Flush()) _exit(3);
    if (write(reportFd, &counter, sizeof(counter)) != static_cast<ssize_t>(sizeof(counter))) {
      _exit(4);
    }
  }
}

// Reads whole reports until the pipe has no more; returns the last one (or `last` if none).
int DrainReports(int fd, int last) {
  int value = 0;
  ssize_t n = 0;
  while ((n = read(fd, &value, sizeof(value))) == static_cast<ssize_t>(sizeof(value))) last = value;
  return last;
}

class PreferencesCrash : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "seven-prefs-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path dir_;
};

TEST_F(PreferencesCrash, KilledWriterLeavesOneWholeCommittedFlush) {
  const fs::path file = dir_ / "preferences.db";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  int lastReported = 0;

  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(file, fds[1]);
    }
    close(fds[1]);

    // Let it get through a few flushes, then kill it at a random moment.
    const int wanted = lastReported + 3 + static_cast<int>(random() % 20);
    int value = 0;
    while (lastReported < wanted) {
      const ssize_t n = read(fds[0], &value, sizeof(value));
      if (n == static_cast<ssize_t>(sizeof(value))) {
        lastReported = value;
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        break;  // the child died on its own: the status check below reports it
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    lastReported = DrainReports(fds[0], lastReported);
    close(fds[0]);

    auto prefs = Preferences::OpenFile(file);
    const int stored = prefs->GetInt(KeyOf(0), -1);
    EXPECT_GE(stored, lastReported);
    for (int i = 1; i < kKeys; ++i) ASSERT_EQ(prefs->GetInt(KeyOf(i), -1), stored) << KeyOf(i);
    EXPECT_EQ(prefs->GetString("padding").size(), static_cast<size_t>(stored % 5000));
    EXPECT_FALSE(fs::exists(dir_ / "preferences.db.corrupt"));
    lastReported = stored;
  }
}

}  // namespace
}  // namespace engine
