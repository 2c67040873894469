#pragma once
// Runs a shell command line and returns what it printed on stdout, with its wait status.
#include <array>
#include <cstdio>
#include <string>

namespace ballpark::test {

inline std::string RunProgram(const std::string& command, int& status) {
    FILE* run = ::popen(command.c_str(), "r");
    if (!run) {
        status = -1;
        return "popen failed";
    }
    std::string text;
    std::array<char, 4096> chunk{};
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), run)) text += chunk.data();
    status = ::pclose(run);
    return text;
}

}  // namespace ballpark::test
