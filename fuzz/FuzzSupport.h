#pragma once
// What the fuzz targets share: a quiet console (logging every rejected input would slow the run
// to a crawl), a private scratch folder for the readers that take a file, and a table source that
// answers every name with the input's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "tables/TBLSource.h"

namespace ballpark::fuzz {

// Drops console lines for the life of the process.
inline void QuietConsole() {
    static const bool done = [] {
        engine::Console::SetSink([](engine::LogLevel, const std::string&) {});
        return true;
    }();
    (void)done;
}

// A scratch folder of this process under the system's temporary folder, made on first use and
// removed when the process exits.
inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/ballpark-fuzz-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!::mkdtemp(buffer.data())) std::abort();
        return std::string(buffer.data());
    }();
    static const bool cleanup = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(), ec);
        });
        return true;
    }();
    (void)cleanup;
    return folder;
}

// Writes the input to a file of the scratch folder and returns its path.
inline std::string WriteScratch(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = ScratchFolder() + "/" + name;
    engine::File::WriteAllBytes(path, std::vector<std::uint8_t>(data, data + size));
    return path;
}

// Every table resource is the same bytes: a table's loader reads the input whichever file it asks for.
class FuzzTableSource : public TBLSource {
public:
    FuzzTableSource(const std::uint8_t* data, std::size_t size, bool loadBinTBL)
        : m_bytes(std::make_shared<const Bytes>(data, data + size)), m_bLoadBinTBL(loadBinTBL) {}
    std::optional<Bytes> LoadTBL(const std::string&) override { return *m_bytes; }
    SharedBytes LoadTable(const std::string&) override { return m_bytes; }
    std::optional<Bytes> LoadTBL_Config(const std::string&) override { return *m_bytes; }
    bool LOAD_BIN_TBL() const override { return m_bLoadBinTBL; }

private:
    SharedBytes m_bytes;
    bool m_bLoadBinTBL;
};

}  // namespace ballpark::fuzz
