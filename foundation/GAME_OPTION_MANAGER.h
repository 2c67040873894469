#pragma once
// The user's settings, loaded from and saved to the options file "GameOption3" in the persistent
// data folder, plus a few run-time switches that are never stored.
//
// The file is 27 bytes, little-endian, no header:
//   0 BGM  1 effect  2 ambient  3 push alarm  4 language (byte)  5 commentary  6 vsync (byte)
//   7 metric (byte)  8 crowd amount (float32)  12 batter camera  13 emoticon  14 stick (float32)
//   18..23 the six notification settings  24 quality (byte)  25 push  26 night push
// (bools 0/1; any non-zero byte reads as true). A longer file is read record after record and the
// last record wins.
//
// Every field read is checked against its range: the language 0 to 5, the crowd amount and the stick
// setting 0 to 100 (a percentage each; not a number is outside), the quality 0 to 2; every byte is a
// bool, a frame-rate choice or a unit choice. A damaged file is mended and rewritten whole, and each
// damage is one console warning:
//   - a value outside its range takes its read fallback, the warning naming the setting;
//   - a record cut short gives its missing fields their read fallbacks;
//   - an empty file, or one that cannot be read at all, gives the default settings of a first start
//     (the system language among them).
// Read fallbacks: the bools true but the batter camera false, the system language, frame rate and
// unit 0, crowd 30, stick 50, quality 2. A first start in this format while a file of a later format
// (GameOption4 and on) is in the folder says so and leaves that file alone.
//
// Setting a property changes memory only; callers save with SaveGameOptionData.
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "foundation/SI_LANGUAGE_TYPE.h"

namespace ballpark {

class GAME_OPTION_MANAGER {
public:
    static constexpr int kRecordSize = 27;
    static constexpr const char* kFileStem = "GameOption";
    static constexpr float kMinCrowdAmount = 0.0f;
    static constexpr float kMaxCrowdAmount = 100.0f;
    static constexpr float kMinStickOption = 0.0f;
    static constexpr float kMaxStickOption = 100.0f;
    static constexpr uint8_t kMaxQuality = 2;

    // Builds the path, then loads the file (rewriting it when it was damaged), or writes the defaults
    // when there is none.
    static void Initialize();
    // Writes every stored setting to the options file (created or truncated).
    static void SaveGameOptionData();

    // The interface language for the system language (Korean, Japanese, Spanish, simplified and
    // traditional Chinese; English for every other).
    static SI_LANGUAGE_TYPE GetSystemLanguageType();

    static const std::string& OptionFilePath() { return S().m_OptionFilePath; }

    static bool BGM_SOUND_ON() { return S().m_BGM_SoundOn; }
    static void BGM_SOUND_ON(bool value) { S().m_BGM_SoundOn = value; }
    static bool EFFECT_SOUND_ON() { return S().m_Effect_SoundOn; }
    static void EFFECT_SOUND_ON(bool value) { S().m_Effect_SoundOn = value; }
    static bool AMBIENT_SOUND_ON() { return S().m_Ambient_SoundOn; }
    static void AMBIENT_SOUND_ON(bool value) { S().m_Ambient_SoundOn = value; }
    static bool PUSH_ALARM_ON() { return S().m_PushAlarmOn; }
    static void PUSH_ALARM_ON(bool value) { S().m_PushAlarmOn = value; }
    static SI_LANGUAGE_TYPE LANGUAGE_TYPE() { return S().m_LanguageType; }
    static void LANGUAGE_TYPE(SI_LANGUAGE_TYPE value) { S().m_LanguageType = value; }
    static bool COMMENTARY_SOUND_ON() { return S().m_Commentary_SoundOn; }
    static void COMMENTARY_SOUND_ON(bool value) { S().m_Commentary_SoundOn = value; }
    static uint8_t VSYNC_COUNT() { return S().m_VSyncSount; }
    static void VSYNC_COUNT(uint8_t value) { S().m_VSyncSount = value; }
    static uint8_t METRIC_SYSTEM() { return S().m_MetricSystem; }
    static void METRIC_SYSTEM(uint8_t value) { S().m_MetricSystem = value; }
    static bool USE_3D_CROWD() { return S().m_Use3DCrowd; }
    static void USE_3D_CROWD(bool value) { S().m_Use3DCrowd = value; }
    static float CROWD_AMOUNT() { return S().m_fCrowdAmount; }
    static void CROWD_AMOUNT(float value) { S().m_fCrowdAmount = value; }
    static bool USE_DUGOUT() { return S().m_UseDugout; }
    static void USE_DUGOUT(bool value) { S().m_UseDugout = value; }
    static bool USE_TIMEMACHINE() { return S().m_UseTimeMachine; }
    static void USE_TIMEMACHINE(bool value) { S().m_UseTimeMachine = value; }
    static bool USE_FIXED_UPDATE() { return S().m_bUseFixedUpdate; }
    static void USE_FIXED_UPDATE(bool value) { S().m_bUseFixedUpdate = value; }
    static bool USE_BATTER_CAMERA() { return S().m_bUseBatterCamera; }
    static void USE_BATTER_CAMERA(bool value) { S().m_bUseBatterCamera = value; }
    static bool USE_EMOTICON() { return S().m_bUseEmoticon; }
    static void USE_EMOTICON(bool value) { S().m_bUseEmoticon = value; }
    static float STICK_OPTION() { return S().m_fStickOption; }
    static void STICK_OPTION(float value) { S().m_fStickOption = value; }
    static bool USE_NOTIFY() { return S().m_bUseNotify; }
    static void USE_NOTIFY(bool value) { S().m_bUseNotify = value; }
    static bool USE_NOTIFY_FREE() { return S().m_bUseNotifyFree; }
    static void USE_NOTIFY_FREE(bool value) { S().m_bUseNotifyFree = value; }
    static bool USE_NOTIFY_WINBALL() { return S().m_bUseNotifyWinBall; }
    static void USE_NOTIFY_WINBALL(bool value) { S().m_bUseNotifyWinBall = value; }
    static bool USE_NOTIFY_TIME() { return S().m_bUseNotifyTime; }
    static void USE_NOTIFY_TIME(bool value) { S().m_bUseNotifyTime = value; }
    static bool USE_NOTIFY_REWARD() { return S().m_bUseNotifyReward; }
    static void USE_NOTIFY_REWARD(bool value) { S().m_bUseNotifyReward = value; }
    static bool USE_NOTIFY_EVENT() { return S().m_bUseNotifyEvent; }
    static void USE_NOTIFY_EVENT(bool value) { S().m_bUseNotifyEvent = value; }
    static uint8_t QUALITY() { return S().m_QualityOption; }
    static void QUALITY(uint8_t value) { S().m_QualityOption = value; }
    static bool PUSH_ON() { return S().m_bPush; }
    static void PUSH_ON(bool value) { S().m_bPush = value; }
    static bool NIGHT_PUSH_ON() { return S().m_bNightPush; }
    static void NIGHT_PUSH_ON(bool value) { S().m_bNightPush = value; }

    // Every member back to its value at process start (tests, and a fresh start of the client).
    static void ResetToInitialValues();

private:
    static void DefaultSetting();
    // False when the file needs writing again: it was empty, cut short or held a value outside its
    // range (each such field then holds its fallback). IoError when it cannot be read.
    static bool ReadGameOptionData();
    // Warns of the options files of later formats in the data folder.
    static void NoteLaterFormats();

    // The state of the current client (a slot of its context).
    struct State {
        std::string m_OptionFilePath;
        int32_t m_Version = 3;
        bool m_BGM_SoundOn = false;
        bool m_Effect_SoundOn = false;
        bool m_Ambient_SoundOn = false;
        bool m_PushAlarmOn = false;
        SI_LANGUAGE_TYPE m_LanguageType = SI_LANGUAGE_TYPE::E_KR;
        bool m_Commentary_SoundOn = false;
        uint8_t m_VSyncSount = 0;
        uint8_t m_MetricSystem = 0;
        bool m_Use3DCrowd = true;
        float m_fCrowdAmount = 0.0f;
        bool m_UseDugout = true;
        bool m_UseTimeMachine = false;
        bool m_bUseFixedUpdate = true;
        bool m_bUseBatterCamera = false;
        bool m_bUseEmoticon = true;
        float m_fStickOption = 0.0f;
        bool m_bUseNotify = true;
        bool m_bUseNotifyFree = true;
        bool m_bUseNotifyWinBall = true;
        bool m_bUseNotifyTime = true;
        bool m_bUseNotifyReward = true;
        bool m_bUseNotifyEvent = true;
        uint8_t m_QualityOption = 2;
        bool m_bPush = true;
        bool m_bNightPush = true;
    };
    static State& S();
};

}  // namespace ballpark
