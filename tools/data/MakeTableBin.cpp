// make_table_bin ASSETS_FOLDER: loads every table from ASSETS_FOLDER/TBL/ (the text form) and writes
// its binary form with the table's own writer to ASSETS_FOLDER/TBL_BIN/.
#include <exception>
#include <iostream>
#include <string>

#include "engine/io/File.h"
#include "tables/TBLManager.h"
#include "tables/TBLSource.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_table_bin ASSETS_FOLDER\n";
        return 2;
    }
    try {
        using namespace ballpark;
        const std::string folder = argv[1];
        TBLFolderSource source(folder, false);
        ScopedTBLSource use(source);
        TBLManager tables;
        if (!tables.Initilaize(false)) {
            std::cerr << "make_table_bin: the text tables under " << folder << " did not load\n";
            return 1;
        }
        tables.SaveBinData(folder);
        // The crowd's seat tables have one format for both forms: the binary copy is the text file.
        for (const std::string& file : engine::Directory::GetFiles(engine::Path::Combine(folder, "TBL"))) {
            const std::string name = engine::Path::GetFileName(file);
            if (name.rfind("SICrowdGroupTBL_", 0) != 0) continue;
            engine::File::WriteAllBytes(engine::Path::Combine(engine::Path::Combine(folder, "TBL_BIN"), name),
                                        engine::File::ReadAllBytes(file));
        }
        std::cout << "make_table_bin: " << TBL_COUNT << " tables written to "
                  << engine::Path::Combine(folder, "TBL_BIN") << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "make_table_bin: " << e.what() << "\n";
        return 1;
    }
}
