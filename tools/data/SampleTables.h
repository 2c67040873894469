#pragma once
// The sample data set's generator: every table family adds a generator function that writes the
// rows of its tables, and make_sample_tables runs them all, in name order, into assets/TBL/.
//
//     BALLPARK_SAMPLE_TABLES(RuleTables) {
//         SampleTable& t = out.Table("TBL/SIGameRuleTBL");   // the table's text resource name
//         t.Row(1, "name", 2.5f);                              // fields in file order
//     }
//
// Output is deterministic: numbers are written in invariant notation (floats in their shortest
// round-trip form), rows in the order they were added, lines end with LF, no byte-order mark.
// Random content must come from the set's own SystemRandom (out.Rng(seed)), never from the clock.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/random/SystemRandom.h"
#include "engine/text/Format.h"

namespace ballpark::sampledata {

// One text table: its lines, each a row of fields joined with U+318D.
class SampleTable {
public:
    explicit SampleTable(std::string name) : m_name(std::move(name)) {}

    template <class... T>
    SampleTable& Row(const T&... fields) {
        std::vector<std::string> texts;
        texts.reserve(sizeof...(fields));
        (texts.push_back(Field(fields)), ...);
        return RowOf(texts);
    }
    // A row whose fields are already texts.
    SampleTable& RowOf(const std::vector<std::string>& fields);

    const std::string& Name() const { return m_name; }
    const std::vector<std::string>& Lines() const { return m_lines; }
    size_t RowCount() const { return m_lines.size(); }

    // One field's text: numbers invariant, bools as 1/0 (the flag columns are bytes), enums as their
    // number, texts as they are (a separator or a line end inside a text is refused).
    template <class T>
    static std::string Field(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "1" : "0";
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<long long>(value));
        } else if constexpr (std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t>) {
            return std::to_string(static_cast<int>(value));
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return engine::ToString(value);
        } else {
            return CheckedText(std::string(value));
        }
    }

private:
    static std::string CheckedText(std::string text);

    std::string m_name;
    std::vector<std::string> m_lines;
};

// Every table the generators write, by resource name.
class SampleTableSet {
public:
    // The table of that resource name ("TBL/SIRuleDefineTBL"); made on first use.
    SampleTable& Table(const std::string& name);
    // A generator of its own for each caller: the same seed gives the same draws.
    static engine::SystemRandom Rng(int seed) { return engine::SystemRandom(seed); }

    // A table file that is a raw block of bytes (the spline image), written as <name>.bytes.
    void Raw(const std::string& name, std::vector<std::uint8_t> bytes) { m_raw[name] = std::move(bytes); }
    // True when a generator wrote the file of that resource name, in either kind.
    bool Has(const std::string& name) const { return m_tables.count(name) || m_raw.count(name); }

    const std::map<std::string, std::unique_ptr<SampleTable>>& Tables() const { return m_tables; }
    const std::map<std::string, std::vector<std::uint8_t>>& RawFiles() const { return m_raw; }
    // The file name of a resource under the assets folder: <name>.txt, or <name>.bytes for raw ones.
    std::string FileName(const std::string& name) const { return name + (m_raw.count(name) ? ".bytes" : ".txt"); }
    // Writes every file under the folder; returns the number of files written.
    size_t WriteTo(const std::string& folder) const;

private:
    std::map<std::string, std::unique_ptr<SampleTable>> m_tables;
    std::map<std::string, std::vector<std::uint8_t>> m_raw;
};

using SampleTableGenerator = void (*)(SampleTableSet& out);

// The generators, by name (registered at start-up by BALLPARK_SAMPLE_TABLES).
std::map<std::string, SampleTableGenerator>& SampleTableGenerators();
bool RegisterSampleTables(const char* name, SampleTableGenerator generator);

// Runs every generator, in name order, then writes the smallest valid file for every registry table
// that no generator wrote yet (its rows come with the work on that table).
void GenerateSampleTables(SampleTableSet& out);
// The resource names of the registry tables that only have that smallest file so far.
std::vector<std::string> PlaceholderTables(const SampleTableSet& out);

}  // namespace ballpark::sampledata

#define BALLPARK_SAMPLE_TABLES(Name)                                                                      \
    static void Name(::ballpark::sampledata::SampleTableSet& out);                                        \
    [[maybe_unused]] static const bool Name##_registered = ::ballpark::sampledata::RegisterSampleTables( \
        #Name, &Name);                                                                                    \
    static void Name([[maybe_unused]] ::ballpark::sampledata::SampleTableSet& out)
