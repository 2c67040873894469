/*
 * Loads, checks and stores the user's settings as one fixed-size binary record, held in memory in
 * the state reached through S(). Initialize has to run first, because it builds the path that
 * reading and saving use. It writes defaults when the file is missing; otherwise it reads the file
 * and writes it again if the read reports damage. Reading and saving depend on each other: the
 * order of their calls is the file layout.
 */
#include "foundation/GAME_OPTION_MANAGER.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/enum/Enum.h"
#include "engine/io/Application.h"
#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "engine/io/Stream.h"
#include "engine/log/Console.h"

namespace ballpark {

// Looked up on each call, so the settings follow whichever context is current.
GAME_OPTION_MANAGER::State& GAME_OPTION_MANAGER::S() { return EngineContext::Current().Get<State>(); }

// This clears the file path too, so Initialize must run again before the next save.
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
    S().m_OptionFilePath = Application::persistentDataPath() + "/" + kFileStem + std::to_string(S().m_Version);
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as present
    // and goes to the read path instead of being taken for a first start.
    if (!std::filesystem::exists(std::filesystem::symlink_status(S().m_OptionFilePath, ec))) {
        NoteLaterFormats();
        DefaultSetting();
        SaveGameOptionData();
        return;
    }
    // Stays false when the read throws, so the one save below serves both a mended record and a
    // file replaced by defaults.
    bool ok = false;
    try {
        ok = ReadGameOptionData();
    } catch (const IoError& e) {
        Console::LogWarning("the options file '" + S().m_OptionFilePath + "' cannot be read (" + e.what() +
                            "): the default settings are used and the file is written again");
        DefaultSetting();
    }
    if (!ok) SaveGameOptionData();
}

void GAME_OPTION_MANAGER::NoteLaterFormats() {
    std::vector<std::string> later;
    try {
        for (const std::string& file : Directory::GetFiles(Application::persistentDataPath())) {
            const std::string name = Path::GetFileName(file);
            // The min keeps substr from throwing on names shorter than the stem; whether the name
            // really starts with the stem is tested below.
            const std::string digits = name.substr(std::min(name.size(), std::strlen(kFileStem)));
            int32_t version = 0;
            // The number must fill the whole rest of the name: "GameOption12" gives 12 and is
            // noted, "GameOption4.bak" stops at the dot and is not, and "GameOption3" is not above
            // the current version.
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), version);
            if (name.rfind(kFileStem, 0) == 0 && !digits.empty() && error == std::errc() &&
                end == digits.data() + digits.size() && version > S().m_Version)
                later.push_back(name);
        }
    } catch (const IoError&) {
        return;  // no folder to look in: nothing was kept there
    }
    if (later.empty()) return;
    std::string names;
    for (const std::string& name : later) names += (names.empty() ? "" : ", ") + name;
    Console::LogWarning("the options file of a later format (" + names + ") is left as it is: this client keeps its " +
                        "settings in " + kFileStem + std::to_string(S().m_Version) + " and starts from the default settings");
}

// Members not assigned here keep their present values; on a fresh State that leaves both push
// switches true. Quality starts at 1 here, while a damaged quality byte falls back to 2 in
// ReadGameOptionData.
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

namespace {

// A float option's range, with the text the warnings show.
bool InRange(float value, float lo, float hi) { return value >= lo && value <= hi; }

// Default stream formatting keeps the warnings short: 30.0f shows as "30", where std::to_string
// would give "30.000000".
std::string FloatText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

// Errors from the file check, the opening and the seek leave as IoError before any setting is
// assigned, so the caller can apply a full set of defaults. Errors while reading a field are
// caught inside and become fallbacks.
bool GAME_OPTION_MANAGER::ReadGameOptionData() {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(S().m_OptionFilePath, ec);
    // A folder at this path, for example, is turned into an IoError here, which Initialize answers
    // with defaults.
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw IoError("'" + S().m_OptionFilePath + "' is not a file");
    FileStream stream(S().m_OptionFilePath, FileMode::Open);
    BinaryReader reader(stream);
    const int64_t length = reader.Length();
    if (length == 0) {
        Console::LogWarning("the options file '" + S().m_OptionFilePath +
                            "' is empty: the default settings are used, as at a first start, and written");
        DefaultSetting();
        return false;
    }
    // Every record overwrites every field, so only the last one (whole or cut short) decides: skip
    // the records before it instead of reading them all.
    const int64_t recordStart = ((length - 1) / kRecordSize) * kRecordSize;
    reader.Position(recordStart);
    bool ok = true;

    // A field the record is too short for takes its fallback, and so do the fields after it; the
    // warning names the first of them.
    bool cut = false;
    // Once cut is set nothing more is read; otherwise a one-byte field after a failed float could
    // pick up that float's leftover bytes. The result takes the fallback's type.
    auto field = [&](const char* name, auto read, auto fallback) -> decltype(fallback) {
        if (cut) return fallback;
        try {
            return read();
        } catch (const IoError&) {
            cut = true;
            ok = false;
            Console::LogWarning("the options file ends inside its record (" + std::to_string(length - recordStart) +
                                " of " + std::to_string(kRecordSize) + " bytes): " + name +
                                " and the settings after it take their defaults");
            return fallback;
        }
    };
    // A value outside its range is damage, not a choice: it takes its fallback, with a warning.
    auto outOfRange = [&](const char* name, const std::string& value, const char* range, const std::string& fallback) {
        ok = false;
        Console::LogWarning(std::string("the options file's ") + name + " " + value + " is outside " + range +
                            ": it takes its default " + fallback);
    };
    auto readBool = [&](const char* name, bool fallback) {
        return field(name, [&] { return reader.ReadBoolean(); }, fallback);
    };
    auto readByte = [&](const char* name, uint8_t fallback) {
        return field(name, [&] { return reader.ReadByte(); }, fallback);
    };
    auto readFloat = [&](const char* name, float fallback, float lo, float hi, const char* range) {
        const float value = field(name, [&] { return reader.ReadSingle(); }, fallback);
        // Not a number fails both comparisons, so it is rejected too. A fallback returned for a
        // cut record lies within the range and causes no second warning.
        if (InRange(value, lo, hi)) return value;
        outOfRange(name, FloatText(value), range, FloatText(fallback));
        return fallback;
    };

    // Fields are read by position alone, so these calls must keep the order and widths of
    // SaveGameOptionData; swapping two would shift or exchange settings without an error.
    S().m_BGM_SoundOn = readBool("BGM_SOUND_ON", true);
    S().m_Effect_SoundOn = readBool("EFFECT_SOUND_ON", true);
    S().m_Ambient_SoundOn = readBool("AMBIENT_SOUND_ON", true);
    S().m_PushAlarmOn = readBool("PUSH_ALARM_ON", true);
    const SI_LANGUAGE_TYPE systemLanguage = GetSystemLanguageType();
    uint8_t language = readByte("LANGUAGE_TYPE", static_cast<uint8_t>(systemLanguage));
    // Tested on the raw byte, before the cast, so that no value beyond the tables becomes a
    // language: a stored 9 turns into the system language.
    if (language >= static_cast<uint8_t>(SI_LANGUAGE_TYPE::E_MAX)) {
        // Every per-language table has six slots.
        outOfRange("LANGUAGE_TYPE", std::to_string(language), "0 to 5",
                   Enum<SI_LANGUAGE_TYPE>::ToString(systemLanguage) + " (the system language)");
        language = static_cast<uint8_t>(systemLanguage);
    }
    S().m_LanguageType = static_cast<SI_LANGUAGE_TYPE>(language);
    S().m_Commentary_SoundOn = readBool("COMMENTARY_SOUND_ON", true);
    // Every byte is a frame-rate choice (0 is 30 frames a second, any other 60) and a unit choice (0
    // metric, any other miles per hour).
    S().m_VSyncSount = readByte("VSYNC_COUNT", 0);
    S().m_MetricSystem = readByte("METRIC_SYSTEM", 0);
    S().m_fCrowdAmount = readFloat("CROWD_AMOUNT", 30.0f, kMinCrowdAmount, kMaxCrowdAmount, "0 to 100");
    S().m_bUseBatterCamera = readBool("USE_BATTER_CAMERA", false);
    S().m_bUseEmoticon = readBool("USE_EMOTICON", true);
    S().m_fStickOption = readFloat("STICK_OPTION", 50.0f, kMinStickOption, kMaxStickOption, "0 to 100");
    S().m_bUseNotify = readBool("USE_NOTIFY", true);
    S().m_bUseNotifyFree = readBool("USE_NOTIFY_FREE", true);
    S().m_bUseNotifyWinBall = readBool("USE_NOTIFY_WINBALL", true);
    S().m_bUseNotifyTime = readBool("USE_NOTIFY_TIME", true);
    S().m_bUseNotifyReward = readBool("USE_NOTIFY_REWARD", true);
    S().m_bUseNotifyEvent = readBool("USE_NOTIFY_EVENT", true);
    uint8_t quality = readByte("QUALITY", 2);
    // The byte is unsigned, so only the upper bound needs a test: a stored 7 becomes 2.
    if (quality > kMaxQuality) {
        outOfRange("QUALITY", std::to_string(quality), "0 to 2", "2");
        quality = 2;
    }
    S().m_QualityOption = quality;
    S().m_bPush = readBool("PUSH_ON", true);
    S().m_bNightPush = readBool("NIGHT_PUSH_ON", true);
    // Closed before returning, because Initialize may replace the file at this same path next.
    stream.Close();
    return ok;
}

// The 19 one-byte values and two four-byte floats add up to kRecordSize, 27. A new setting belongs
// at the end here and in ReadGameOptionData, with kRecordSize raised to match; a single 27-byte
// record then reads as cut short, and only the new setting takes its fallback.
void GAME_OPTION_MANAGER::SaveGameOptionData() {
    BinaryWriter writer;
    writer.Write(S().m_BGM_SoundOn);
    writer.Write(S().m_Effect_SoundOn);
    writer.Write(S().m_Ambient_SoundOn);
    writer.Write(S().m_PushAlarmOn);
    // Cast to one byte to match the readByte that loads it, whatever the enumeration's own width.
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
