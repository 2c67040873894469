#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// A test that opens windows asks CTest for one of the run's displays (scripts/test.sh starts several
// and lists them in a resource file, display :N as the resource "dN"); CTest names the one it got
// in CTEST_RESOURCE_GROUP_0_DISPLAYS as "id:dN,slots:1", and the test opens its windows on :N.
void UseTheDisplayCTestGave() {
    const char* given = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAYS");
    if (!given) return;
    const std::string text = given;
    const std::string::size_type start = text.find("id:d");
    if (start == std::string::npos) return;
    const std::string number = text.substr(start + 4, text.find(',', start) - start - 4);
    if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
}

}  // namespace

// Each test process gets a data folder of its own (the client's default lives under
// XDG_DATA_HOME), so tests that run side by side never share a database file, and no test writes
// into the home folder of whoever runs them. The folder is removed when the process ends.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    UseTheDisplayCTestGave();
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
