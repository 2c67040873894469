#pragma once
// File, Directory and Path helpers in the runtime's shape. Text is UTF-8. Every failure throws
// IoError (FileNotFoundError for a missing file to read) with the path in the message.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class File {
public:
    static std::vector<std::uint8_t> ReadAllBytes(const std::string& path);
    // The bytes of the regular file at the path, or nothing when there is none (a folder or a
    // missing path); IoError when the file is there but cannot be read. One open instead of an
    // Exists probe before the read.
    static std::optional<std::vector<std::uint8_t>> TryReadAllBytes(const std::string& path);
    // UTF-8 text; a byte-order mark (UTF-8, UTF-16LE or UTF-16BE) is honoured and dropped.
    static std::string ReadAllText(const std::string& path);
    // Atomic: the bytes go to a temporary file in the same folder, which then replaces the target,
    // so a reader sees the old file or the new one, never half of one. The folder must exist.
    static void WriteAllBytes(const std::string& path, const std::uint8_t* bytes, std::size_t count);
    static void WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // UTF-8 without a byte-order mark, atomic as WriteAllBytes.
    static void WriteAllText(const std::string& path, std::string_view text);
    // Appends (creating the file when missing); not atomic.
    static void AppendAllText(const std::string& path, std::string_view text);
    // A regular file exists at the path.
    static bool Exists(const std::string& path);
    // Removes the file; nothing happens when there is none.
    static void Delete(const std::string& path);
    static std::int64_t Length(const std::string& path);
};

class Directory {
public:
    // Creates the folder and any missing parents; nothing happens when it exists.
    static void CreateDirectory(const std::string& path);
    static bool Exists(const std::string& path);
    // Removes the folder (with everything in it when recursive; IoError when not empty otherwise).
    static void Delete(const std::string& path, bool recursive = false);
    // Full paths of the regular files / folders directly inside, sorted by name (deterministic).
    static std::vector<std::string> GetFiles(const std::string& path);
    static std::vector<std::string> GetDirectories(const std::string& path);
};

class Path {
public:
    // "a" + "b" -> "a/b"; an absolute second part replaces the first; an empty part is skipped.
    static std::string Combine(std::string_view a, std::string_view b);
    static std::string GetFileName(std::string_view path);                  // "a/b.txt" -> "b.txt"
    static std::string GetFileNameWithoutExtension(std::string_view path);  // "a/b.txt" -> "b"
    static std::string GetExtension(std::string_view path);                 // "a/b.txt" -> ".txt"
    static std::string GetDirectoryName(std::string_view path);             // "a/b.txt" -> "a"
};

}  // namespace engine
