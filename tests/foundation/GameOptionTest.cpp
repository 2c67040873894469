/*
 * Checks how the game settings travel between static accessors, a 27-byte binary record and the
 * options file on disk. A typical test sets the system language, places a file in the temporary
 * folder, runs Initialize, then looks at the accessors, the file as it now stands and the logged
 * warnings. The settings belong to the process and not to an object, so a test that loads more
 * than once calls ResetProcessState in between. The closing tests turn to OptionManager, whose
 * frame rate follows the VSYNC_COUNT held in those same static settings.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/io/Stream.h"
#include "engine/scene/GameObject.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/OptionManager.h"
#include "support/RegistryFixture.h"

namespace ballpark::test {
namespace {

using Bytes = std::vector<uint8_t>;
using GOM = GAME_OPTION_MANAGER;

// Reads and writes GameOption3 directly, past the option manager, so that a test can compare exact
// bytes and can plant content the manager would not write itself.
class GameOptionTest : public RegistryFixture {
public:
    std::string OptionPath() const { return dir / "GameOption3"; }
    Bytes FileBytes() const {
        std::string s = TestTempDir::Read(OptionPath());
        return Bytes(s.begin(), s.end());
    }
    void WriteFile(const Bytes& bytes) const { dir.Write("GameOption3", bytes); }
    // Overwrites four bytes, lowest first, whatever the byte order of the machine: 30.0f has the
    // bits 0x41F00000 and is stored as 00 00 F0 41. The vector is not grown and operator[] does
    // not check, so offset + 3 must already lie inside it.
    static void PutFloat(Bytes& bytes, size_t offset, float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
};

// The 27 bytes a new installation writes, with the language byte given.
Bytes DefaultFile(uint8_t language) {
    // The record is packed, with the floats at offsets 8 and 14, so a plain struct with natural
    // alignment would not match it. Other offsets used below are 0 and 1 for the BGM and effect
    // sounds, 4 language, 6 VSYNC_COUNT, 7 the unit, 12 the batter camera and 24 quality.
    return {1, 1, 1, 1, language, 1, 0, 0, 0x00, 0x00, 0xF0, 0x41,  // crowd 30.0
            0, 1, 0x00, 0x00, 0x48, 0x42,                            // stick 50.0
            1, 1, 1, 1, 1, 1, 1, 1, 1};                              // quality 1, push, night push
}

TEST_F(GameOptionTest, FirstStartWritesTheDefaultsInTheSystemLanguage) {
    // Has to come before Initialize, which with no file present takes the language from here. "ja"
    // gives E_JP, stored as byte 2.
    engine::Application::systemLanguageCode("ja");
    GOM::Initialize();
    EXPECT_EQ(GOM::OptionFilePath(), OptionPath());
    EXPECT_EQ(FileBytes(), DefaultFile(2));
    EXPECT_EQ(GOM::LANGUAGE_TYPE(), SI_LANGUAGE_TYPE::E_JP);
    EXPECT_EQ(GOM::QUALITY(), 1);
    EXPECT_FLOAT_EQ(GOM::CROWD_AMOUNT(), 30.0f);
    EXPECT_FLOAT_EQ(GOM::STICK_OPTION(), 50.0f);
    EXPECT_TRUE(GOM::BGM_SOUND_ON());
    EXPECT_FALSE(GOM::USE_BATTER_CAMERA());
    EXPECT_TRUE(GOM::PUSH_ON());
}

TEST_F(GameOptionTest, SystemLanguageChoosesTheInterfaceLanguage) {
    // Chinese is told apart by script or region, with either a hyphen or an underscore. A bare
    // "zh" names neither and gets English, as does a language without an entry, such as "fr".
    const std::pair<const char*, SI_LANGUAGE_TYPE> cases[] = {
        {"ko", SI_LANGUAGE_TYPE::E_KR},       {"en", SI_LANGUAGE_TYPE::E_EN},
        {"ja", SI_LANGUAGE_TYPE::E_JP},       {"es", SI_LANGUAGE_TYPE::E_ESP},
        {"zh-Hans", SI_LANGUAGE_TYPE::E_CN1}, {"zh_CN", SI_LANGUAGE_TYPE::E_CN1},
        {"zh-Hant", SI_LANGUAGE_TYPE::E_CN2}, {"zh_TW", SI_LANGUAGE_TYPE::E_CN2},
        {"zh", SI_LANGUAGE_TYPE::E_EN},       {"fr", SI_LANGUAGE_TYPE::E_EN},
    };
    for (const auto& [code, language] : cases) {
        engine::Application::systemLanguageCode(code);
        EXPECT_EQ(GOM::GetSystemLanguageType(), language) << code;
    }
}

TEST_F(GameOptionTest, WholeFileIsReadAsItStands) {
    // The values differ from the defaults, so an accessor that fell back to its default would be
    // noticed. They also stay inside the accepted ranges, since one value outside would cause a
    // warning and a rewrite.
    Bytes file = DefaultFile(1);
    file[0] = 5;  // any non-zero byte is true
    file[1] = 0;
    file[6] = 2;
    file[12] = 1;
    file[24] = 0;
    file[26] = 0;
    PutFloat(file, 8, 12.5f);
    PutFloat(file, 14, 72.5f);
    WriteFile(file);
    GOM::Initialize();
    EXPECT_TRUE(GOM::BGM_SOUND_ON());
    EXPECT_FALSE(GOM::EFFECT_SOUND_ON());
    EXPECT_EQ(GOM::VSYNC_COUNT(), 2);
    EXPECT_TRUE(GOM::USE_BATTER_CAMERA());
    EXPECT_EQ(GOM::QUALITY(), 0);
    EXPECT_FALSE(GOM::NIGHT_PUSH_ON());
    EXPECT_FLOAT_EQ(GOM::CROWD_AMOUNT(), 12.5f);
    EXPECT_FLOAT_EQ(GOM::STICK_OPTION(), 72.5f);
    EXPECT_EQ(FileBytes(), file);  // read fine: not rewritten, the 5 stays
    EXPECT_EQ(console.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(GameOptionTest, LongerFileLetsTheLastRecordWin) {
    // Two whole records, 54 bytes. They differ in language (1 against 4) and in quality (1 against
    // 0), so the results show which record was used.
    Bytes first = DefaultFile(1);
    Bytes second = DefaultFile(4);
    second[24] = 0;
    Bytes file = first;
    file.insert(file.end(), second.begin(), second.end());
    WriteFile(file);
    GOM::Initialize();
    EXPECT_EQ(GOM::LANGUAGE_TYPE(), SI_LANGUAGE_TYPE::E_CN1);
    EXPECT_EQ(GOM::QUALITY(), 0);
    EXPECT_EQ(FileBytes(), file);

    // A third record cut short: its five bytes are read, the rest falls back, and the file becomes
    // one record.
    ResetProcessState();
    // The language is set again after the reset. E_CN2 further down can then only come from the
    // stored byte 5, not from the system language.
    engine::Application::systemLanguageCode("en");
    // The file is now 59 bytes, so the third record starts at 54 and holds just offsets 0 to 4.
    // Its zeros switch the BGM off and its 5 selects E_CN2.
    file.insert(file.end(), {0, 0, 0, 0, 5});
    WriteFile(file);
    GOM::Initialize();
    EXPECT_FALSE(GOM::BGM_SOUND_ON());
    EXPECT_EQ(GOM::LANGUAGE_TYPE(), SI_LANGUAGE_TYPE::E_CN2);
    EXPECT_TRUE(GOM::COMMENTARY_SOUND_ON());
    // A quality missing from a damaged record becomes 2, whereas a first start writes 1. Neither
    // earlier record holds a 2, so nothing was taken over from them.
    EXPECT_EQ(GOM::QUALITY(), 2);
    EXPECT_EQ(FileBytes().size(), 27u);
}

TEST_F(GameOptionTest, SaveWritesTheCurrentValues) {
    GOM::Initialize();
    GOM::AMBIENT_SOUND_ON(false);
    GOM::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_CN2);
    GOM::METRIC_SYSTEM(1);
    GOM::CROWD_AMOUNT(50.0f);
    GOM::USE_NOTIFY_TIME(false);
    GOM::QUALITY(2);
    GOM::PUSH_ON(false);
    GOM::USE_3D_CROWD(false);  // not stored
    GOM::SaveGameOptionData();

    // Without the reset the accessors would still hold the values set above, and the checks would
    // pass even if nothing had been saved.
    ResetProcessState();
    GOM::Initialize();
    EXPECT_FALSE(GOM::AMBIENT_SOUND_ON());
    EXPECT_EQ(GOM::LANGUAGE_TYPE(), SI_LANGUAGE_TYPE::E_CN2);
    EXPECT_EQ(GOM::METRIC_SYSTEM(), 1);
    EXPECT_FLOAT_EQ(GOM::CROWD_AMOUNT(), 50.0f);
    EXPECT_FALSE(GOM::USE_NOTIFY_TIME());
    EXPECT_EQ(GOM::QUALITY(), 2);
    EXPECT_FALSE(GOM::PUSH_ON());
    // Set to false before saving but true again here: the setting has no place in the record, so
    // it returns to its default.
    EXPECT_TRUE(GOM::USE_3D_CROWD());
    EXPECT_EQ(FileBytes().size(), 27u);
}

TEST_F(GameOptionTest, InitializeTurnsTheTimeMachineOff) {
    // Switched on first, so that the false below must be the work of Initialize and not an
    // untouched default.
    GOM::USE_TIMEMACHINE(true);
    GOM::Initialize();
    EXPECT_FALSE(GOM::USE_TIMEMACHINE());
    EXPECT_TRUE(GOM::USE_FIXED_UPDATE());
    EXPECT_TRUE(GOM::USE_DUGOUT());
}

// A damaged options file: what is kept of it (the file as it is written again shows every setting),
// and the one warning each damage gives.
TEST_F(GameOptionTest, DamagedFilesKeepWhatIsSoundAndSayWhatWasNot) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    // One damage and its expected outcome. write prepares the folder, written is the whole file
    // after Initialize, and check may be left out because it defaults to nullptr.
    struct Case {
        const char* what;
        const char* systemLanguage;
        std::function<void(const GameOptionTest&)> write;
        Bytes written;                      // GameOption3 afterwards
        std::vector<std::string> warnings;  // one each, in order
        std::function<void(const GameOptionTest&)> check = nullptr;
    };
    // Compared with randomMended this shows the rules field by field: non-zero flags such as 0x9C
    // are written back as 1, the bytes at 6 and 7 have no range and stay 0xE3 and 0x10, and
    // language 200 and quality 250 are replaced by 1 and 2.
    Bytes random = {0x9C, 0, 0x41, 0, 200, 0x07, 0xE3, 0x10, 0, 0, 0, 0, 0x5D, 0, 0, 0, 0, 0,
                    0x02, 0, 0xFF, 0, 0x80, 0, 250, 0x33, 0};
    PutFloat(random, 8, 6.3e36f);
    // Almost zero but negative, so it tests the lower bound strictly: the value is refused, not
    // rounded to 0.
    PutFloat(random, 14, -9.8e-28f);
    Bytes randomMended = {1, 0, 1, 0, 1, 1, 0xE3, 0x10, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 2, 1, 0};
    PutFloat(randomMended, 8, 30.0f);
    PutFloat(randomMended, 14, 50.0f);
    Bytes quality9 = DefaultFile(1);
    quality9[24] = 9;
    Bytes quality2 = DefaultFile(1);
    quality2[24] = 2;
    Bytes stickNaN = DefaultFile(4);
    // NaN compares false with everything, so a range test that only asks whether a value is below
    // 0 or above 100 would accept it.
    PutFloat(stickNaN, 14, kNaN);
    const Bytes later(30, 7);

    // The first case ends two bytes into the crowd float: a field that is only partly there counts
    // as missing, so 0xAA and 0xBB vanish and 30.0 is written. The empty file gives quality 1,
    // like a first start, while the cut one gives 2. The unreadable file is a symbolic link to
    // itself, which cannot be resolved and so fails to open.
    const std::vector<Case> cases = {
        {"cut short after the unit", "ko",
         [](const GameOptionTest& t) { t.WriteFile({0, 1, 0, 1, 3, 0, 7, 1, 0xAA, 0xBB}); },
         {0, 1, 0, 1, 3, 0, 7, 1, 0x00, 0x00, 0xF0, 0x41, 0, 1, 0x00, 0x00, 0x48, 0x42, 1, 1, 1, 1, 1, 1, 2, 1, 1},
         {"ends inside its record (10 of 27 bytes): CROWD_AMOUNT and the settings after it take their defaults"}},
        {"random bytes", "en", [&](const GameOptionTest& t) { t.WriteFile(random); }, randomMended,
         {"LANGUAGE_TYPE 200 is outside 0 to 5: it takes its default E_EN", "CROWD_AMOUNT 6.3e+36 is outside 0 to 100",
          "STICK_OPTION -9.8e-28 is outside 0 to 100: it takes its default 50", "QUALITY 250 is outside 0 to 2"}},
        {"empty", "ja", [](const GameOptionTest& t) { t.WriteFile({}); }, DefaultFile(2),
         {"is empty: the default settings are used, as at a first start"}},
        {"one field out of range", "en", [&](const GameOptionTest& t) { t.WriteFile(quality9); }, quality2,
         {"QUALITY 9 is outside 0 to 2: it takes its default 2"}},
        {"a stick setting that is not a number", "en", [&](const GameOptionTest& t) { t.WriteFile(stickNaN); },
         DefaultFile(4), {"STICK_OPTION nan is outside 0 to 100"}},
        {"only a later format's file", "es", [&](const GameOptionTest& t) { t.dir.Write("GameOption4", later); },
         DefaultFile(3), {"a later format (GameOption4) is left as it is"},
         [&](const GameOptionTest& t) { EXPECT_EQ(TestTempDir::Read(t.dir / "GameOption4"), std::string(later.begin(), later.end())); }},
        {"a file that cannot be read at all", "en",
         [](const GameOptionTest& t) { std::filesystem::create_symlink("GameOption3", t.OptionPath()); },
         DefaultFile(1), {"cannot be read"},
         [](const GameOptionTest& t) { EXPECT_TRUE(std::filesystem::is_regular_file(t.OptionPath())) << "replaced"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Settings, folder and log are all cleared for each case. Otherwise a GameOption4 or a
        // warning left by one case would count in the next.
        ResetProcessState();
        std::filesystem::remove_all(dir.str());
        std::filesystem::create_directories(dir.str());
        console.Clear();
        engine::Application::systemLanguageCode(c.systemLanguage);
        c.write(*this);
        GOM::Initialize();
        EXPECT_EQ(FileBytes(), c.written);
        std::vector<std::string> warnings;
        for (const engine::LogLine& line : console.lines())
            if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
        // ASSERT, not EXPECT: the loop below indexes both lists with one counter and must not run
        // when their lengths differ.
        ASSERT_EQ(warnings.size(), c.warnings.size());
        for (size_t i = 0; i < warnings.size(); ++i)
            EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << warnings[i];
        if (c.check) c.check(*this);
    }
}

TEST_F(GameOptionTest, AnyFileContentLoadsWithoutFailing) {
    // A fixed start value makes the byte sequence the same in every run, so a failing size can be
    // reproduced. The unsigned arithmetic wraps by definition, and the byte comes from bits 16 to
    // 23 because the lowest bits of such a generator repeat after short periods.
    uint32_t state = 12345;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return static_cast<uint8_t>(state >> 16);
    };
    for (size_t size = 0; size <= 90; ++size) {
        ResetProcessState();
        Bytes file(size);
        for (uint8_t& b : file) b = next();
        WriteFile(file);
        ASSERT_NO_THROW(GOM::Initialize()) << size;
        EXPECT_LE(static_cast<int>(GOM::LANGUAGE_TYPE()), 5);
        EXPECT_GE(GOM::CROWD_AMOUNT(), 0.0f);
        EXPECT_LE(GOM::CROWD_AMOUNT(), 100.0f);
        EXPECT_GE(GOM::STICK_OPTION(), 0.0f);
        EXPECT_LE(GOM::STICK_OPTION(), 100.0f);
        EXPECT_LE(GOM::QUALITY(), 2);
        size_t written = FileBytes().size();
        // An accepted file keeps its size, which is possible only for whole records (27, 54 or 81
        // bytes). A mended file is always one record.
        EXPECT_TRUE(written == size || written == 27u) << size;
    }

    // A large file: only its last record counts, cut short here, so it becomes one record.
    ResetProcessState();
    // 1000003 is 37037 records of 27 bytes and 4 bytes more, so the last record stops just before
    // the language. Quality 2 proves the fallback, as the whole records before it all hold 1.
    Bytes large(1000003, 1);
    WriteFile(large);
    GOM::Initialize();
    EXPECT_EQ(GOM::LANGUAGE_TYPE(), SI_LANGUAGE_TYPE::E_EN);
    EXPECT_EQ(GOM::QUALITY(), 2);
    EXPECT_EQ(FileBytes().size(), 27u);
}

TEST_F(GameOptionTest, UnwritableFileIsAnIoError) {
    // Unlike the broken link above, a folder in this place is not replaced, and the failure
    // reaches the caller as an exception.
    std::filesystem::create_directories(OptionPath());  // a folder where the file should be
    EXPECT_THROW(GOM::Initialize(), engine::IoError);
}

TEST_F(GameOptionTest, BuildSwitches) {
    // The first four checks pin the constructor's values, the rest those after Initialize. The two
    // stages differ: ANDROID_FACEBOOK_ON and USE_ASSET_BUNDLE_DATA start true and are switched
    // off, while USE_MSHADOW and SIM_PHYSIC_CALC stay on.
    OptionManager options;
    EXPECT_TRUE(options.ANDROID_FACEBOOK_ON());
    EXPECT_TRUE(options.USE_ASSET_BUNDLE_DATA());
    EXPECT_TRUE(options.USE_MSHADOW());
    EXPECT_TRUE(options.SIM_PHYSIC_CALC());
    options.Initialize();
    EXPECT_FALSE(options.SEASON_CHEET_ON());
    EXPECT_FALSE(options.CHEET_MENU_ON());
    EXPECT_TRUE(options.USE_MSHADOW());
    EXPECT_FALSE(options.USE_DEVELOPER_BUILD());
    EXPECT_FALSE(options.USE_REPLAY());
    EXPECT_TRUE(options.SIM_PHYSIC_CALC());
    EXPECT_FALSE(options.ANDROID_FACEBOOK_ON());
    EXPECT_TRUE(options.ANDROID_GOOGLEPLUS_ON());
    EXPECT_FALSE(options.USE_AUTO_PROGRESS());
    EXPECT_FALSE(options.USE_ASSET_BUNDLE_DATA());
    EXPECT_FALSE(options.USE_FILE_LOAD_STRING_TBL());
    EXPECT_FALSE(options.M_ISFIRST_NAVERCAFE_OPEN());
    EXPECT_EQ(options.DAILY_FLOW_CONTROL(), DAILY_FLOW::eDF_MANUAL);
    EXPECT_EQ(options.COPY_LINE(), 0);
    EXPECT_EQ(options.BALL_SPEED_LINE(), 0);
}

TEST_F(GameOptionTest, FrameRate) {
    OptionManager options;
    // The stored count only selects a rate: 0 means 30 and any other value tried, up to the
    // largest byte 255, means 60. The engine's own vSyncCount stays 0 throughout.
    for (auto [vsync, rate] : {std::pair{0, 30}, {1, 60}, {2, 60}, {255, 60}}) {
        GOM::VSYNC_COUNT(static_cast<uint8_t>(vsync));
        options.SetOptionSetting();
        EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
        EXPECT_EQ(engine::Application::targetFrameRate(), rate) << vsync;
    }
}

}  // namespace
}  // namespace ballpark::test
