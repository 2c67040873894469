#pragma once
// PlayerPrefs: the client's small preferences (sound volume, chosen options), by key, kept in one
// file of the data folder, "prefs.json" under Application::persistentDataPath:
//
//     { "Sound": 0.5, "Quality": 2, "Name": "Guest" }
//
// A key holds an integer, a float or a text; a getter asked for another kind than the key holds
// returns the fallback, as for a missing key. The store is read on first use (and again when the
// data folder has changed since) and every change is written at once, atomically, so a preference
// set before a crash is kept. A file that is not a preferences text is logged as a warning and the
// store starts empty (the file is replaced at the next change); a file that cannot be written is
// logged and the change kept in memory. One store per engine context; main thread only.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferencesFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PlayerPrefs {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0);
    static void SetInt(const std::string& key, std::int32_t value);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, const std::string& value);

    // The file of the current data folder.
    static std::string path();
    // The preferences of a stored text; PreferencesFormatError saying why when it is not one.
    static std::map<std::string, Value> Parse(std::string_view text);
    // The stored text of preferences (what Parse reads back).
    static std::string Write(const std::map<std::string, Value>& values);
};

}  // namespace engine
