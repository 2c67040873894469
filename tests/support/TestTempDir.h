/*
 * Gives a test its own folder under the system's temporary directory and deletes it with
 * everything in it on destruction. The path is fixed in the constructor, and Write and the slash
 * operator resolve names against it. Read takes a full path, such as the one Write returns.
 */
#pragma once
// A fresh, empty folder for one test, removed again when the object goes.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace ballpark::test {

class TestTempDir {
public:
    explicit TestTempDir(const std::string& tag = "tmp") {
        static std::atomic<int> counter{0};
        // The process id separates test processes and the counter separates objects within one,
        // giving names like ballpark-tmp-1234-0.
        m_path = std::filesystem::temp_directory_path() /
                 ("ballpark-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears what an earlier process with the same id may have left behind.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TestTempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TestTempDir(const TestTempDir&) = delete;
    TestTempDir& operator=(const TestTempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string str() const { return m_path.string(); }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

    // Writes a file under the folder (parents created) and returns its full path.
    std::string Write(const std::string& name, const std::string& content) const {
        std::filesystem::path p = m_path / name;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the path is returned.
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& content) const {
        return Write(name, std::string(content.begin(), content.end()));
    }
    // A file that cannot be opened reads as an empty string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_path;
};

}  // namespace ballpark::test
