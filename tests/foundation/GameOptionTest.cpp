#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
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

class GameOptionTest : public RegistryFixture {
public:
    std::string OptionPath() const { return dir / "GameOption3"; }
    Bytes FileBytes() const {
        std::string s = TestTempDir::Read(OptionPath());
        return Bytes(s.begin(), s.end());
    }
    void WriteFile(const Bytes& bytes) const { dir.Write("GameOption3", bytes); }
    static void PutFloat(Bytes& bytes, size_t offset, float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
};

// The 27 bytes a new installation writes, with the language byte given.
Bytes DefaultFile(uint8_t language) {
    return {1, 1, 1, 1, language, 1, 0, 0, 0x00, 0x00, 0xF0, 0x41,  // crowd 30.0
            0, 1, 0x00, 0x00, 0x48, 0x42,                            // stick 50.0
            1, 1, 1, 1, 1, 1, 1, 1, 1};                              // quality 1, push, night push
}

TEST_F(GameOptionTest, FirstStartWritesTheDefaultsInTheSystemLanguage) {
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

TEST_F(GameOptionTest, EmptyFileIsReadAsNothingAndNotRewritten) {
    WriteFile({});
    GOM::Initialize();
    EXPECT_TRUE(FileBytes().empty());
    EXPECT_EQ(GOM::CROWD_AMOUNT(), 0.0f);
    EXPECT_EQ(GOM::STICK_OPTION(), 0.0f);
    EXPECT_FALSE(GOM::BGM_SOUND_ON());
    EXPECT_FALSE(GOM::EFFECT_SOUND_ON());
    EXPECT_EQ(GOM::LANGUAGE_TYPE(), SI_LANGUAGE_TYPE::E_KR);
    EXPECT_EQ(GOM::QUALITY(), 2);
}

TEST_F(GameOptionTest, ShortFileFallsBackFieldByFieldAndIsRewritten) {
    engine::Application::systemLanguageCode("ko");
    WriteFile({0, 1, 0, 1, 3, 0, 7, 1, 0xAA, 0xBB});
    GOM::Initialize();
    EXPECT_FALSE(GOM::BGM_SOUND_ON());
    EXPECT_TRUE(GOM::EFFECT_SOUND_ON());
    EXPECT_FALSE(GOM::AMBIENT_SOUND_ON());
    EXPECT_TRUE(GOM::PUSH_ALARM_ON());
    EXPECT_EQ(GOM::LANGUAGE_TYPE(), SI_LANGUAGE_TYPE::E_ESP);
    EXPECT_FALSE(GOM::COMMENTARY_SOUND_ON());
    EXPECT_EQ(GOM::VSYNC_COUNT(), 7);
    EXPECT_EQ(GOM::METRIC_SYSTEM(), 1);
    // From the crowd amount on: the read fallbacks.
    EXPECT_FLOAT_EQ(GOM::CROWD_AMOUNT(), 30.0f);
    EXPECT_FALSE(GOM::USE_BATTER_CAMERA());
    EXPECT_TRUE(GOM::USE_EMOTICON());
    EXPECT_FLOAT_EQ(GOM::STICK_OPTION(), 50.0f);
    EXPECT_TRUE(GOM::USE_NOTIFY_EVENT());
    EXPECT_EQ(GOM::QUALITY(), 2);
    EXPECT_TRUE(GOM::NIGHT_PUSH_ON());

    Bytes expected = {0, 1, 0, 1, 3, 0, 7, 1, 0x00, 0x00, 0xF0, 0x41, 0, 1, 0x00, 0x00, 0x48, 0x42,
                      1, 1, 1, 1, 1, 1, 2, 1, 1};
    EXPECT_EQ(FileBytes(), expected);
}

TEST_F(GameOptionTest, WholeFileIsReadAsItStands) {
    Bytes file = DefaultFile(1);
    file[0] = 5;  // any non-zero byte is true
    file[1] = 0;
    file[6] = 2;
    file[12] = 1;
    file[24] = 0;
    file[26] = 0;
    PutFloat(file, 8, 12.5f);
    PutFloat(file, 14, -3.0f);
    WriteFile(file);
    GOM::Initialize();
    EXPECT_TRUE(GOM::BGM_SOUND_ON());
    EXPECT_FALSE(GOM::EFFECT_SOUND_ON());
    EXPECT_EQ(GOM::VSYNC_COUNT(), 2);
    EXPECT_TRUE(GOM::USE_BATTER_CAMERA());
    EXPECT_EQ(GOM::QUALITY(), 0);
    EXPECT_FALSE(GOM::NIGHT_PUSH_ON());
    EXPECT_FLOAT_EQ(GOM::CROWD_AMOUNT(), 12.5f);
    EXPECT_FLOAT_EQ(GOM::STICK_OPTION(), -3.0f);
    EXPECT_EQ(FileBytes(), file);  // read fine: not rewritten, the 5 stays
}

TEST_F(GameOptionTest, LongerFileLetsTheLastRecordWin) {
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
    engine::Application::systemLanguageCode("en");
    file.insert(file.end(), {0, 0, 0, 0, 5});
    WriteFile(file);
    GOM::Initialize();
    EXPECT_FALSE(GOM::BGM_SOUND_ON());
    EXPECT_EQ(GOM::LANGUAGE_TYPE(), SI_LANGUAGE_TYPE::E_CN2);
    EXPECT_TRUE(GOM::COMMENTARY_SOUND_ON());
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

    ResetProcessState();
    GOM::Initialize();
    EXPECT_FALSE(GOM::AMBIENT_SOUND_ON());
    EXPECT_EQ(GOM::LANGUAGE_TYPE(), SI_LANGUAGE_TYPE::E_CN2);
    EXPECT_EQ(GOM::METRIC_SYSTEM(), 1);
    EXPECT_FLOAT_EQ(GOM::CROWD_AMOUNT(), 50.0f);
    EXPECT_FALSE(GOM::USE_NOTIFY_TIME());
    EXPECT_EQ(GOM::QUALITY(), 2);
    EXPECT_FALSE(GOM::PUSH_ON());
    EXPECT_TRUE(GOM::USE_3D_CROWD());
    EXPECT_EQ(FileBytes().size(), 27u);
}

TEST_F(GameOptionTest, InitializeTurnsTheTimeMachineOff) {
    GOM::USE_TIMEMACHINE(true);
    GOM::Initialize();
    EXPECT_FALSE(GOM::USE_TIMEMACHINE());
    EXPECT_TRUE(GOM::USE_FIXED_UPDATE());
    EXPECT_TRUE(GOM::USE_DUGOUT());
}

// Every table indexed by the language has six slots: a language byte outside them is mended to the
// system language and the file rewritten; a quality outside 0 to 2 is kept as it stands.
TEST_F(GameOptionTest, OutOfRangeLanguageIsMendedAndQualityKept) {
    engine::Application::systemLanguageCode("es");
    for (uint8_t language : {6, 7, 200, 255}) {
        ResetProcessState();
        Bytes file = DefaultFile(language);
        file[24] = 9;
        WriteFile(file);
        GOM::Initialize();
        EXPECT_EQ(GOM::LANGUAGE_TYPE(), SI_LANGUAGE_TYPE::E_ESP) << int(language);
        EXPECT_EQ(GOM::QUALITY(), 9);
        Bytes expected = file;
        expected[4] = 3;
        EXPECT_EQ(FileBytes(), expected);
    }
}

TEST_F(GameOptionTest, AnyFileContentLoadsWithoutFailing) {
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
        size_t written = FileBytes().size();
        EXPECT_TRUE(written == size || written == 27u) << size;
    }

    // A large file: only its last record counts, cut short here, so it becomes one record.
    ResetProcessState();
    Bytes large(1000003, 1);
    WriteFile(large);
    GOM::Initialize();
    EXPECT_EQ(GOM::LANGUAGE_TYPE(), SI_LANGUAGE_TYPE::E_EN);
    EXPECT_EQ(GOM::QUALITY(), 2);
    EXPECT_EQ(FileBytes().size(), 27u);
}

TEST_F(GameOptionTest, UnwritableFileIsAnIoError) {
    std::filesystem::create_directories(OptionPath());  // a folder where the file should be
    EXPECT_THROW(GOM::Initialize(), engine::IoError);
}

TEST_F(GameOptionTest, BuildSwitches) {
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
    for (auto [vsync, rate] : {std::pair{0, 30}, {1, 60}, {2, 60}, {255, 60}}) {
        GOM::VSYNC_COUNT(static_cast<uint8_t>(vsync));
        options.SetOptionSetting();
        EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
        EXPECT_EQ(engine::Application::targetFrameRate(), rate) << vsync;
    }
}

}  // namespace
}  // namespace ballpark::test
