// The store under the worst a device does to it: the process killed at any moment of a save,
// and several processes saving into one folder at once. Whatever happens, the file on disk is
// one save's complete contents and the next start loads it without putting anything aside.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/store/key_value_store.h"
#include "store/store_test_support.h"

namespace {

using engine::KeyValueStore;
using store_test::TempDir;

// Each save writes a generation and text derived from it, so a file mixing two saves shows.
void write_generation(KeyValueStore& store, int writer, int generation) {
  store.set_int("writer", writer);
  store.set_int("generation", generation);
  store.set_string("pad", std::string(2000 + generation % 97, char('a' + generation % 26)));
}

// Loads the folder as the next start would; fails the test unless it is one whole save.
int check_store(const std::filesystem::path& dir) {
  store_test::LogCapture log;
  KeyValueStore store;
  EXPECT_TRUE(store.open(dir)) << (log.lines.empty() ? "" : log.lines[0]);
  EXPECT_TRUE(log.lines.empty()) << log.lines[0];
  int generation = store.get_int("generation", -1);
  std::string pad = store.get_string("pad");
  EXPECT_EQ(pad, std::string(2000 + generation % 97, char('a' + generation % 26))) << "generation " << generation;
  EXPECT_TRUE(store_test::files_starting_with(dir, "store.json.broken").empty());
  return generation;
}

// Saves generations 1, 2, 3, ... until killed.
[[noreturn]] void save_forever(const std::filesystem::path& dir, int first) {
  engine::set_log_sink([](std::string_view) {});
  KeyValueStore store;
  store.open(dir);
  for (int generation = first;; ++generation) {
    write_generation(store, 0, generation);
    store.save();
  }
}

TEST(StoreCrashConsistency, KilledAtAnyMomentOfASaveTheStoreIsOldOrNew) {
  TempDir dir;
  {
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir.path()));
    write_generation(store, 0, 0);
    ASSERT_TRUE(store.save());
  }
  std::mt19937 random(7);
  std::uniform_int_distribution<int> delay_us(0, 4000);
  int last = 0;
  for (int kill = 0; kill < 300; ++kill) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) save_forever(dir.path(), last + 1);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    int generation = check_store(dir.path());
    ASSERT_GE(generation, last) << "a save went back in time after kill " << kill;
    last = generation;
    if (testing::Test::HasFailure()) break;
  }
  // Temporary files of killed savers are cleared by the next save.
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir.path()));
  ASSERT_TRUE(store.save());
  EXPECT_TRUE(store_test::files_starting_with(dir.path(), "store.json.tmp").empty());
}

TEST(StoreCrashConsistency, ConcurrentSaversTakeTurnsAndAReaderNeverSeesAPartialStore) {
  TempDir dir;
  constexpr int kWriters = 3, kSaves = 60;
  std::vector<pid_t> writers;
  for (int w = 1; w <= kWriters; ++w) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::set_log_sink([](std::string_view) {});
      KeyValueStore store;
      store.open(dir.path());
      bool all_saved = true;
      for (int i = 1; i <= kSaves; ++i) {
        write_generation(store, w, i);
        all_saved = store.save() && all_saved;
      }
      _exit(all_saved ? 0 : 1);
    }
    writers.push_back(child);
  }
  // Reads the raw file while they save: it is missing only before the first save.
  int reads = 0, seen = 0;
  auto all_done = [&] {
    for (pid_t p : writers)
      if (p != 0) return false;
    return true;
  };
  while (!all_done()) {
    std::error_code ec;
    if (std::filesystem::exists(dir.path() / "store.json", ec)) {
      std::string bytes = store_test::read_bytes(dir.path() / "store.json");
      ++reads;
      EXPECT_FALSE(bytes.empty()) << "read " << reads;
      if (!bytes.empty() && bytes.back() == '\n') ++seen;
      else ADD_FAILURE() << "a partial store: " << bytes.substr(0, 80);
    }
    for (pid_t& p : writers) {
      int status = 0;
      if (p != 0 && waitpid(p, &status, WNOHANG) == p) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer's save failed";
        p = 0;
      }
    }
    if (testing::Test::HasFailure()) break;
  }
  for (pid_t p : writers)
    if (p != 0) waitpid(p, nullptr, 0);
  EXPECT_EQ(seen, reads);
  EXPECT_EQ(check_store(dir.path()), kSaves) << "the last complete save wins";
  EXPECT_TRUE(store_test::files_starting_with(dir.path(), "store.json.tmp").empty());
}

}  // namespace
