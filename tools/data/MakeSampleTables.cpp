// make_sample_tables FOLDER: writes the sample data set's text tables under FOLDER/TBL/.
#include <exception>
#include <iostream>

#include "tools/data/SampleTables.h"

// Collects the tables in one set in memory and writes them only once generation has finished, so a
// generator that throws writes nothing through WriteTo. Exits with 2 on wrong usage, 1 on an
// exception.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sample_tables ASSETS_FOLDER\n";
        return 2;
    }
    try {
        ballpark::sampledata::SampleTableSet set;
        ballpark::sampledata::GenerateSampleTables(set);
        const size_t files = set.WriteTo(argv[1]);
        std::cout << "make_sample_tables: " << files << " tables written to " << argv[1] << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "make_sample_tables: " << e.what() << "\n";
        return 1;
    }
}
