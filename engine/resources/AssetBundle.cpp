#include "engine/resources/AssetBundle.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'B', 'P', 'B', 'U', 'N', 'D', 'L', 'E'};
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::size_t kHeaderSize = 20;

const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

std::string LowerExtension(const fs::path& p) {
    std::string ext = p.extension().string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

std::uint32_t ReadLe32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

// Reads `size` bytes at `offset` of an open file; false when the file is shorter.
bool ReadAt(std::ifstream& in, std::uint64_t offset, std::uint64_t size, std::vector<std::uint8_t>& out) {
    out.resize(static_cast<std::size_t>(size));
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in) return false;
    if (size == 0) return true;
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
    return static_cast<std::uint64_t>(in.gcount()) == size;
}

}  // namespace

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    const auto& table = CrcTable();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return OpenFolder(path);
    if (fs::is_regular_file(path, ec)) return OpenArchive(path);
    throw AssetBundleError("Asset bundle not found: " + path);
}

std::shared_ptr<AssetBundle> AssetBundle::OpenFolder(const std::string& path) {
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->m_path = path;
    bundle->m_archive = false;
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.filename().string().rfind('.', 0) == 0) {
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && AssetTypes::IsKnown(LowerExtension(p))) files.push_back(p);
    }
    if (ec) throw AssetBundleError("Cannot read the bundle folder " + path + ": " + ec.message());
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        fs::path rel = fs::relative(p, path, ec);
        if (ec) continue;
        std::string name = (rel.parent_path() / rel.stem()).generic_string();
        if (!IsSafeRelativePath(name)) continue;
        Entry entry;
        entry.type = LowerExtension(p);
        entry.file = p.string();
        bundle->m_entries[name].push_back(std::move(entry));
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::OpenArchive(const std::string& path) {
    auto fail = [&](const std::string& why) { return AssetBundleError("Bad asset bundle " + path + ": " + why); };
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetBundleError("Cannot open asset bundle " + path);
    in.seekg(0, std::ios::end);
    std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
    std::vector<std::uint8_t> header;
    if (!ReadAt(in, 0, std::min<std::uint64_t>(kHeaderSize, fileSize), header) || header.size() < kHeaderSize)
        throw fail("shorter than its header");
    if (std::memcmp(header.data(), kMagic, 8) != 0) throw fail("not an asset bundle (bad magic)");
    std::uint32_t version = ReadLe32(header.data() + 8);
    std::uint32_t count = ReadLe32(header.data() + 12);
    std::uint32_t indexSize = ReadLe32(header.data() + 16);
    if (version != kFormatVersion) throw fail("format version " + std::to_string(version) + " is not supported");
    if (indexSize > fileSize - kHeaderSize) throw fail("index runs past the end of the file");
    // The smallest entry: two one-byte lengths, a one-byte name, a two-byte type, 8 + 8 + 4 bytes.
    if (count > indexSize / 24) throw fail("entry count " + std::to_string(count) + " does not fit the index");
    std::vector<std::uint8_t> index;
    if (!ReadAt(in, kHeaderSize, indexSize, index)) throw fail("index cut short");
    std::uint64_t dataStart = kHeaderSize + indexSize;
    std::uint64_t dataSize = fileSize - dataStart;

    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->m_path = path;
    bundle->m_archive = true;
    std::set<std::pair<std::string, std::string>> seen;
    try {
        BinaryReader reader(std::move(index));
        for (std::uint32_t i = 0; i < count; ++i) {
            std::string name = reader.ReadString();
            std::string type = reader.ReadString();
            Entry entry;
            entry.type = type;
            std::uint64_t offset = reader.ReadUInt64();
            entry.size = reader.ReadUInt64();
            entry.crc = reader.ReadUInt32();
            if (!IsSafeRelativePath(name)) throw fail("entry " + std::to_string(i) + " has the unsafe name '" + name + "'");
            if (type.size() < 2 || type[0] != '.') throw fail("entry '" + name + "' has the bad type '" + type + "'");
            if (!seen.insert({name, type}).second) throw fail("entry '" + name + type + "' appears twice");
            if (offset > dataSize || entry.size > dataSize - offset)
                throw fail("entry '" + name + "' lies outside the data area");
            entry.offset = dataStart + offset;
            bundle->m_entries[name].push_back(std::move(entry));
        }
        if (reader.HasMore()) throw fail("index has bytes after its last entry");
    } catch (const IoError& e) {
        throw fail(std::string("index unreadable: ") + e.what());
    }
    // Every blob must be what the index says it is (read in chunks: blobs may be large).
    std::vector<char> chunk(64 * 1024);
    for (const auto& [name, entries] : bundle->m_entries) {
        for (const Entry& entry : entries) {
            in.clear();
            in.seekg(static_cast<std::streamoff>(entry.offset));
            std::uint32_t crc = 0;
            std::uint64_t left = entry.size;
            while (left > 0 && in) {
                std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
                in.read(chunk.data(), static_cast<std::streamsize>(want));
                std::size_t got = static_cast<std::size_t>(in.gcount());
                if (got == 0) break;
                crc = Crc32(reinterpret_cast<const std::uint8_t*>(chunk.data()), got, crc);
                left -= got;
            }
            if (left > 0) throw fail("blob of '" + name + "' cut short");
            if (crc != entry.crc) throw fail("blob of '" + name + "' is corrupt (CRC mismatch)");
        }
    }
    return bundle;
}

bool AssetBundle::Contains(const std::string& name) const {
    return m_loaded && m_entries.find(name) != m_entries.end();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!m_loaded) return names;
    for (const auto& [name, entries] : m_entries) names.push_back(name);
    return names;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& name) {
    return LoadAssetIf(name, [](const Asset&) { return true; });
}

std::shared_ptr<Asset> AssetBundle::LoadAssetIf(const std::string& name,
                                                const std::function<bool(const Asset&)>& accept) {
    if (!m_loaded) return nullptr;
    auto it = m_entries.find(name);
    if (it == m_entries.end()) return nullptr;
    for (Entry& entry : it->second) {
        std::shared_ptr<Asset> asset = Materialize(name, entry);
        if (asset && accept(*asset)) return asset;
    }
    return nullptr;
}

std::shared_ptr<Asset> AssetBundle::Materialize(const std::string& name, Entry& entry) {
    if (entry.asset) return entry.asset;
    try {
        std::vector<std::uint8_t> bytes;
        if (m_archive) {
            std::ifstream in(m_path, std::ios::binary);
            if (!in || !ReadAt(in, entry.offset, entry.size, bytes))
                throw AssetBundleError("blob of '" + name + "' no longer reads from " + m_path);
            if (Crc32(bytes.data(), bytes.size()) != entry.crc)
                throw AssetBundleError("blob of '" + name + "' in " + m_path + " changed (CRC mismatch)");
        } else {
            bytes = File::ReadAllBytes(entry.file);
        }
        entry.asset = AssetTypes::Make(entry.type, name, std::move(bytes));
    } catch (const std::exception& e) {
        Console::LogError(std::string("AssetBundle: ") + e.what());
        return nullptr;
    }
    return entry.asset;
}

void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) {
    m_loaded = false;
    m_entries.clear();
}

void AssetBundleBuilder::Add(const std::string& name, const std::string& type, std::vector<std::uint8_t> bytes) {
    if (!IsSafeRelativePath(name)) throw AssetBundleError("AssetBundleBuilder: unsafe name '" + name + "'");
    if (!AssetTypes::IsKnown(type)) throw AssetBundleError("AssetBundleBuilder: unknown type '" + type + "'");
    for (const Item& item : m_items)
        if (item.name == name && item.type == type)
            throw AssetBundleError("AssetBundleBuilder: '" + name + type + "' added twice");
    m_items.push_back(Item{name, type, std::move(bytes)});
}

void AssetBundleBuilder::AddFolder(const std::string& folder) {
    std::shared_ptr<AssetBundle> source = AssetBundle::LoadFromFile(folder);
    if (source->isArchive()) throw AssetBundleError("AssetBundleBuilder: " + folder + " is not a folder");
    for (const auto& [name, entries] : source->m_entries)
        for (const AssetBundle::Entry& entry : entries) Add(name, entry.type, File::ReadAllBytes(entry.file));
}

std::vector<std::uint8_t> AssetBundleBuilder::Build() const {
    BinaryWriter index;
    std::uint64_t offset = 0;
    for (const Item& item : m_items) {
        index.WriteString(item.name);
        index.WriteString(item.type);
        index.WriteUInt64(offset);
        index.WriteUInt64(item.bytes.size());
        index.WriteUInt32(Crc32(item.bytes.data(), item.bytes.size()));
        offset += item.bytes.size();
    }
    std::vector<std::uint8_t> indexBytes = index.ToArray();
    BinaryWriter out;
    out.WriteBytes(reinterpret_cast<const std::uint8_t*>(kMagic), 8);
    out.WriteUInt32(kFormatVersion);
    out.WriteUInt32(static_cast<std::uint32_t>(m_items.size()));
    out.WriteUInt32(static_cast<std::uint32_t>(indexBytes.size()));
    out.WriteBytes(indexBytes);
    for (const Item& item : m_items) out.WriteBytes(item.bytes);
    return out.ToArray();
}

void AssetBundleBuilder::Save(const std::string& path) const {
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) Directory::CreateDirectory(parent.string());
    File::WriteAllBytes(path, Build());
}

}  // namespace engine
