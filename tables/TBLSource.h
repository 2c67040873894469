#pragma once
// TBLSource: where the table loaders take their files from. By default it is the resource facade
// (TINFO::data(): DataReadManager's LoadTBL, LoadTable and LoadTBL_Config); a tool or a test puts a
// folder of table files in its place:
//
//     TBLFolderSource folder("/path/with/TBL/and/TBL_BIN");
//     TBLSource::SetCurrent(&folder);     // until SetCurrent(nullptr), or use ScopedTBLSource
//
// Names are resource names such as "TBL/SITeamColorTBL" or "TBL_BIN/SITeamColorTBL".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Engine.h"

namespace ballpark {

class TBLSource {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Bytes a reader keeps as they are (a binary table is read in place, never copied).
    using SharedBytes = std::shared_ptr<const Bytes>;

    virtual ~TBLSource() = default;

    // The bytes of a text table, or nothing.
    virtual std::optional<Bytes> LoadTBL(const std::string& name) = 0;
    // The bytes of a binary table (shared with the resource cache that holds them), or null.
    virtual SharedBytes LoadTable(const std::string& name) = 0;
    // The bytes of a resource built into the application (the system strings), or nothing.
    virtual std::optional<Bytes> LoadTBL_Config(const std::string& name) = 0;
    // Whether the tables are read in their binary form.
    virtual bool LOAD_BIN_TBL() const = 0;

    // The source in use: the one set with SetCurrent, else the resource facade.
    static TBLSource& Current();
    // Puts a source in place of the resource facade (nullptr: the facade again); returns the one
    // that was set before.
    static TBLSource* SetCurrent(TBLSource* source);
};

// A folder holding the table files under their resource names: "TBL/SITeamColorTBL" is the file
// TBL/SITeamColorTBL, or TBL/SITeamColorTBL.txt or .bytes when that has no extension-less file.
class TBLFolderSource : public TBLSource {
public:
    explicit TBLFolderSource(std::string folder, bool loadBinTBL = true);

    std::optional<Bytes> LoadTBL(const std::string& name) override;
    SharedBytes LoadTable(const std::string& name) override;
    std::optional<Bytes> LoadTBL_Config(const std::string& name) override;
    bool LOAD_BIN_TBL() const override { return m_bLoadBinTBL; }
    void LOAD_BIN_TBL(bool value) { m_bLoadBinTBL = value; }

    const std::string& Folder() const { return m_folder; }
    // The file a name maps to, or nothing when none of its candidates exists.
    std::optional<std::string> FindFile(const std::string& name) const;

private:
    std::optional<Bytes> Read(const std::string& name) const;

    std::string m_folder;
    bool m_bLoadBinTBL;
};

// Sets a source for the life of the object and restores the previous one afterwards.
class ScopedTBLSource {
public:
    explicit ScopedTBLSource(TBLSource& source) : m_previous(TBLSource::SetCurrent(&source)) {}
    ~ScopedTBLSource() { TBLSource::SetCurrent(m_previous); }
    ScopedTBLSource(const ScopedTBLSource&) = delete;
    ScopedTBLSource& operator=(const ScopedTBLSource&) = delete;

private:
    TBLSource* m_previous;
};

}  // namespace ballpark
