#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// Each test process gets a data folder of its own (the client's default lives under
// XDG_DATA_HOME), so tests that run side by side never share a database file, and no test writes
// into the home folder of whoever runs them. The folder is removed when the process ends.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string pattern = (std::filesystem::temp_directory_path() / "ballpark-test-data-XXXXXX").string();
    const char* dataHome = ::mkdtemp(pattern.data());
    if (dataHome) ::setenv("XDG_DATA_HOME", dataHome, 1);
    const int result = RUN_ALL_TESTS();
    if (dataHome) {
        std::error_code ec;
        std::filesystem::remove_all(dataHome, ec);
    }
    return result;
}
