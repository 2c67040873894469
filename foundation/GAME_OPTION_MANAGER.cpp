#include "foundation/GAME_OPTION_MANAGER.h"

#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/io/Application.h"
#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "engine/io/Stream.h"
#include "foundation/Debug.h"

namespace ballpark {

GAME_OPTION_MANAGER::State& GAME_OPTION_MANAGER::S() { return EngineContext::Current().Get<State>(); }

void GAME_OPTION_MANAGER::ResetToInitialValues() { S() = State(); }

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
    S().m_UseTimeMachine = false;
    S().m_OptionFilePath = Application::persistentDataPath() + "/GameOption" + std::to_string(S().m_Version);
    if (!File::Exists(S().m_OptionFilePath)) {
        DefaultSetting();
        SaveGameOptionData();
        return;
    }
    if (!ReadGameOptionData()) SaveGameOptionData();
}

void GAME_OPTION_MANAGER::DefaultSetting() {
    S().m_BGM_SoundOn = true;
    S().m_Effect_SoundOn = true;
    S().m_Ambient_SoundOn = true;
    S().m_PushAlarmOn = true;
    S().m_LanguageType = GetSystemLanguageType();
    S().m_Commentary_SoundOn = true;
    S().m_VSyncSount = 0;
    S().m_MetricSystem = 0;
    S().m_fCrowdAmount = 30.0f;
    S().m_fStickOption = 50.0f;
    S().m_bUseBatterCamera = false;
    S().m_bUseEmoticon = true;
    S().m_bUseNotify = true;
    S().m_bUseNotifyFree = true;
    S().m_bUseNotifyWinBall = true;
    S().m_bUseNotifyTime = true;
    S().m_bUseNotifyReward = true;
    S().m_bUseNotifyEvent = true;
    S().m_QualityOption = 1;
}

bool GAME_OPTION_MANAGER::ReadGameOptionData() {
    FileStream stream(S().m_OptionFilePath, FileMode::Open);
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
        S().m_BGM_SoundOn = readBool(true);
        S().m_Effect_SoundOn = readBool(true);
        S().m_Ambient_SoundOn = readBool(true);
        S().m_PushAlarmOn = readBool(true);
        const SI_LANGUAGE_TYPE systemLanguage = GetSystemLanguageType();
        uint8_t language = readByte(static_cast<uint8_t>(systemLanguage));
        if (language >= static_cast<uint8_t>(SI_LANGUAGE_TYPE::E_MAX)) {
            // Every per-language table has six slots: a language byte outside them is damage, not a
            // choice, and is mended like a field that could not be read.
            Debug::LogWarning("language out of range in the options file");
            language = static_cast<uint8_t>(systemLanguage);
            ok = false;
        }
        S().m_LanguageType = static_cast<SI_LANGUAGE_TYPE>(language);
        S().m_Commentary_SoundOn = readBool(true);
        S().m_VSyncSount = readByte(0);
        S().m_MetricSystem = readByte(0);
        S().m_fCrowdAmount = readFloat(30.0f);
        S().m_bUseBatterCamera = readBool(false);
        S().m_bUseEmoticon = readBool(true);
        S().m_fStickOption = readFloat(50.0f);
        S().m_bUseNotify = readBool(true);
        S().m_bUseNotifyFree = readBool(true);
        S().m_bUseNotifyWinBall = readBool(true);
        S().m_bUseNotifyTime = readBool(true);
        S().m_bUseNotifyReward = readBool(true);
        S().m_bUseNotifyEvent = readBool(true);
        S().m_QualityOption = readByte(2);
        S().m_bPush = readBool(true);
        S().m_bNightPush = readBool(true);
    }
    stream.Close();
    return ok;
}

void GAME_OPTION_MANAGER::SaveGameOptionData() {
    BinaryWriter writer;
    writer.Write(S().m_BGM_SoundOn);
    writer.Write(S().m_Effect_SoundOn);
    writer.Write(S().m_Ambient_SoundOn);
    writer.Write(S().m_PushAlarmOn);
    writer.Write(static_cast<uint8_t>(S().m_LanguageType));
    writer.Write(S().m_Commentary_SoundOn);
    writer.Write(S().m_VSyncSount);
    writer.Write(S().m_MetricSystem);
    writer.Write(S().m_fCrowdAmount);
    writer.Write(S().m_bUseBatterCamera);
    writer.Write(S().m_bUseEmoticon);
    writer.Write(S().m_fStickOption);
    writer.Write(S().m_bUseNotify);
    writer.Write(S().m_bUseNotifyFree);
    writer.Write(S().m_bUseNotifyWinBall);
    writer.Write(S().m_bUseNotifyTime);
    writer.Write(S().m_bUseNotifyReward);
    writer.Write(S().m_bUseNotifyEvent);
    writer.Write(S().m_QualityOption);
    writer.Write(S().m_bPush);
    writer.Write(S().m_bNightPush);
    // Written whole to a temporary file that then replaces the old one, so a failed write never
    // leaves half a file behind.
    File::WriteAllBytes(S().m_OptionFilePath, writer.ToArray());
}

}  // namespace ballpark
