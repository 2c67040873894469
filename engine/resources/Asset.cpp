#include "engine/resources/Asset.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/resources/TemplateAsset.h"

namespace engine {

std::string TextAsset::text() const {
    std::size_t skip = 0;
    const std::vector<std::uint8_t>& b = *m_bytes;
    if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) skip = 3;
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(skip), b.end());
}

std::shared_ptr<Texture2D> Texture2D::FromPng(std::string name, std::vector<std::uint8_t> bytes) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Signature, then the IHDR chunk: length (4), "IHDR" (4), width (4, big-endian), height (4).
    if (bytes.size() < 24 || !std::equal(signature, signature + 8, bytes.begin()) || bytes[12] != 'I' ||
        bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R')
        throw AssetFormatError("Texture '" + name + "' is not a PNG image");
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
               (std::uint32_t(bytes[at + 2]) << 8) | std::uint32_t(bytes[at + 3]);
    };
    std::uint32_t w = be32(16);
    std::uint32_t h = be32(20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535)
        throw AssetFormatError("Texture '" + name + "' has a bad size " + std::to_string(w) + "x" + std::to_string(h));
    auto texture = std::make_shared<Texture2D>(std::move(name), static_cast<int>(w), static_cast<int>(h));
    texture->m_encoded = std::move(bytes);
    return texture;
}

namespace {

struct TypeRegistry {
    std::mutex mutex;
    std::vector<std::string> order;
    std::map<std::string, AssetTypes::Factory, std::less<>> factories;

    TypeRegistry() {
        auto text = [](const std::string& name, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Asset> {
            return std::make_shared<TextAsset>(name, std::move(bytes));
        };
        for (const char* ext : {".txt", ".bytes", ".json", ".csv", ".xml", ".yaml"}) Add(ext, text);
        Add(".png", [](const std::string& name, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Asset> {
            return Texture2D::FromPng(name, std::move(bytes));
        });
        Add(".wav", [](const std::string& name, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Asset> {
            return AudioClip::FromWav(name, std::move(bytes));
        });
        Add(".tmpl", [](const std::string& name, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Asset> {
            return TemplateAsset::Parse(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        });
    }

    void Add(const std::string& ext, AssetTypes::Factory factory) {
        if (factories.find(ext) == factories.end()) order.push_back(ext);
        factories[ext] = std::move(factory);
    }

    static TypeRegistry& Instance() {
        static TypeRegistry registry;
        return registry;
    }
};

}  // namespace

void AssetTypes::Register(const std::string& extension, Factory factory) {
    if (extension.size() < 2 || extension[0] != '.')
        throw std::invalid_argument("AssetTypes::Register: bad extension '" + extension + "'");
    TypeRegistry& r = TypeRegistry::Instance();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.Add(extension, std::move(factory));
}

bool AssetTypes::IsKnown(std::string_view extension) {
    TypeRegistry& r = TypeRegistry::Instance();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.factories.find(extension) != r.factories.end();
}

std::vector<std::string> AssetTypes::Extensions() {
    TypeRegistry& r = TypeRegistry::Instance();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.order;
}

std::shared_ptr<Asset> AssetTypes::Make(std::string_view extension, const std::string& name,
                                        std::vector<std::uint8_t> bytes) {
    Factory factory;
    {
        TypeRegistry& r = TypeRegistry::Instance();
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.factories.find(extension);
        if (it == r.factories.end())
            throw AssetFormatError("Asset '" + name + "' has the unknown type '" + std::string(extension) + "'");
        factory = it->second;
    }
    return factory(name, std::move(bytes));
}

bool IsSafeRelativePath(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size()) {
            unsigned char c = static_cast<unsigned char>(name[i]);
            if (c < 0x20 || c == 0x7F || c == '\\' || c == ':') return false;
            if (c != '/') continue;
        }
        std::string_view piece = name.substr(start, i - start);
        if (piece.empty() || piece == "." || piece == "..") return false;
        start = i + 1;
    }
    return true;
}

bool IsPlainFileName(std::string_view name) {
    return name.find('/') == std::string_view::npos && IsSafeRelativePath(name);
}

}  // namespace engine
