/*
 * Checks what preferences and settings survive: restarts, kills, full disks and damaged files.
 * Tests change values through Prefs, let frames or restarts write them out, then look either
 * through a new game or through SaveFile on a copy of the data folder. The copy stands for a
 * killed game, since it is taken while the real one still runs and has had no chance to close its
 * files.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/base/error.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/save_file.h"
#include "platform/storage/settings.h"
#include "support/game_test.h"

namespace rb {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// Makes every write to a file fail, as on a full disk. Unlike permissions, this holds for root too.
class FullDisk {
 public:
  FullDisk() {
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // merely fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to 0. The hard limit stays, so the destructor can raise the soft
    // one again without privileges.
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

 private:
  rlimit before{};
};

class Storage : public GameTest {
 protected:
  // What a game killed at this moment would find at its next start.
  PrefMap OnDisk() {
    // Works on a copy because the running game holds its folder, and a second SaveFile on it
    // throws.
    const fs::path copy = dataFolder() / "killed";
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const auto& file : fs::directory_iterator(dataFolder())) {
      // The copy lies inside the folder being listed; taking regular files only keeps it from
      // being copied into itself.
      if (file.is_regular_file()) fs::copy(file, copy);
    }
    return SaveFile(copy).Load();
  }
};

TEST_F(Storage, ValuesKeepTheirTypesAcrossARestart) {
  StartEmpty();
  Prefs::SetInt("coins", -7);
  Prefs::SetFloat("best", 12);
  Prefs::SetString("mirror", "42");
  Prefs::SetString("marker'; --", "");
  Prefs::SetInt("gone", 1);
  Run(0.1f);
  // No frame is run between this and the restart, so the restart itself has to carry the deletion
  // to disk.
  Prefs::Delete("gone");
  StartEmpty();
  EXPECT_EQ(Prefs::all(), (PrefMap{{"coins", -7}, {"best", 12.f}, {"mirror", "42"}, {"marker'; --", ""}}));
  // A value read as another type gives the caller's default: the text "42" is not converted to a
  // number, nor the integer -7 to a float.
  EXPECT_EQ(Prefs::GetInt("mirror", 5), 5);
  EXPECT_EQ(Prefs::GetFloat("coins", 2), 2);
  EXPECT_EQ(Prefs::GetString("best", "none"), "none");

  Prefs::DeleteAll();
  StartEmpty();
  EXPECT_TRUE(Prefs::all().empty());
}

TEST_F(Storage, AFramesChangesReachTheDiskTogetherAtItsEnd) {
  StartEmpty();
  Prefs::SetInt("coins", 100);
  driver().RunFrames(1);
  Prefs::SetInt("coins", 0);
  Prefs::SetString("car", "bought");
  // The bought car and the spent coins must not be split by a kill, so before the frame ends the
  // disk still shows the old state whole.
  EXPECT_EQ(OnDisk(), (PrefMap{{"coins", 100}}));
  driver().RunFrames(1);
  EXPECT_EQ(OnDisk(), (PrefMap{{"coins", 0}, {"car", "bought"}}));
}

TEST_F(Storage, AFullDiskIsReportedOnceAndTheSaveIsTriedAgain) {
  StartEmpty();
  Prefs::SetInt("old", 1);
  Run(0.1f);
  {
    const FullDisk full;
    Prefs::SetInt("coins", 5);
    Prefs::Delete("old");
    Run(7);
  }
  EXPECT_EQ(Prefs::GetInt("coins"), 5);
  EXPECT_THAT(Events("log"), Contains(HasSubstr("cannot be saved")).Times(1));
  EXPECT_TRUE(FindByName("Notice(Clone)"));
  // With the limit lifted, this leaves time for another try. Nothing is set again, so both the new
  // value and the deletion must have been kept from the failed saves.
  Run(3);
  EXPECT_EQ(OnDisk(), (PrefMap{{"coins", 5}}));
}

// A game killed on a full disk may leave an empty log beside the save, and an index to it too short to be used.
TEST_F(Storage, ASaveStartsOnAFullDiskWhateverTheKilledGameLeftBesideIt) {
  StartEmpty();
  Prefs::SetInt("coins", 10);
  Run(0.1f);
  const fs::path killed = dataFolder() / "killed";
  ASSERT_EQ(OnDisk(), (PrefMap{{"coins", 10}}));
  for (const char* suffix : {"-wal", "-shm"}) WriteWholeFile(killed / fmt::format("prefs.db{}", suffix), "");
  // Declared only after the empty files are written, as those writes would fail as well.
  const FullDisk full;
  PrefMap values;
  EXPECT_NO_THROW(values = SaveFile(killed).Load());
  EXPECT_EQ(values, (PrefMap{{"coins", 10}}));
}

// A save copied with its log but not the log's index, into a folder where the index cannot be made.
TEST_F(Storage, ASaveWithALogButNoIndexIsReadWhereNoIndexCanBeMade) {
  StartEmpty();
  Prefs::SetInt("coins", 10);
  Run(0.1f);
  Prefs::SetInt("coins", 20);  // in the log alone
  Run(0.1f);
  const fs::path killed = dataFolder() / "killed";
  fs::create_directories(killed);
  for (const char* suffix : {"", "-wal"}) {
    const std::string name = fmt::format("prefs.db{}", suffix);
    fs::copy_file(dataFolder() / name, killed / name);
  }
  // If the log were empty, 20 would already be in the main file and the test would prove nothing.
  ASSERT_GT(fs::file_size(killed / "prefs.db-wal"), 0);
  // The link's target lies in a folder that does not exist, so creating a file through it fails,
  // even for root.
  fs::create_symlink(killed / "gone" / "index", killed / "prefs.db-shm");  // where no index can be made
  PrefMap values;
  EXPECT_NO_THROW(values = SaveFile(killed).Load());
  EXPECT_EQ(values, (PrefMap{{"coins", 20}}));
}

TEST_F(Storage, ADamagedSaveIsKeptAsideAndTheLastGoodStartTakesItsPlace) {
  StartEmpty();
  Prefs::SetInt("coins", 10);
  // This second start finds coins at 10 in a sound save, which gives the later recoveries a good
  // start to return to.
  StartEmpty();
  Quit();
  const fs::path file = dataFolder() / "prefs.db";
  const std::string sound = *ReadWholeFile(file);
  // Four kinds of damage: foreign text, an empty file, one cut in half, and one whose first 4096
  // bytes are intact while the rest is overwritten. The last needs a save of at least 4096 bytes,
  // as the subtraction is unsigned.
  const std::string damages[] = {"not a database", "", sound.substr(0, sound.size() / 2),
                                 sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')};
  int count = 0;
  for (const std::string& damage : damages) {
    WriteWholeFile(file, damage);
    StartEmpty();
    Run(0.1f);
    EXPECT_EQ(OnDisk(), (PrefMap{{"coins", 10}}));
    // Numbers go up with each damaged save, from prefs.damaged-1.db to prefs.damaged-4.db, so an
    // earlier one is not overwritten.
    EXPECT_EQ(ReadWholeFile(dataFolder() / fmt::format("prefs.damaged-{}.db", ++count)), damage);
    EXPECT_TRUE(FindByName("Notice(Clone)"));
    Quit();
  }

  WriteWholeFile(file, "both are lost");
  WriteWholeFile(dataFolder() / "prefs.backup.db", "both are lost");
  StartEmpty();
  EXPECT_TRUE(Prefs::all().empty());
}

TEST_F(Storage, ASecondGameOnTheFolderIsRefused) {
  StartEmpty();
  EXPECT_THROW(SaveFile{dataFolder()}, Error);
  Quit();
  EXPECT_NO_THROW(SaveFile{dataFolder()});
}

TEST_F(Storage, SettingsAreOverriddenOneByOneAndBadOnesAreNeverQuoted) {
  WriteWholeFile(dataFolder() / "settings.json",
                 R"({"ads": {"videoSeconds": 2, "posters": "secret"}, "gifHost": {"apiKy": "secret"}})");
  StartEmpty();
  EXPECT_EQ(Settings::Integer("ads.videoSeconds"), 2);
  // Text where a flag belongs leaves the default standing, while videoSeconds from the same group
  // still takes effect. The log may name a bad key but must not show its value.
  EXPECT_TRUE(Settings::Flag("ads.posters"));
  EXPECT_TRUE(Settings::Flag("ads.videoAvailable"));
  EXPECT_THAT(Events("log"), AllOf(Contains(HasSubstr("gifHost.apiKy")), Not(Contains(HasSubstr("secret")))));
}

}  // namespace
}  // namespace rb
