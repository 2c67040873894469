/*
 * Keeps one map of typed preferences per engine context in step with a JSON file. Getters, setters
 * and deletions reach the map through Values(), which reads the file when the path differs from
 * the one last read and otherwise answers from memory. A change is made in the map first, then
 * Store() rewrites the whole file from it. Failures to read or write end as warnings in those two
 * functions, while Parse and Write only convert between text and map and touch no shared state.
 */
#include "engine/io/PlayerPrefs.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/context/EngineContext.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"

namespace engine {

namespace {

using json = nlohmann::json;

struct PrefsState {
    // Unset until the first load, so it equals no path and the first access reads the file.
    std::optional<std::string> loadedFrom;  // the file the values were read from
    std::map<std::string, PlayerPrefs::Value> values;
};

PrefsState& S() { return EngineContext::Current().Get<PrefsState>(); }

// The store of the current data folder, read when first asked for there.
std::map<std::string, PlayerPrefs::Value>& Values() {
    PrefsState& s = S();
    const std::string file = PlayerPrefs::path();
    if (s.loadedFrom == file) return s.values;
    // Noted before the read, so a broken file is parsed and warned about once, not at every
    // access.
    s.loadedFrom = file;
    s.values.clear();
    try {
        // With no file at the path the map stays empty and nothing is logged.
        if (auto bytes = File::TryReadAllBytes(file))
            s.values = PlayerPrefs::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const std::exception& e) {
        Console::LogWarning("PlayerPrefs: " + file + ": " + e.what() + "; starting with no preferences");
        s.values.clear();
    }
    return s.values;
}

// Writes the map as it stands without loading it, so callers go through Values() first; otherwise
// an unread, empty map could replace the file.
void Store() {
    const std::string file = PlayerPrefs::path();
    try {
        File::WriteAllText(file, PlayerPrefs::Write(S().values));
    } catch (const std::exception& e) {
        Console::LogWarning("PlayerPrefs: " + file + " is not written (" + e.what() + "); the change is kept until the run ends");
    }
}

template <class T>
T Get(const std::string& key, T fallback) {
    auto& values = Values();
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

void Set(const std::string& key, PlayerPrefs::Value value) {
    Values()[key] = std::move(value);
    Store();
}

}  // namespace

std::string PlayerPrefs::path() { return Application::persistentDataPath() + "/prefs.json"; }

bool PlayerPrefs::HasKey(const std::string& key) { return Values().count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (Values().erase(key) != 0) Store();
}

void PlayerPrefs::DeleteAll() {
    // Values() also marks the path as read, so the cleared map stays in force even when the write
    // below fails.
    Values().clear();
    Store();
}

std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t fallback) { return Get(key, fallback); }
void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // A stored number is a JSON number, which has no NaN or infinity.
    if (!std::isfinite(value)) throw std::invalid_argument("PlayerPrefs: '" + key + "' is not a finite number");
    Set(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

std::map<std::string, PlayerPrefs::Value> PlayerPrefs::Parse(std::string_view text) {
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        throw PreferencesFormatError(std::string("bad JSON: ") + e.what());
    }
    if (!doc.is_object()) throw PreferencesFormatError("expected an object of preferences");
    std::map<std::string, Value> out;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const json& v = it.value();
        const std::string& key = it.key();
        if (v.is_string()) {
            out[key] = v.get<std::string>();
        } else if (v.is_number_integer()) {
            // Non-negative integers are parsed as unsigned, so each form is tested in its own type
            // before the cast: 2147483648 throws, -2147483648 passes. One bad entry rejects the
            // whole text.
            if (v.is_number_unsigned() ? v.get<std::uint64_t>() > 0x7fffffffu
                                       : (v.get<std::int64_t>() < -0x7fffffffll - 1 || v.get<std::int64_t>() > 0x7fffffffll))
                throw PreferencesFormatError("'" + key + "': integer out of range");
            out[key] = static_cast<std::int32_t>(v.get<std::int64_t>());
        } else if (v.is_number_float()) {
            const double d = v.get<double>();
            if (!(d >= -3.4028234663852886e38 && d <= 3.4028234663852886e38))
                throw PreferencesFormatError("'" + key + "': number out of range");
            out[key] = static_cast<float>(d);
        } else {
            throw PreferencesFormatError("'" + key + "': expected a number or a text, found " + v.type_name());
        }
    }
    return out;
}

std::string PlayerPrefs::Write(const std::map<std::string, Value>& values) {
    json doc = json::object();
    for (const auto& [key, value] : values) {
        // float to double is exact, so 0.1f is written as 0.10000000149011612 and reads back as
        // the same float. A whole float such as 1.0 keeps its decimal point and so its kind.
        if (const auto* i = std::get_if<std::int32_t>(&value)) doc[key] = *i;
        else if (const auto* f = std::get_if<float>(&value)) doc[key] = static_cast<double>(*f);
        else doc[key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a key or text is written replaced, never refused.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace engine
