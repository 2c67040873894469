#pragma once
// Checks shared by the tests of table classes:
//
//     // Loads the text rows, checks that SaveDataBin writes exactly `bytes`, loads `bytes` as the
//     // binary form; both tables are returned for the caller's field checks.
//     auto forms = LoadBothForms<SIRepositionTBL>("TBL/SIRepositionTBL", {row1, row2}, bytes);
//     ExpectLoadError([&] { table.Initialize(name); }, name, "line 2, field 3");
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/File.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/TBLLoadError.h"

namespace ballpark {

template <class T>
struct TBLBothForms {
    std::unique_ptr<T> text;
    std::unique_ptr<T> binary;
};

// textName is "TBL/<file>"; the binary resource is "TBL_BIN/<file>".
template <class T>
TBLBothForms<T> LoadBothForms(const std::string& textName, const std::vector<std::string>& rows,
                              const std::vector<std::uint8_t>& bytes) {
    const std::string binName = "TBL_BIN/" + textName.substr(textName.find('/') + 1);
    TBLMemorySource files;
    files.Text(textName, rows);
    files.Put(binName, bytes);
    ScopedTBLSource use(files);
    TBLBothForms<T> forms{std::make_unique<T>(), nullptr};
    EXPECT_TRUE(forms.text->Initialize(textName));
    static const test::TestTempDir dir("tbl-forms");
    const std::string path = dir / "written.txt";
    forms.text->SaveDataBin(path);
    EXPECT_EQ(engine::File::ReadAllBytes(path), bytes) << textName << ": the written binary form";
    forms.binary = std::make_unique<T>();
    forms.binary->LoadDataBin(binName);
    return forms;
}

// The load must fail with a TBLLoadError of that table at that place ("" leaves the place open).
inline void ExpectLoadError(const std::function<void()>& load, const std::string& table, const std::string& where,
                            const std::string& what = "") {
    try {
        load();
        ADD_FAILURE() << what << ": loaded";
    } catch (const TBLLoadError& e) {
        EXPECT_EQ(e.table(), table) << what;
        if (!where.empty()) {
            EXPECT_EQ(e.where(), where) << what << ": " << e.what();
        }
    }
}

}  // namespace ballpark
