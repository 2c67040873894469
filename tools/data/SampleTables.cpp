#include "tools/data/SampleTables.h"

#include <stdexcept>

#include "engine/io/File.h"

namespace ballpark::sampledata {

namespace {

constexpr const char* kSeparator = "\xE3\x86\x8D";  // U+318D

}  // namespace

void AddPlaceholderTables(SampleTableSet& out);

SampleTable& SampleTable::RowOf(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) line += kSeparator;
        line += fields[i];
    }
    m_lines.push_back(std::move(line));
    return *this;
}

std::string SampleTable::CheckedText(std::string text) {
    if (text.find(kSeparator) != std::string::npos || text.find('\n') != std::string::npos ||
        text.find('\r') != std::string::npos) {
        throw std::invalid_argument("sample text holds a field separator or a line end: " + text);
    }
    return text;
}

SampleTable& SampleTableSet::Table(const std::string& name) {
    auto& slot = m_tables[name];
    if (!slot) slot = std::make_unique<SampleTable>(name);
    return *slot;
}

size_t SampleTableSet::WriteTo(const std::string& folder) const {
    size_t count = 0;
    for (const auto& [name, table] : m_tables) {
        std::string text;
        for (const std::string& line : table->Lines()) {
            text += line;
            text += '\n';
        }
        const std::string path = engine::Path::Combine(folder, name + ".txt");
        engine::Directory::CreateDirectory(engine::Path::GetDirectoryName(path));
        engine::File::WriteAllText(path, text);
        ++count;
    }
    for (const auto& [name, bytes] : m_raw) {
        const std::string path = engine::Path::Combine(folder, name + ".bytes");
        engine::Directory::CreateDirectory(engine::Path::GetDirectoryName(path));
        engine::File::WriteAllBytes(path, bytes);
        ++count;
    }
    return count;
}

std::map<std::string, SampleTableGenerator>& SampleTableGenerators() {
    static std::map<std::string, SampleTableGenerator> generators;
    return generators;
}

bool RegisterSampleTables(const char* name, SampleTableGenerator generator) {
    auto [it, added] = SampleTableGenerators().emplace(name, generator);
    if (!added) throw std::logic_error(std::string("sample table generator registered twice: ") + name);
    return true;
}

void GenerateSampleTables(SampleTableSet& out) {
    for (const auto& [name, generator] : SampleTableGenerators()) generator(out);
    AddPlaceholderTables(out);
}

}  // namespace ballpark::sampledata
