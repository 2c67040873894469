#pragma once
// Test helpers for table loading.
//
// TBLMemorySource: a table source over files held in memory, under their resource names:
//
//     TBLMemorySource files;
//     files.Text("TBL/SITeamColorTBL", {TBLTestRow({"1", "0.5", "0.25", "1"}), TBLTestRow({"2", "0", "0", "0"})});
//     files.Put("TBL_BIN/SITeamColorTBL", bytes);
//     ScopedTBLSource use(files);                 // loads read these files until `use` goes away
//
// Include as "support/tables/TBLMemorySource.h". To load from a folder of files instead: TBLFolderSource folder(dir); ScopedTBLSource use(folder);
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tables/TBLSource.h"

namespace ballpark {

// One text row: the fields joined with U+318D.
std::string TBLTestRow(std::initializer_list<std::string> fields);
// Lines joined with "\n" (no line end after the last).
std::string TBLTestLines(const std::vector<std::string>& lines);
std::vector<std::uint8_t> TBLTestBytes(const std::string& text);

class TBLMemorySource : public TBLSource {
public:
    explicit TBLMemorySource(bool loadBinTBL = true) : m_bLoadBinTBL(loadBinTBL) {}

    void Put(const std::string& name, std::vector<std::uint8_t> bytes) { m_files[name] = std::move(bytes); }
    void Put(const std::string& name, const std::string& text) { m_files[name] = TBLTestBytes(text); }
    // A text table of these rows, one per line.
    void Text(const std::string& name, const std::vector<std::string>& rows) { Put(name, TBLTestLines(rows)); }
    void Remove(const std::string& name) { m_files.erase(name); }
    bool Has(const std::string& name) const { return m_files.count(name) != 0; }
    const std::map<std::string, std::vector<std::uint8_t>>& Files() const { return m_files; }

    std::optional<Bytes> LoadTBL(const std::string& name) override { return Find(name); }
    SharedBytes LoadTable(const std::string& name) override {
        std::optional<Bytes> bytes = Find(name);
        return bytes ? std::make_shared<const Bytes>(std::move(*bytes)) : nullptr;
    }
    std::optional<Bytes> LoadTBL_Config(const std::string& name) override { return Find(name); }
    bool LOAD_BIN_TBL() const override { return m_bLoadBinTBL; }
    void LOAD_BIN_TBL(bool value) { m_bLoadBinTBL = value; }

private:
    std::optional<Bytes> Find(const std::string& name) const;

    std::map<std::string, std::vector<std::uint8_t>> m_files;
    bool m_bLoadBinTBL;
};

}  // namespace ballpark
