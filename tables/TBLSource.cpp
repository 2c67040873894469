/*
 * Decides where table bytes come from and reads them, either through the resource facade or from a
 * folder. Current looks up the override kept in the current EngineContext on each call and falls
 * back to one static facade source. That facade source holds no state, so contexts can share it.
 * The folder source maps a name to a file and reads it afresh on every load.
 */
#include "tables/TBLSource.h"

#include "engine/context/EngineContext.h"
#include "engine/io/File.h"
#include "engine/io/Stream.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"

namespace ballpark {

namespace {

// The resource facade TINFO::data() as a table source; without a facade nothing is found and the
// tables read their binary form (the facade's default).
class FacadeSource : public TBLSource {
public:
    std::optional<Bytes> LoadTBL(const std::string& name) override {
        DataReadManager* data = TINFO::data();
        if (!data) return std::nullopt;
        return data->LoadTBL(name);
    }
    SharedBytes LoadTable(const std::string& name) override {
        DataReadManager* data = TINFO::data();
        if (!data) return nullptr;
        return data->LoadTableBytes(name);
    }
    std::optional<Bytes> LoadTBL_Config(const std::string& name) override {
        DataReadManager* data = TINFO::data();
        if (!data) return std::nullopt;
        return data->LoadTBL_Config(name);
    }
    bool LOAD_BIN_TBL() const override {
        DataReadManager* data = TINFO::data();
        return data ? data->LOAD_BIN_TBL() : true;
    }
};

// The source a client set in place of its resource facade.
struct SourceOverride {
    // Not owned: whoever sets a source must keep it alive until it is replaced or reset.
    TBLSource* source = nullptr;
};

// Returns a reference to the context's pointer, so SetCurrent can assign through it.
TBLSource*& Override() { return EngineContext::Current().Get<SourceOverride>().source; }

}  // namespace

TBLSource& TBLSource::Current() {
    static FacadeSource facade;
    return Override() ? *Override() : facade;
}

TBLSource* TBLSource::SetCurrent(TBLSource* source) {
    // Read before the assignment, because ScopedTBLSource puts this value back when it ends, which
    // lets scopes nest.
    TBLSource* previous = Override();
    Override() = source;
    return previous;
}

TBLFolderSource::TBLFolderSource(std::string folder, bool loadBinTBL)
    : m_folder(std::move(folder)), m_bLoadBinTBL(loadBinTBL) {}

std::optional<std::string> TBLFolderSource::FindFile(const std::string& name) const {
    // The first existing candidate wins: with both X.txt and X.bytes in the folder, and no plain
    // X, the text file is used.
    for (const char* extension : {"", ".txt", ".bytes"}) {
        const std::string path = engine::Path::Combine(m_folder, name + extension);
        if (engine::File::Exists(path)) return path;
    }
    return std::nullopt;
}

std::optional<TBLSource::Bytes> TBLFolderSource::Read(const std::string& name) const {
    const std::optional<std::string> path = FindFile(name);
    if (!path) return std::nullopt;
    try {
        return engine::File::ReadAllBytes(*path);
    } catch (const engine::IoError&) {
        // A file that exists but cannot be read counts as missing, so callers see one kind of
        // failure.
        return std::nullopt;
    }
}

std::optional<TBLSource::Bytes> TBLFolderSource::LoadTBL(const std::string& name) { return Read(name); }
TBLSource::SharedBytes TBLFolderSource::LoadTable(const std::string& name) {
    std::optional<Bytes> bytes = Read(name);
    // An empty file gives a non-null pointer to zero bytes; null is kept for a file that was not
    // read.
    return bytes ? std::make_shared<const Bytes>(std::move(*bytes)) : nullptr;
}
std::optional<TBLSource::Bytes> TBLFolderSource::LoadTBL_Config(const std::string& name) { return Read(name); }

}  // namespace ballpark
