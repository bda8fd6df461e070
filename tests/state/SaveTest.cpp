/*
 * Tests saving and loading in a real temporary folder, above all that an interrupted save or a
 * damaged file leaves a whole game or a clear refusal. The Save fixture plays nine days, saves
 * once and keeps the files in m_original. Tests then change or remove files, load through a new
 * SaveFolder as a fresh start would, and put the originals back where needed. FaultyDisk stands
 * between SaveFolder and the disk to make a chosen operation fail. Games are mostly compared by
 * savedValues, which covers just the stored fields.
 */
#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "League.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "fuzz/LoadCheck.h"
#include "state/Market.h"
#include "state/SaveFormat.h"
#include "state/Saving.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

enum class Fault {
    Killed,   ///< nothing happens any more
    DiskFull, ///< writes fail from then on
    Hiccup,   ///< only this one operation fails
};

/// Fails at its n-th change to the disk. The write that fails leaves half a file.
class FaultyDisk : public Disk {
public:
    // The second argument is the number of changes that still succeed: 0 breaks the first one, 5
    // breaks the sixth.
    FaultyDisk(Fault fault, int at) : m_fault(fault), m_untilFault(at) {}

    // The counter falls below 0 with the operation that fails, so this stays false if the save
    // ended before the fault's turn came.
    bool hasFailed() const { return m_untilFault < 0; }

    bool write(const Path& file, std::string_view contents) override {
        // The half file goes out before works() is asked, because that call moves the counter on
        // and reports this write as failed.
        if (m_untilFault == 0) Disk::write(file, contents.substr(0, contents.size() / 2));
        return works(true) && Disk::write(file, contents);
    }
    bool rename(const Path& from, const Path& to) override { return works() && Disk::rename(from, to); }
    bool remove(const Path& file) override { return works() && Disk::remove(file); }
    bool sync(const Path& folder) override { return works() && Disk::sync(folder); }

private:
    // Above 0 the operation goes ahead, and at exactly 0 it fails whatever the fault. Afterwards
    // Hiccup allows everything again, DiskFull allows what needs no space, such as rename and
    // remove, and Killed allows nothing.
    bool works(bool needsSpace = false) {
        const int left = m_untilFault--;
        if (left >= 0) return left > 0;
        return m_fault == Fault::Hiccup || (m_fault == Fault::DiskFull && !needsSpace);
    }

    Fault m_fault;
    int m_untilFault;
};

// Works on a copy because fields() hands out pointers into the game it is given. The order follows
// saveFiles(), so two results can be compared place by place.
std::vector<int> savedValues(GameData data) {
    std::vector<int> values;
    for (const SaveFile& file : saveFiles()) {
        for (const SavedField& field : file.fields(data)) values.push_back(*field.value);
    }
    return values;
}

class Save : public testing::Test, public League {
protected:
    Save() {
        setDiskSync(false);
        for (int day = 0; day < 9; ++day) passDay();
        Refresh_Market(data, random);
        SaveFolder folder(m_path);
        EXPECT_FALSE(folder.hasSave());
        EXPECT_TRUE(saveGame(folder, data));
        m_original = files();
    }
    // The path is the same for the tests of one process, and the constructor expects no save
    // there, so the folder has to go after each test.
    ~Save() override { fs::remove_all(m_path); }

    Files files() const {
        Files found;
        // Takes whatever lies in the folder, not just known names, so a leftover temporary file
        // shows up in comparisons.
        for (const auto& entry : fs::directory_iterator(m_path)) found[entry.path().filename()] = *readFile(entry);
        return found;
    }

    void restore() const {
        fs::remove_all(m_path);
        fs::create_directories(m_path);
        for (const auto& [name, contents] : m_original) writeFileDurably(m_path / name, contents);
    }

    /// As the next start would.
    GameData load() const {
        SaveFolder folder(m_path);
        GameData loaded;
        LoadJob job(folder);
        EXPECT_TRUE(job.finish(loaded)) << job.damagedFile();
        return loaded;
    }

    /// The file that loading blames, if any. A refusal must change nothing.
    std::string blamedFile() {
        const Files before = files();
        SaveFolder folder(m_path);
        // Starts equal to data, so that a refused load which had already written into its target
        // is noticed.
        GameData loaded = data;
        LoadJob job(folder);
        EXPECT_TRUE(job.finish(loaded) || loaded == data);
        EXPECT_TRUE(files() == before);
        return job.damagedFile();
    }

    std::string blamedFileWith(const std::string& name, std::string_view contents) {
        writeFileDurably(m_path / name, contents);
        const std::string blamed = blamedFile();
        writeFileDurably(m_path / name, m_original.at(name));
        return blamed;
    }

    std::string edited(const std::string& name, const char* key, const Json::Value& value) const {
        Json::Value document = parseJsonObject(m_original.at(name)).value();
        // Assigning to an unknown key would add it, and a mistyped name would leave the real value
        // as it was.
        EXPECT_TRUE(document.isMember(key)) << key;
        document[key] = value;
        return document.toStyledString();
    }

    // The process id keeps test programs that run side by side out of each other's folder.
    const fs::path m_path = fs::temp_directory_path() / fmt::format("morvantle-save-test-{}", getpid());
    Files m_original;
};

TEST_F(Save, FilesHaveTheirNamesKeysAndLayout) {
    const struct {
        const char* name;
        unsigned members;
        const char* key;
        int value;
    } expected[]{
        {"MVM.DAT", 3, "MyJewel", data.MyJewel},
        {"MV1.DAT", 20 + 8 * 50 + 13 + 100, "SaveCheck", 58},
        {"MV1.DAT", 533, "TeamSequenceArray8-1", data.TeamSequenceArray[8][1]},
        {"MV2.DAT", 64 + 40 + 16 + 264, "Market_Sell_Player-combo_lv-4", data.Market_Sell_Player[4].combo.lv},
        {"MV2.DAT", 384, "TeamDataTeamGameCnt3", data.TeamData[3].GameCnt},
        {"MV3.DAT", 4 * 7 * 8, "TrainGameInfoArrayGame2BR3-6", -1},
        {"MV5.DAT", 10 * 7 * 8, "RegularPostGameInfoArrayGame1A1-1", data.MyTeam},
        {"MV7.DAT", 9 + 60 + 2 * 93 + 18, "my_Fund1-report9-get_money2", 0},
        {"Team1-1.DAT", 858, "TEAMPLAYER-12-rhit_cnt-6", data.TeamPlayer[1][12].rhit_cnt[6]},
        {"Team8-2.DAT", 792, "TEAMPLAYER-name-13", data.TeamPlayer[8][13].name},
    };
    for (const auto& file : expected) {
        const Json::Value document = parseJsonObject(m_original.at(file.name)).value();
        EXPECT_EQ(document.size(), file.members) << file.name;
        EXPECT_EQ(document[file.key], file.value) << file.key;
    }
    // Six MV files, and two for each of the eight teams.
    EXPECT_EQ(m_original.size(), 6 + 16 + 1u); // and the version
    EXPECT_EQ(m_original.at("MVM.DAT"),
              "{\n   \"MyGold\" : 5000,\n   \"MyJewel\" : 300,\n   \"requestedJewels\" : 0\n}\n");
}

TEST_F(Save, AMoneyFileFromBeforeJewelOrdersWereKeptLoadsWithNoneOnOrder) {
    const SaveFile& money = *std::ranges::find(saveFiles(), std::string("MVM.DAT"), &SaveFile::name);
    GameData read;
    // A decoder that skipped the absent key would leave this 500 standing.
    read.requestedJewels = 500;
    ASSERT_TRUE(money.decode(R"({"MyGold": 7, "MyJewel": 9})", read));
    EXPECT_EQ(read.MyJewel, 9);
    EXPECT_EQ(read.requestedJewels, 0);
}

TEST_F(Save, EveryFieldHasItsOwnKeyAndSurvives) {
    GameData written;
    GameData read;
    std::set<int*> places;
    for (const SaveFile& file : saveFiles()) {
        for (const SavedField& field : file.fields(written)) {
            // Two keys for one place fail here. One key for two places would lose a value in the
            // file and fail the final comparison.
            ASSERT_TRUE(places.insert(field.value).second) << field.key;
            *field.value = random.next() - random.next();
        }
        ASSERT_TRUE(file.decode(file.encode(written), read));
    }
    EXPECT_TRUE(read == written);
}

TEST_F(Save, LoadingBringsTheGameBackButNoBet) {
    const std::vector<int> expected = savedValues(data);
    data.betSig = BET_RIGHT;
    data.betMoney = data.betOdd = 150;
    SaveFolder folder(m_path);
    ASSERT_TRUE(saveGame(folder, data));

    GameData loaded{.TodaySpecial = CHAR_ROBOT};
    ASSERT_TRUE(LoadJob(folder).finish(loaded));
    EXPECT_TRUE(savedValues(loaded) == expected);
    EXPECT_EQ(loaded.TeamPlayer[4], data.TeamPlayer[4]);
    EXPECT_EQ(loaded.TodaySpecial, 0);
}

TEST_F(Save, AFailureAtAnyOperationLeavesTheWholeOldGameOrTheWholeNewOne) {
    const std::vector<int> oldGame = savedValues(data);
    const League next(6, 99);
    const std::vector<int> newGame = savedValues(next.data);

    for (const Fault fault : {Fault::Killed, Fault::DiskFull, Fault::Hiccup}) {
        std::set<bool> outcomes;
        // Each round moves the fault one operation later, until a save finishes before reaching
        // it. So the test covers the whole save without knowing how many operations it takes.
        for (int at = 0, failed = true; failed; ++at) {
            SCOPED_TRACE(fmt::format("fault {} at operation {}", static_cast<int>(fault), at));
            restore();
            FaultyDisk disk(fault, at);
            SaveFolder folder(m_path, disk);
            const bool saved = saveGame(folder, next.data);
            failed = disk.hasFailed();

            // The start after it may be cut short as well.
            FaultyDisk nextStart(Fault::Killed, 2);
            SaveFolder interrupted(m_path, nextStart);

            const std::vector<int> loaded = savedValues(load());
            ASSERT_TRUE(loaded == oldGame || loaded == newGame);
            // A killed program has no caller left to tell. For the other faults, true must mean
            // the new game and false the old one.
            ASSERT_TRUE(fault == Fault::Killed || saved == (loaded == newGame)) << "the caller was misinformed";
            ASSERT_EQ(files().size(), m_original.size()) << "something was left lying about";
            outcomes.insert(loaded == newGame);
        }
        // Both endings must have occurred, or the rounds missed the point where the old game gives
        // way to the new.
        EXPECT_EQ(outcomes.size(), 2u);
    }
}

TEST_F(Save, NothingIsPublishedBeforeTheLastStep) {
    SaveFolder folder(m_path);
    // The temporary League is gone when this line ends, so the later steps depend on what the job
    // took over here.
    SaveJob job(folder, League(6).data);
    for (int step = 0; step < kSaveSteps; ++step) job.step();
    EXPECT_EQ(folder.read("MV1.DAT"), m_original.at("MV1.DAT"));
    EXPECT_TRUE(job.finish());
    EXPECT_EQ(load().MyTeam, 6);
}

TEST_F(Save, APartialSaveWritesOnlyItsFilesUnlessTheRestIsBehind) {
    League next(6);
    next.data.MyGold = 77;
    SaveFolder folder(m_path);
    ASSERT_TRUE(saveFile_Money(folder, next.data));
    EXPECT_EQ(load().MyGold, 77);
    EXPECT_EQ(load().MyTeam, 3);

    // The sixth change fails and leaves the other files behind. saveFile_1 on the same SaveFolder
    // must then bring them along, or the folder would mix two games.
    FaultyDisk disk(Fault::Hiccup, 5);
    SaveFolder unlucky(m_path, disk);
    ASSERT_FALSE(saveGame(unlucky, next.data));
    ASSERT_TRUE(saveFile_1(unlucky, next.data));
    EXPECT_TRUE(savedValues(load()) == savedValues(next.data));
}

TEST_F(Save, ARecordThatCouldNotBeLoadedIsNotSaved) {
    // Level 0 is refused on loading, so the save must be turned down before a file is touched.
    data.TeamPlayer[8][20].lv = 0;
    SaveFolder folder(m_path);
    EXPECT_FALSE(saveGame(folder, data));
    EXPECT_TRUE(files() == m_original);
}

TEST_F(Save, DamagedFilesAreNamedAndLeftAlone) {
    for (const std::string name : {"MVM.DAT", "MV1.DAT", "Team8-2.DAT"}) {
        const std::string& sound = m_original.at(name);
        // In order: empty, cut in half, too large, binary, nested too deeply, an array at the top,
        // and one brace too many. The binary text states its length of 7 because the constructor
        // would otherwise stop at the zero byte.
        for (const std::string& text :
             {std::string(), sound.substr(0, sound.size() / 2), std::string(5 << 20, ' ') + sound,
              std::string("\xff\0hello", 7), "{\"a\":" + std::string(100000, '['), std::string("[1]"), sound + "}"}) {
            EXPECT_EQ(blamedFileWith(name, text), name) << text.substr(0, 20);
        }
        fs::remove(m_path / name);
        EXPECT_EQ(blamedFile(), name);
        restore();
    }
    // Leading blanks do no harm by themselves: 40,000 of them load, so the 5 MiB above fail by
    // size. The money file may also lack its keys.
    EXPECT_EQ(blamedFileWith("MV1.DAT", std::string(40000, ' ') + m_original.at("MV1.DAT")), "");
    EXPECT_EQ(blamedFileWith("MVM.DAT", "{}"), "");

    writeFileDurably(m_path / "MV1.DAT", "");
    EXPECT_TRUE(SaveFolder(m_path).hasSave()) << "a new game would overwrite it without asking";
}

TEST_F(Save, ValuesOfTheWrongTypeOrOutOfRangeAreRefused) {
    // The first five are no int at all: text, a fraction, a boolean, null, and 2147483648, one
    // more than an int holds. The rest are whole numbers that fail by their range.
    const struct {
        const char* name;
        const char* key;
        Json::Value value;
    } cases[]{
        {"MVM.DAT", "MyGold", "5000"},
        {"MVM.DAT", "MyGold", 1.5},
        {"MVM.DAT", "MyGold", true},
        {"MVM.DAT", "MyGold", Json::nullValue},
        {"MVM.DAT", "MyGold", Json::Int64{1} << 31},
        {"MV1.DAT", "MyTeam", 0},
        {"MV1.DAT", "CurrentSeasonType", 2037},
        {"MV1.DAT", "CurrentWeek", 6},
        {"MV1.DAT", "CurrentDay", 21},
        {"MV1.DAT", "FacilityLv", 5},
        {"MV1.DAT", "RegularRankingArray4", 9},
        {"MV1.DAT", "PostRankingArray4", 9},
        {"MV1.DAT", "TeamSequenceArray2-22", 2033},
        {"MV2.DAT", "TeamDataTeamlv8", 0},
        {"MV2.DAT", "Market_Sell_Player-name-0", 1999},
        {"MV2.DAT", "My_Players-lv-32", 11},
        {"MV5.DAT", "RegularPostGameInfoArrayGame2A6-1", 12},
        {"MV7.DAT", "Loan_Array9-loantype", 3023},
        {"MV7.DAT", "my_Fund0-leftday", 11},
        {"Team2-2.DAT", "TEAMPLAYER-combo_lv-13", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(blamedFileWith(c.name, edited(c.name, c.key, c.value)), c.name) << c.key;
}

TEST_F(Save, RandomDamageIsEitherRefusedOrPlayable) {
    constexpr std::string_view kNoise = "0123456789-0123456789-{}[]\",:.e \\\xff";
    int accepted = 0;
    for (int round = 0; round < 1500; ++round) {
        const SaveFile& file = saveFiles()[random(8)];
        std::string text = m_original.at(file.name);
        for (int changes = 1 + random(3); changes > 0; --changes) {
            const size_t anywhere = random(static_cast<int>(text.size()));
            const size_t value = text.find(": ", anywhere);
            // Three times in four the damage goes to the start of the next value, if there is one,
            // which leaves the JSON readable more often than a random place.
            const size_t place = value == std::string::npos || random(4) == 0 ? anywhere : value + 2;
            text.replace(place, random(2), 1, kNoise[random(static_cast<int>(kNoise.size()))]);
        }
        // A copy for each round, with its own chance and host, keeps the damage and the days
        // played out of the next one.
        League damaged = *this;
        if (!file.decode(text, damaged.data) || !file.isSound(damaged.data)) continue;
        ++accepted;
        for (int day = 0; day < 2; ++day) damaged.passDay();
    }
    // Too few accepted would hardly test the play, and too many would hardly test the refusals.
    EXPECT_THAT(accepted, testing::AllOf(testing::Gt(100), testing::Lt(1400)));
}

TEST_F(Save, TheFuzzersCheckPassesARealSaveWholeAndEachFileAlone) {
    fuzz::checkLoad(m_original);
    for (const auto& [name, contents] : m_original) fuzz::checkLoad({{name, contents}});
    EXPECT_EQ(fuzz::unpack(fuzz::pack(m_original)), m_original);
}

TEST_F(Save, AnOlderSaveMayLackAFileAndIsBroughtUpToDateOnce) {
    writeFileDurably(m_path / "MV1.DAT", edited("MV1.DAT", "loseCnt", 4));
    EXPECT_EQ(load().loseCnt, 4);

    // Without its version file the folder counts as an older save, where a missing MV7.DAT is
    // allowed, while a current save would be refused for it. The update happens inside load() and
    // also takes loseCnt from 4 to 0, so the version can be checked only afterwards.
    fs::remove(m_path / "save-version.json");
    fs::remove(m_path / "MV7.DAT");
    EXPECT_EQ(load().loseCnt, 0);
    EXPECT_TRUE(SaveFolder(m_path).isCurrentVersion());
    EXPECT_EQ(load().MyTeam, data.MyTeam);
}

} // namespace
} // namespace mv
