// print_timeline_list messages|statuses FILE: prints a message list (a recorded scene, a play
// sent in a real-time match) or a status list (a stored plate-appearance replay) as text, one line
// per record. A list that cannot be read prints what could be read, then the reason, and exits 1.
#include <exception>
#include <iostream>
#include <string>

#include "engine/io/File.h"
#include "tools/timeline/TimelineListText.h"

int main(int argc, char** argv) {
    using ballpark::tools::TimelineListKind;
    const std::string kind = argc == 3 ? argv[1] : "";
    if (kind != "messages" && kind != "statuses") {
        std::cerr << "usage: print_timeline_list messages|statuses FILE\n";
        return 2;
    }
    const std::string file = argv[2];
    std::string text;
    try {
        ballpark::tools::AppendListText(kind == "messages" ? TimelineListKind::Messages : TimelineListKind::Statuses,
                                        engine::File::ReadAllBytes(file), text);
    } catch (const std::exception& e) {
        std::cout << text;
        std::cerr << "print_timeline_list: " << file << ": " << e.what() << "\n";
        return 1;
    }
    std::cout << text;
    return 0;
}
