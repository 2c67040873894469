/*
 * Opens a folder or a zip archive as a bundle of named assets, and builds such archives. Both ways
 * of opening fill the same index, from a name without extension to the entries that share it;
 * opening makes no asset. LoadAsset goes through LoadAssetIf to Materialize, which reads an
 * entry's bytes on first demand, has AssetTypes::Make turn them into an asset and keeps the result
 * in the entry. Opening and building report trouble by throwing, while loading logs it and gives
 * null. The builder gathers items in memory, and Build writes them through libzip into a buffer.
 */
#include "engine/resources/AssetBundle.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>

#include <zip.h>

#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The largest entry an archive may hold: larger ones are refused before anything is read.
constexpr zip_uint64_t kMaxEntrySize = zip_uint64_t{256} << 20;
// A fixed time stamp for built archives (1980-01-01, the first time a zip entry can hold).
constexpr time_t kBuildTime = 315532800;

// Keeps the dot: "Icon.PNG" gives ".png", and a name without an extension gives an empty string.
// Only ASCII letters change, whatever the locale.
std::string LowerExtension(const fs::path& p) {
    std::string ext = p.extension().string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

// True when some piece of the path starts with a dot: "a/.b/c" is hidden, "a.b/c" is not.
bool IsHidden(std::string_view path) {
    std::size_t start = 0;
    while (start < path.size()) {
        if (path[start] == '.') return true;
        const std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return false;
}

// An open zip archive, closed (discarding nothing: it is read-only) when it goes.
struct ZipArchive {
    // Null until OpenZip succeeds. Copying is deleted because two holders would release the same
    // handle twice.
    zip_t* zip = nullptr;
    ZipArchive() = default;
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive() {
        if (zip) zip_discard(zip);
    }
};

// For failures of zip_open, which leaves no archive to ask for a message. The text belongs to the
// error object, so it is copied before zip_error_fini.
std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Opens an archive read-only with libzip's consistency checks; the reason on failure.
bool OpenZip(const std::string& path, ZipArchive& archive, std::string& why) {
    int code = 0;
    archive.zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive.zip) why = ZipErrorText(code);
    return archive.zip != nullptr;
}

// Reads one entry to its end; libzip checks the CRC-32 as the last byte arrives. Calls sink with
// each chunk when given, else keeps the bytes in out. The reason on failure.
bool ReadEntry(zip_t* zip, zip_uint64_t index, zip_uint64_t size, std::vector<std::uint8_t>* out,
               std::string& why) {
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    if (!file) {
        why = zip_strerror(zip);
        return false;
    }
    // With out null the chunks are counted and dropped, so checking a large entry takes no more
    // memory than this buffer.
    std::vector<std::uint8_t> chunk(64 * 1024);
    if (out) out->clear();
    zip_uint64_t total = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(file, chunk.data(), chunk.size());
        if (n < 0) {
            why = zip_file_strerror(file);
            ok = false;
            break;
        }
        if (n == 0) break;
        total += static_cast<zip_uint64_t>(n);
        // Tested before the chunk is stored, so out cannot grow past the stated size: for a size
        // of 100, a first read of 120 bytes fails with nothing kept.
        if (total > size) {
            why = "more data than its stated size";
            ok = false;
            break;
        }
        if (out) out->insert(out->end(), chunk.begin(), chunk.begin() + n);
    }
    zip_fclose(file);
    // Tests ok first, so the reason for an earlier read failure is not replaced by "cut short".
    if (ok && total != size) {
        why = "cut short (" + std::to_string(total) + " of " + std::to_string(size) + " bytes)";
        ok = false;
    }
    return ok;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::error_code ec;
    // The overloads with an error code give false instead of throwing, so a path that cannot be
    // examined ends in the same exception as a missing one.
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
    // An error ends the loop, whether it comes from opening the folder or from a later step. It is
    // reported after the loop, so a partly read folder does not pass for a complete bundle.
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.filename().string().rfind('.', 0) == 0) {
            // Skipping the entry alone would still let the iterator descend into the hidden
            // folder.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && AssetTypes::IsKnown(LowerExtension(p))) files.push_back(p);
    }
    if (ec) throw AssetBundleError("Cannot read the bundle folder " + path + ": " + ec.message());
    // A directory is listed in no fixed order. Sorting settles which entry comes first under a
    // shared name: "icon.png" before "icon.txt".
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        fs::path rel = fs::relative(p, path, ec);
        if (ec) continue;
        // "TBL/a.b.txt" becomes the name "TBL/a.b": just the last extension goes. generic_string
        // puts "/" between folders on every platform.
        std::string name = (rel.parent_path() / rel.stem()).generic_string();
        // A folder's file with an unsuitable name is left out, while in an archive such a name
        // refuses the whole bundle.
        if (!IsSafeRelativePath(name)) continue;
        Entry entry;
        entry.type = LowerExtension(p);
        entry.file = p.string();
        bundle->m_entries[name].push_back(std::move(entry));
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::OpenArchive(const std::string& path) {
    // Returns the exception instead of throwing it, so the throw stays visible at the place of the
    // failure.
    auto fail = [&](const std::string& why) { return AssetBundleError("Bad asset bundle " + path + ": " + why); };
    ZipArchive archive;
    std::string why;
    if (!OpenZip(path, archive, why)) throw fail("not a readable zip archive (" + why + ")");
    const zip_int64_t count = zip_get_num_entries(archive.zip, 0);
    if (count < 0) throw fail("its entries cannot be listed");

    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->m_path = path;
    bundle->m_archive = true;
    // Holds name and type together, as one name may have several types. The type is already in
    // lower case, so "a.PNG" and "a.png" count as the same entry.
    std::set<std::pair<std::string, std::string>> seen;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // libzip marks in valid which fields it filled in; the name and the size are needed below.
        if (zip_stat_index(archive.zip, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            throw fail("entry " + std::to_string(i) + " cannot be read: " + zip_strerror(archive.zip));
        const std::string file = st.name;
        if (!file.empty() && file.back() == '/') {  // a folder entry
            // The closing slash is cut off for the check because it would leave an empty last
            // piece: "art/" is checked as "art".
            if (!IsSafeRelativePath(file.substr(0, file.size() - 1)))
                throw fail("entry " + std::to_string(i) + " has the unsafe name '" + file + "'");
            continue;
        }
        // Comes before the skips below, so an unsafe name refuses the archive even on an entry
        // that would have been ignored.
        if (!IsSafeRelativePath(file)) throw fail("entry " + std::to_string(i) + " has the unsafe name '" + file + "'");
        if (IsHidden(file)) continue;
        const fs::path p(file);
        const std::string type = LowerExtension(p);
        // Skipped entries pass by the duplicate, size and read checks, so those apply just to
        // entries that can become assets.
        if (!AssetTypes::IsKnown(type)) continue;
        const std::string name = (p.parent_path() / p.stem()).generic_string();
        if (!IsSafeRelativePath(name)) throw fail("entry '" + file + "' has no name before its type");
        if (!seen.insert({name, type}).second) throw fail("entry '" + name + type + "' appears twice");
        // The limit is 256 shifted left by 20 bits, 268435456 bytes. It is tested on the stated
        // size, before ReadEntry unpacks anything.
        if (st.size > kMaxEntrySize)
            throw fail("entry '" + file + "' is larger than " + std::to_string(kMaxEntrySize) + " bytes");
        // Every entry must read to its end and match its CRC-32.
        if (!ReadEntry(archive.zip, i, st.size, nullptr, why)) throw fail("entry '" + file + "' is corrupt: " + why);
        // Index, file name, size and CRC are what Materialize later compares to tell that it found
        // the same entry. The archive itself is closed when this method returns.
        Entry entry;
        entry.type = type;
        entry.file = file;
        entry.index = i;
        entry.size = st.size;
        entry.crc = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
        bundle->m_entries[name].push_back(std::move(entry));
    }
    return bundle;
}

bool AssetBundle::Contains(const std::string& name) const {
    // Looks at the index alone: a name found here can still give null from LoadAsset when its
    // bytes do not load.
    return m_loaded && m_entries.find(name) != m_entries.end();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!m_loaded) return names;
    // A name shared by several types is listed once.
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
    // Entries are tried in the order they were indexed, and one that fails to load is passed over.
    // The asset is fully made before accept sees it, and a refused one stays cached: asking for
    // text under "icon" may first decode the header of "icon.png".
    for (Entry& entry : it->second) {
        std::shared_ptr<Asset> asset = Materialize(name, entry);
        if (asset && accept(*asset)) return asset;
    }
    return nullptr;
}

// A success is cached, so later calls hand out the same object. A failure is not: the next call
// reads again, and logs again if it still fails.
std::shared_ptr<Asset> AssetBundle::Materialize(const std::string& name, Entry& entry) {
    if (entry.asset) return entry.asset;
    try {
        std::vector<std::uint8_t> bytes;
        if (m_archive) {
            // The file is opened again: an archive replaced or damaged since it was opened is found
            // out here instead of being read as something else.
            ZipArchive archive;
            std::string why;
            if (!OpenZip(m_path, archive, why))
                throw AssetBundleError("blob of '" + name + "' no longer reads from " + m_path + ": " + why);
            zip_stat_t st;
            zip_stat_init(&st);
            // The order matters: st.name is read only once zip_stat_index has succeeded. The CRC
            // is compared when libzip gives one, which catches new content of the same name and
            // size.
            if (zip_stat_index(archive.zip, entry.index, 0, &st) != 0 || entry.file != st.name ||
                st.size != entry.size || ((st.valid & ZIP_STAT_CRC) && st.crc != entry.crc))
                throw AssetBundleError("blob of '" + name + "' in " + m_path + " changed");
            if (!ReadEntry(archive.zip, entry.index, entry.size, &bytes, why))
                throw AssetBundleError("blob of '" + name + "' in " + m_path + " is corrupt: " + why);
        } else {
            bytes = File::ReadAllBytes(entry.file);
        }
        entry.asset = AssetTypes::Make(entry.type, name, std::move(bytes));
    } catch (const std::exception& e) {
        // Read errors and an AssetFormatError from the factory both end here, so one bad entry
        // does not stop LoadAssetIf from trying the next.
        Console::LogError(std::string("AssetBundle: ") + e.what());
        return nullptr;
    }
    return entry.asset;
}

// The argument has no effect. Clearing the index drops the bundle's own references; assets handed
// out earlier live on through their holders' shared pointers. From then on Contains gives false
// and loading gives null.
void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) {
    m_loaded = false;
    m_entries.clear();
}

void AssetBundleBuilder::Add(const std::string& name, const std::string& type, std::vector<std::uint8_t> bytes) {
    if (!IsSafeRelativePath(name)) throw AssetBundleError("AssetBundleBuilder: unsafe name '" + name + "'");
    if (!AssetTypes::IsKnown(type)) throw AssetBundleError("AssetBundleBuilder: unknown type '" + type + "'");
    // Name and type are compared together, so "icon" may be added once as ".png" and once as
    // ".txt".
    for (const Item& item : m_items)
        if (item.name == name && item.type == type)
            throw AssetBundleError("AssetBundleBuilder: '" + name + type + "' added twice");
    m_items.push_back(Item{name, type, std::move(bytes)});
}

// Reads the folder as a bundle, so hidden files and unknown types are left out by the same rules
// as in OpenFolder. Items go in one at a time: when Add throws midway, those before it stay in the
// builder.
void AssetBundleBuilder::AddFolder(const std::string& folder) {
    std::shared_ptr<AssetBundle> source = AssetBundle::LoadFromFile(folder);
    if (source->isArchive()) throw AssetBundleError("AssetBundleBuilder: " + folder + " is not a folder");
    for (const auto& [name, entries] : source->m_entries)
        for (const AssetBundle::Entry& entry : entries) Add(name, entry.type, File::ReadAllBytes(entry.file));
}

std::vector<std::uint8_t> AssetBundleBuilder::Build() const {
    // libzip writes nothing for an archive without entries; the zip of no entries is its end record.
    if (m_items.empty()) return {0x50, 0x4B, 0x05, 0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    zip_error_t error;
    zip_error_init(&error);
    // Takes the text out of error and then releases it, so it may be called once, and error must
    // not be used afterwards.
    auto fail = [&](const std::string& what) {
        std::string text = "AssetBundleBuilder: " + what + ": " + zip_error_strerror(&error);
        zip_error_fini(&error);
        return AssetBundleError(text);
    };
    // The archive is written into a buffer source that outlives the archive's close.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) throw fail("cannot make a buffer");
    // A second reference: closing or discarding the archive gives up one, and the other keeps the
    // buffer readable until it is freed here.
    zip_source_keep(buffer);
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!zip) {
        zip_source_free(buffer);
        throw fail("cannot start an archive");
    }
    for (const Item& item : m_items) {
        const std::string file = item.name + item.type;
        // The final 0 tells libzip not to free the bytes, and it does not copy them: they are read
        // during zip_close, so m_items must stay unchanged until then.
        zip_source_t* data = zip_source_buffer(zip, item.bytes.data(), item.bytes.size(), 0);
        const zip_int64_t index = data ? zip_file_add(zip, file.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A successful zip_file_add hands the source to the archive; after a failed one it
            // still belongs to this method.
            if (data) zip_source_free(data);
            // Copied before zip_discard, because the error lives inside the archive being
            // discarded.
            zip_error_set(&error, zip_error_code_zip(zip_get_error(zip)), zip_error_code_system(zip_get_error(zip)));
            zip_discard(zip);
            zip_source_free(buffer);
            throw fail("cannot add '" + file + "'");
        }
        // Without this an entry would carry the time of the build, and the same items would give
        // different bytes on each run.
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), kBuildTime, 0);
    }
    // The data is compressed and written here, not in zip_file_add. When the close fails the
    // archive stays open and has to be discarded.
    if (zip_close(zip) != 0) {
        zip_error_set(&error, zip_error_code_zip(zip_get_error(zip)), zip_error_code_system(zip_get_error(zip)));
        zip_discard(zip);
        zip_source_free(buffer);
        throw fail("cannot finish the archive");
    }
    std::vector<std::uint8_t> bytes;
    if (zip_source_open(buffer) == 0) {
        // The end position of the buffer is the size of the finished archive; the second seek goes
        // back to the start for reading.
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            if (zip_source_read(buffer, bytes.data(), bytes.size()) != size) bytes.clear();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    // A failed open, a size of 0 and a short read all arrive here as an empty vector. The buffer
    // and the error are already released, so the throw leaks neither.
    if (bytes.empty()) throw AssetBundleError("AssetBundleBuilder: the archive could not be read back");
    return bytes;
}

void AssetBundleBuilder::Save(const std::string& path) const {
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) Directory::CreateDirectory(parent.string());
    // Build finishes before WriteAllBytes is called, so a failed build leaves an existing file at
    // path as it was, though the parent folder may have been created by then.
    File::WriteAllBytes(path, Build());
}

}  // namespace engine
