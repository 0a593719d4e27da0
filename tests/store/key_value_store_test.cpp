/*
 * Checks the key-value store first in memory (typed reads, one value per key, refused floats, the
 * global store), then through its file. The file tests share a fixture with a fresh folder per
 * test and mostly follow one path: put bytes or an obstacle in the folder, open, look at values,
 * log lines and files, save, then reopen with a second store to see what reached the disk. Names
 * of set-aside files carry the time, so tests that check an exact name call set_clock(fixed_time)
 * before open.
 */
#include "engine/store/key_value_store.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "store/store_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using store_test::LogCapture;
using store_test::TempDir;

// 2024-03-05 07:08:09 UTC
std::chrono::system_clock::time_point fixed_time() {
  return std::chrono::system_clock::from_time_t(1709622489);
}
// The stamp is fixed_time written in UTC, 07:08:09 giving 070809, so the name does not depend on
// the machine's time zone. Change the two together.
constexpr const char* kBrokenName = "store.json.broken-20240305-070809";

TEST(KeyValueStore, EachTypeReadsBackAndOtherTypesReadAsFallback) {
  LogCapture log;
  KeyValueStore store;
  store.set_int("i", -7);
  store.set_float("f", 2.5f);
  store.set_string("s", "text");

  EXPECT_EQ(store.get_int("i"), -7);
  EXPECT_FLOAT_EQ(store.get_float("f"), 2.5f);
  EXPECT_EQ(store.get_string("s"), "text");
  EXPECT_EQ(store.value_type("f"), KeyValueStore::ValueType::Float);

  // A key of another type, and a missing key, give the fallback (default or given).
  EXPECT_EQ(store.get_int("s"), 0);
  // No conversion between number types: 2.5 is not cut down to 2, the fallback 9 comes back.
  EXPECT_EQ(store.get_int("f", 9), 9);
  EXPECT_FLOAT_EQ(store.get_float("i", 1.5f), 1.5f);
  EXPECT_EQ(store.get_string("i", "none"), "none");
  EXPECT_EQ(store.get_int("missing"), 0);
  EXPECT_FLOAT_EQ(store.get_float("missing"), 0.0f);
  EXPECT_EQ(store.get_string("missing"), "");
  EXPECT_EQ(store.get_int("missing", 42), 42);
  EXPECT_FALSE(store.has_key("missing"));
  // An empty optional tells a missing key apart from a stored value that equals the fallback.
  EXPECT_FALSE(store.value_type("missing").has_value());

  // Wrong-typed reads are reported, once per key and type.
  store.get_int("s");
  // "s" has now been read as an int twice, yet one line is expected. LogCapture cleared the
  // once-only keys at the start, so a report from an earlier test cannot suppress this one.
  EXPECT_EQ(log.count_containing("\"s\" holds a text, read as an int"), 1u);
}

TEST(KeyValueStore, OneValuePerKeyWhateverItsType) {
  LogCapture log;
  KeyValueStore store;
  store.set_int("k", 5);
  store.set_string("k", "five");
  EXPECT_EQ(store.value_type("k"), KeyValueStore::ValueType::String);
  EXPECT_EQ(store.get_string("k"), "five");
  // The earlier 5 is gone rather than hidden behind the text: setting a key with another type
  // replaces the old value.
  EXPECT_EQ(store.get_int("k", -1), -1);

  store.set_int("other", 1);
  store.delete_key("k");
  // Deleting a key that was never set must do no harm, and "other" must survive both deletions.
  store.delete_key("never there");
  EXPECT_FALSE(store.has_key("k"));
  EXPECT_TRUE(store.has_key("other"));
  store.delete_all();
  EXPECT_FALSE(store.has_key("other"));
}

TEST(KeyValueStore, NonFiniteFloatIsRefusedAndOldValueKept) {
  LogCapture log;
  KeyValueStore store;
  store.set_float("f", 1.0f);
  store.set_float("f", std::numeric_limits<float>::quiet_NaN());
  store.set_float("f", std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(store.get_float("f"), 1.0f);
  // Two refusals on the same key give two lines, so unlike wrong-typed reads these are not limited
  // to one report per key.
  EXPECT_EQ(log.count_containing("non-finite"), 2u);
}

TEST(KeyValueStore, InMemoryStoreSavesNothingAndSucceeds) {
  KeyValueStore store;
  store.set_int("k", 1);
  EXPECT_FALSE(store.is_file_backed());
  // With no folder ever opened there is nothing to write, and that counts as success. A store
  // whose open failed behaves differently: its save returns false.
  EXPECT_TRUE(store.save());
}

TEST(KeyValueStore, GlobalStoreResetsToEmptyInMemory) {
  TempDir dir;
  engine::global_store().open(dir.path());
  engine::global_store().set_int("k", 1);
  // The global store outlives this test while the temporary folder does not, so the reset must
  // drop the folder as well as the values. Otherwise later tests would see "k" and save into a
  // removed folder.
  engine::global_store().reset_in_memory();
  EXPECT_FALSE(engine::global_store().has_key("k"));
  EXPECT_FALSE(engine::global_store().is_file_backed());
}

// GoogleTest builds a new fixture object for each test, so each gets its own empty folder and no
// store.json carries over from one to the next.
class KeyValueStoreFile : public ::testing::Test {
 protected:
  fs::path file() const { return dir_.path() / "store.json"; }
  const fs::path& dir() const { return dir_.path(); }
  TempDir dir_;
};

TEST_F(KeyValueStoreFile, SaveAndReopenKeepsEveryValueAndType) {
  {
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir()));  // no file yet: a fresh start
    store.set_int("min", std::numeric_limits<int32_t>::min());
    store.set_int("max", std::numeric_limits<int32_t>::max());
    store.set_float("tenth", 0.1f);
    // Close to the largest finite float, about 3.4028e38, to show that the range survives the trip
    // through text.
    store.set_float("big", -3.4e38f);
    store.set_float("whole", 3.0f);  // must stay a float, not turn into an int
    store.set_string("cyrillic", "Привет, \"танк\"\n");
    store.set_string("empty", "");
    store.set_string("digits", "00123");  // must stay text
    ASSERT_TRUE(store.save());
  }
  KeyValueStore again;
  ASSERT_TRUE(again.open(dir()));
  EXPECT_EQ(again.get_int("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(again.get_int("max"), std::numeric_limits<int32_t>::max());
  // Compared exactly, not with EXPECT_FLOAT_EQ: the decimal text in the file must bring back the
  // same float, bit for bit.
  EXPECT_EQ(again.get_float("tenth"), 0.1f);
  EXPECT_EQ(again.get_float("big"), -3.4e38f);
  EXPECT_EQ(again.value_type("whole"), KeyValueStore::ValueType::Float);
  EXPECT_EQ(again.get_string("cyrillic"), "Привет, \"танк\"\n");
  EXPECT_EQ(again.value_type("empty"), KeyValueStore::ValueType::String);
  EXPECT_EQ(again.get_string("digits"), "00123");

  // The file is plain JSON with the types apart, and no temporary file is left behind.
  auto json = nlohmann::json::parse(store_test::read_bytes(file()));
  EXPECT_EQ(json["version"], 1);
  EXPECT_EQ(json["ints"]["max"], std::numeric_limits<int32_t>::max());
  EXPECT_EQ(json["strings"]["digits"], "00123");
  // The prefix also matches names such as store.json.tmp and store.json.broken-..., so a count of
  // one means the store file stands alone.
  EXPECT_EQ(store_test::files_starting_with(dir(), "store.json").size(), 1u);
}

// Someone else's file linked in under the temporary name must survive a save untouched.
TEST_F(KeyValueStoreFile, LinkAtTheTemporaryNameIsNeverFollowed) {
  store_test::write_bytes(dir() / "victim", "precious");
  // Opening the temporary name for writing in the plain way would follow this link and overwrite
  // "victim".
  fs::create_symlink(dir() / "victim", dir() / "store.json.tmp");
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir()));
  store.set_int("MONEY", 1);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(store_test::read_bytes(dir() / "victim"), "precious");
  // symlink_status looks at the entry itself. If the link had been renamed into place,
  // is_regular_file on the plain path would follow it and still say yes.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
}

TEST_F(KeyValueStoreFile, OpenReplacesWhatWasInMemoryAndDeletionsPersist) {
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir()));
  store.set_int("kept", 1);
  store.set_int("dropped", 2);
  ASSERT_TRUE(store.save());
  store.delete_key("dropped");
  store.set_int("unsaved", 3);
  ASSERT_TRUE(store.save());
  // Set after the last save, so it exists in memory alone and must vanish when the same object
  // opens the folder again.
  store.set_int("never saved", 4);

  ASSERT_TRUE(store.open(dir()));
  EXPECT_TRUE(store.has_key("kept"));
  EXPECT_FALSE(store.has_key("dropped"));
  EXPECT_TRUE(store.has_key("unsaved"));
  EXPECT_FALSE(store.has_key("never saved"));
}

TEST_F(KeyValueStoreFile, OpenCreatesNestedFolders) {
  // Neither "a" nor "b" exists yet, so more than one level has to be created.
  fs::path nested = dir() / "a" / "b";
  KeyValueStore store;
  ASSERT_TRUE(store.open(nested));
  store.set_int("k", 1);
  ASSERT_TRUE(store.save());
  EXPECT_TRUE(fs::is_regular_file(nested / "store.json"));
}

// A crash between writing the temporary file and renaming it leaves the temporary behind; it
// must neither be loaded nor get in the way of the next save.
TEST_F(KeyValueStoreFile, LeftoverTemporaryFileIsIgnoredAndReplaced) {
  // Cut off in mid-object and holding 99 where the real file holds 5, so loading it by mistake
  // would show as a wrong value or a log line.
  store_test::write_bytes(dir() / "store.json.tmp", "{\"ints\": {\"MONEY\": 99");
  store_test::write_bytes(file(), R"({"version":1,"ints":{"MONEY":5}})");
  LogCapture log;
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir()));
  EXPECT_EQ(store.get_int("MONEY"), 5);
  store.set_int("MONEY", 6);
  ASSERT_TRUE(store.save());
  EXPECT_FALSE(fs::exists(dir() / "store.json.tmp"));
  KeyValueStore again;
  ASSERT_TRUE(again.open(dir()));
  EXPECT_EQ(again.get_int("MONEY"), 6);
  // Covers both opens and the save: a leftover temporary file is an ordinary event and is not
  // reported.
  EXPECT_TRUE(log.lines.empty());
}

// Bytes too large or too odd for a fixture file.
std::string deeply_nested() { return "{\"ints\":" + std::string(70000, '[') + std::string(70000, ']') + "}"; }

// One row of the table below. The source of store.json is chosen in order: fixture, then make,
// then fifo, and a folder when none is set. The defaults let most rows stop after the first three
// values.
struct BrokenCase {
  const char* name;
  const char* fixture;  // copied to store.json; nullptr: `make` gives the bytes, or else...
  const char* said;     // part of the log line
  std::string (*make)() = nullptr;
  bool fifo = false;    // ...a FIFO stands in its place, or else a folder
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the struct as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds GetParam without bringing in a second testing::Test base, so the folder
// helpers of KeyValueStoreFile stay usable.
class KeyValueStoreBrokenFile : public KeyValueStoreFile,
                                public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(KeyValueStoreBrokenFile, IsMovedAsideWithItsBytesAndTheStoreStartsEmpty) {
  const BrokenCase& c = GetParam();
  std::string original;
  bool has_bytes = c.fixture || c.make;
  if (has_bytes) {
    original = c.fixture ? store_test::fixture(c.fixture) : c.make();
    // read_bytes gives an empty string for a file it cannot open, so a missing fixture would
    // otherwise quietly test the empty-file case instead.
    ASSERT_FALSE(original.empty()) << c.fixture;
    store_test::write_bytes(file(), original);
  } else if (c.fifo) {
    ASSERT_EQ(mkfifo(file().c_str(), 0600), 0);  // reading one would wait for a writer forever
  } else {
    fs::create_directory(file());  // a folder where the file should be cannot be read
  }

  LogCapture log;
  KeyValueStore store;
  // Must come before open, because the backup is named while the file is being loaded.
  store.set_clock(fixed_time);
  store.set_int("left from before", 1);
  // False reports that something was put aside, not that the store is unusable: the save further
  // down succeeds.
  EXPECT_FALSE(store.open(dir()));

  EXPECT_FALSE(store.has_key("left from before"));
  EXPECT_FALSE(store.has_key("MONEY"));
  // The bad entry is moved, not copied, so the path is free for the next save. This holds for the
  // FIFO and the folder too.
  EXPECT_FALSE(fs::exists(file()));
  fs::path backup = dir() / kBrokenName;
  ASSERT_TRUE(fs::exists(backup));
  if (has_bytes) {
    EXPECT_EQ(store_test::read_bytes(backup), original);
  }

  // One line must carry everything: the file, where it went and why.
  ASSERT_EQ(log.lines.size(), 1u);
  const std::string& line = log.lines[0];
  EXPECT_NE(line.find(file().string()), std::string::npos) << line;
  EXPECT_NE(line.find(backup.string()), std::string::npos) << line;
  EXPECT_NE(line.find(c.said), std::string::npos) << line;

  // The game carries on with defaults and can save a new store; the backup stays.
  store.set_int("MONEY", 10);
  ASSERT_TRUE(store.save());
  KeyValueStore again;
  // True here shows that the backup beside the new file does not disturb later starts.
  ASSERT_TRUE(again.open(dir()));
  EXPECT_EQ(again.get_int("MONEY"), 10);
  EXPECT_TRUE(fs::exists(backup));
}

// Values follow the field order of BrokenCase, so the Fifo row passes nullptr for make just to
// reach the last flag. Unreadable sets no source at all and therefore gets a folder. The lambda
// turns name into part of the test's name, so names must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStoreBrokenFile,
    ::testing::Values(BrokenCase{"Garbage", "garbage.json", "not valid JSON"},
                      BrokenCase{"Truncated", "truncated.json", "line 5"},
                      BrokenCase{"RootNotObject", "root_array.json", "top level is not"},
                      BrokenCase{"SectionNotObject", "ints_not_object.json", "\"ints\" is array"},
                      BrokenCase{"NewerVersion", "newer_version.json", "unsupported \"version\""},
                      BrokenCase{"Unreadable", nullptr, "cannot be read"},
                      BrokenCase{"Fifo", nullptr, "not a regular file", nullptr, true},
                      BrokenCase{"NumberBeyondDouble", "beyond_double.json", "number overflow"},
                      BrokenCase{"BareHugeNumber", "bare_huge_number.json", "number overflow"},
                      BrokenCase{"DeepNesting", nullptr, "nest deeper than", deeply_nested}),
    [](const auto& info) { return std::string(info.param.name); });

// Kept out of the table because that test insists on non-empty bytes. The clock is not fixed here,
// so the backup is looked up by prefix.
TEST_F(KeyValueStoreFile, EmptyFileIsMovedAside) {
  store_test::write_bytes(file(), "");
  LogCapture log;
  KeyValueStore store;
  EXPECT_FALSE(store.open(dir()));
  EXPECT_EQ(store_test::files_starting_with(dir(), "store.json.broken-").size(), 1u);
  EXPECT_EQ(log.count_containing("the file is empty"), 1u);
}

TEST_F(KeyValueStoreFile, BackupNeverOverwritesAnEarlierOne) {
  store_test::write_bytes(dir() / kBrokenName, "earlier");
  // With the plain name and "-1" both taken, the new backup has to count on to "-2".
  store_test::write_bytes(dir() / (std::string(kBrokenName) + "-1"), "earlier too");
  store_test::write_bytes(file(), "{broken");
  LogCapture log;
  KeyValueStore store;
  store.set_clock(fixed_time);
  store.open(dir());
  EXPECT_EQ(store_test::read_bytes(dir() / kBrokenName), "earlier");
  EXPECT_EQ(store_test::read_bytes(dir() / (std::string(kBrokenName) + "-1")), "earlier too");
  EXPECT_EQ(store_test::read_bytes(dir() / (std::string(kBrokenName) + "-2")), "{broken");
}

// Bad entries in a sound file: the good ones load, each bad one is named, and the original is
// copied aside before any save can replace it.
TEST_F(KeyValueStoreFile, BadEntriesAreSkippedAndTheOriginalIsCopiedAside) {
  std::string original = store_test::fixture("bad_entries.json");
  store_test::write_bytes(file(), original);
  LogCapture log;
  KeyValueStore store;
  store.set_clock(fixed_time);
  // False although the good values are loaded: the result says whether the file was fully sound.
  EXPECT_FALSE(store.open(dir()));

  EXPECT_EQ(store.get_int("MONEY"), 1500);
  EXPECT_EQ(store.get_int("PROGRESSLEVEL"), 4);
  EXPECT_FLOAT_EQ(store.get_float("volume"), 0.5f);
  EXPECT_EQ(store.get_string("SCORE"), "12345");
  for (const char* skipped : {"KILL_ENEMY", "GameStart", "huge", "LastChestOpen"})
    EXPECT_FALSE(store.has_key(skipped)) << skipped;
  // MONEY stands under both ints and strings. The int 1500 is kept and the text entry is reported
  // as a bad one.
  EXPECT_EQ(store.value_type("MONEY"), KeyValueStore::ValueType::Int);  // first one wins

  for (const char* said : {"ints.\"KILL_ENEMY\"", "ints.\"GameStart\"", "floats.\"huge\"",
                           "strings.\"LastChestOpen\"", "strings.\"MONEY\"", "\"extra\""})
    EXPECT_EQ(log.count_containing(said), 1u) << said;
  // Both sides are counts, so equality means no line leaves out the file's path.
  EXPECT_EQ(log.count_containing(file().string()), log.lines.size());

  EXPECT_EQ(store_test::read_bytes(dir() / kBrokenName), original);
  EXPECT_EQ(store_test::read_bytes(file()), original);  // untouched until the next save
  ASSERT_TRUE(store.save());
  // The save has now replaced store.json, which leaves the copy as the one place where the skipped
  // entries survive.
  EXPECT_EQ(store_test::read_bytes(dir() / kBrokenName), original);
}

TEST_F(KeyValueStoreFile, FolderThatCannotBeMadeFailsWithoutCrashing) {
  store_test::write_bytes(dir() / "plain_file", "x");
  // A path below a plain file cannot be created even by root, whereas a folder with permissions
  // removed would not stop root.
  fs::path impossible = dir() / "plain_file" / "store_folder";
  LogCapture log;
  KeyValueStore store;
  EXPECT_FALSE(store.open(impossible));
  EXPECT_EQ(log.count_containing(impossible.string()), 1u);
  store.set_int("MONEY", 3);
  // The store must not pass for an in-memory one after a failed open, or the player's progress
  // would be lost without a word.
  EXPECT_FALSE(store.save());
  EXPECT_EQ(store.get_int("MONEY"), 3);  // the run goes on in memory
  EXPECT_EQ(log.count_containing("cannot save"), 1u);
}

TEST_F(KeyValueStoreFile, FailedSaveKeepsThePreviousFile) {
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir()));
  store.set_int("MONEY", 1);
  ASSERT_TRUE(store.save());
  std::string before = store_test::read_bytes(file());

  // A file size limit makes the write fail even for root, as a full disk would.
  struct rlimit before_limit {};
  getrlimit(RLIMIT_FSIZE, &before_limit);
  // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
  // the write fails with an error the store can handle.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit tiny = before_limit;
  // Eight bytes is less than any store with a value needs. Only the soft limit is lowered, so it
  // can be raised again without privileges.
  tiny.rlim_cur = 8;
  setrlimit(RLIMIT_FSIZE, &tiny);
  LogCapture log;
  store.set_int("MONEY", 2);
  // The result is held back and checked after the limit is lifted, since the limit covers the
  // whole process and would also hit test output written to a file.
  bool saved = store.save();
  setrlimit(RLIMIT_FSIZE, &before_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(store_test::files_starting_with(dir(), "store.json.tmp").empty()) << "the partial file is removed";
  EXPECT_EQ(log.count_containing("cannot save " + file().string()), 1u);
  EXPECT_EQ(store_test::read_bytes(file()), before);
  // Disk and memory now differ on purpose: the file keeps 1, the running store keeps 2 and can try
  // again.
  EXPECT_EQ(store.get_int("MONEY"), 2);
}

TEST_F(KeyValueStoreFile, SaveRecreatesAFolderRemovedMeanwhile) {
  fs::path sub = dir() / "data";
  KeyValueStore store;
  ASSERT_TRUE(store.open(sub));
  // The folder existed when open returned, so save cannot rely on that and has to create it again.
  fs::remove_all(sub);
  store.set_int("MONEY", 8);
  ASSERT_TRUE(store.save());
  KeyValueStore again;
  ASSERT_TRUE(again.open(sub));
  EXPECT_EQ(again.get_int("MONEY"), 8);
}

}  // namespace
