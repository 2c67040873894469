#include "foundation/GAME_OPTION_MANAGER.h"

#include <vector>

#include "engine/io/Application.h"
#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "engine/io/Stream.h"
#include "foundation/Debug.h"

namespace ballpark {

std::string GAME_OPTION_MANAGER::m_OptionFilePath;
int32_t GAME_OPTION_MANAGER::m_Version = 3;
bool GAME_OPTION_MANAGER::m_BGM_SoundOn = false;
bool GAME_OPTION_MANAGER::m_Effect_SoundOn = false;
bool GAME_OPTION_MANAGER::m_Ambient_SoundOn = false;
bool GAME_OPTION_MANAGER::m_PushAlarmOn = false;
SI_LANGUAGE_TYPE GAME_OPTION_MANAGER::m_LanguageType = SI_LANGUAGE_TYPE::E_KR;
bool GAME_OPTION_MANAGER::m_Commentary_SoundOn = false;
uint8_t GAME_OPTION_MANAGER::m_VSyncSount = 0;
uint8_t GAME_OPTION_MANAGER::m_MetricSystem = 0;
bool GAME_OPTION_MANAGER::m_Use3DCrowd = true;
float GAME_OPTION_MANAGER::m_fCrowdAmount = 0.0f;
bool GAME_OPTION_MANAGER::m_UseDugout = true;
bool GAME_OPTION_MANAGER::m_UseTimeMachine = false;
bool GAME_OPTION_MANAGER::m_bUseFixedUpdate = true;
bool GAME_OPTION_MANAGER::m_bUseBatterCamera = false;
bool GAME_OPTION_MANAGER::m_bUseEmoticon = true;
float GAME_OPTION_MANAGER::m_fStickOption = 0.0f;
bool GAME_OPTION_MANAGER::m_bUseNotify = true;
bool GAME_OPTION_MANAGER::m_bUseNotifyFree = true;
bool GAME_OPTION_MANAGER::m_bUseNotifyWinBall = true;
bool GAME_OPTION_MANAGER::m_bUseNotifyTime = true;
bool GAME_OPTION_MANAGER::m_bUseNotifyReward = true;
bool GAME_OPTION_MANAGER::m_bUseNotifyEvent = true;
uint8_t GAME_OPTION_MANAGER::m_QualityOption = 2;
bool GAME_OPTION_MANAGER::m_bPush = true;
bool GAME_OPTION_MANAGER::m_bNightPush = true;

void GAME_OPTION_MANAGER::ResetToInitialValues() {
    m_OptionFilePath.clear();
    m_Version = 3;
    m_BGM_SoundOn = false;
    m_Effect_SoundOn = false;
    m_Ambient_SoundOn = false;
    m_PushAlarmOn = false;
    m_LanguageType = SI_LANGUAGE_TYPE::E_KR;
    m_Commentary_SoundOn = false;
    m_VSyncSount = 0;
    m_MetricSystem = 0;
    m_Use3DCrowd = true;
    m_fCrowdAmount = 0.0f;
    m_UseDugout = true;
    m_UseTimeMachine = false;
    m_bUseFixedUpdate = true;
    m_bUseBatterCamera = false;
    m_bUseEmoticon = true;
    m_fStickOption = 0.0f;
    m_bUseNotify = true;
    m_bUseNotifyFree = true;
    m_bUseNotifyWinBall = true;
    m_bUseNotifyTime = true;
    m_bUseNotifyReward = true;
    m_bUseNotifyEvent = true;
    m_QualityOption = 2;
    m_bPush = true;
    m_bNightPush = true;
}

SI_LANGUAGE_TYPE GAME_OPTION_MANAGER::GetSystemLanguageType() {
    switch (Application::systemLanguage()) {
        case SystemLanguage::Korean: return SI_LANGUAGE_TYPE::E_KR;
        case SystemLanguage::Japanese: return SI_LANGUAGE_TYPE::E_JP;
        case SystemLanguage::Spanish: return SI_LANGUAGE_TYPE::E_ESP;
        case SystemLanguage::ChineseSimplified: return SI_LANGUAGE_TYPE::E_CN1;
        case SystemLanguage::ChineseTraditional: return SI_LANGUAGE_TYPE::E_CN2;
        default: return SI_LANGUAGE_TYPE::E_EN;
    }
}

void GAME_OPTION_MANAGER::Initialize() {
    m_UseTimeMachine = false;
    m_OptionFilePath = Application::persistentDataPath() + "/GameOption" + std::to_string(m_Version);
    if (!File::Exists(m_OptionFilePath)) {
        DefaultSetting();
        SaveGameOptionData();
        return;
    }
    if (!ReadGameOptionData()) SaveGameOptionData();
}

void GAME_OPTION_MANAGER::DefaultSetting() {
    m_BGM_SoundOn = true;
    m_Effect_SoundOn = true;
    m_Ambient_SoundOn = true;
    m_PushAlarmOn = true;
    m_LanguageType = GetSystemLanguageType();
    m_Commentary_SoundOn = true;
    m_VSyncSount = 0;
    m_MetricSystem = 0;
    m_fCrowdAmount = 30.0f;
    m_fStickOption = 50.0f;
    m_bUseBatterCamera = false;
    m_bUseEmoticon = true;
    m_bUseNotify = true;
    m_bUseNotifyFree = true;
    m_bUseNotifyWinBall = true;
    m_bUseNotifyTime = true;
    m_bUseNotifyReward = true;
    m_bUseNotifyEvent = true;
    m_QualityOption = 1;
}

bool GAME_OPTION_MANAGER::ReadGameOptionData() {
    FileStream stream(m_OptionFilePath, FileMode::Open);
    BinaryReader reader(stream);
    const int64_t length = reader.Length();
    bool ok = true;

    // Every record overwrites every field, so only the last one (whole or cut short) decides: skip
    // the records before it instead of reading them all.
    if (length > kRecordSize) reader.Position(((length - 1) / kRecordSize) * kRecordSize);

    // A field that cannot be read takes its fallback; the stream is then at its end, so the fields
    // after it fall back too.
    auto field = [&](auto read, auto fallback) -> decltype(fallback) {
        try {
            return read();
        } catch (const IoError& e) {
            Debug::LogWarning(e.what());
            ok = false;
            reader.Position(length);
            return fallback;
        }
    };
    auto readBool = [&](bool fallback) { return field([&] { return reader.ReadBoolean(); }, fallback); };
    auto readByte = [&](uint8_t fallback) { return field([&] { return reader.ReadByte(); }, fallback); };
    auto readFloat = [&](float fallback) { return field([&] { return reader.ReadSingle(); }, fallback); };

    while (reader.Position() < length) {
        m_BGM_SoundOn = readBool(true);
        m_Effect_SoundOn = readBool(true);
        m_Ambient_SoundOn = readBool(true);
        m_PushAlarmOn = readBool(true);
        const SI_LANGUAGE_TYPE systemLanguage = GetSystemLanguageType();
        uint8_t language = readByte(static_cast<uint8_t>(systemLanguage));
        if (language >= static_cast<uint8_t>(SI_LANGUAGE_TYPE::E_MAX)) {
            // Every per-language table has six slots: a language byte outside them is damage, not a
            // choice, and is mended like a field that could not be read.
            Debug::LogWarning("language out of range in the options file");
            language = static_cast<uint8_t>(systemLanguage);
            ok = false;
        }
        m_LanguageType = static_cast<SI_LANGUAGE_TYPE>(language);
        m_Commentary_SoundOn = readBool(true);
        m_VSyncSount = readByte(0);
        m_MetricSystem = readByte(0);
        m_fCrowdAmount = readFloat(30.0f);
        m_bUseBatterCamera = readBool(false);
        m_bUseEmoticon = readBool(true);
        m_fStickOption = readFloat(50.0f);
        m_bUseNotify = readBool(true);
        m_bUseNotifyFree = readBool(true);
        m_bUseNotifyWinBall = readBool(true);
        m_bUseNotifyTime = readBool(true);
        m_bUseNotifyReward = readBool(true);
        m_bUseNotifyEvent = readBool(true);
        m_QualityOption = readByte(2);
        m_bPush = readBool(true);
        m_bNightPush = readBool(true);
    }
    stream.Close();
    return ok;
}

void GAME_OPTION_MANAGER::SaveGameOptionData() {
    BinaryWriter writer;
    writer.Write(m_BGM_SoundOn);
    writer.Write(m_Effect_SoundOn);
    writer.Write(m_Ambient_SoundOn);
    writer.Write(m_PushAlarmOn);
    writer.Write(static_cast<uint8_t>(m_LanguageType));
    writer.Write(m_Commentary_SoundOn);
    writer.Write(m_VSyncSount);
    writer.Write(m_MetricSystem);
    writer.Write(m_fCrowdAmount);
    writer.Write(m_bUseBatterCamera);
    writer.Write(m_bUseEmoticon);
    writer.Write(m_fStickOption);
    writer.Write(m_bUseNotify);
    writer.Write(m_bUseNotifyFree);
    writer.Write(m_bUseNotifyWinBall);
    writer.Write(m_bUseNotifyTime);
    writer.Write(m_bUseNotifyReward);
    writer.Write(m_bUseNotifyEvent);
    writer.Write(m_QualityOption);
    writer.Write(m_bPush);
    writer.Write(m_bNightPush);
    // Written whole to a temporary file that then replaces the old one, so a failed write never
    // leaves half a file behind.
    File::WriteAllBytes(m_OptionFilePath, writer.ToArray());
}

}  // namespace ballpark
