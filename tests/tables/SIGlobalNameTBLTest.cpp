// The name table: one file per language in both forms, and the random names: joined or first names
// alone, the 10-unit limit counted in UTF-16, no repeats, and pools too small to fill the count.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/io/File.h"
#include "engine/random/Random.h"
#include "support/TestTempDir.h"
#include "support/tables/TBLMemorySource.h"
#include "tables/SIGlobalNameTBL.h"
#include "tables/TBLLoadError.h"

namespace ballpark {
namespace {

using L = SI_LANGUAGE_TYPE;

// The "1" marks a first name. The last field is the back name, which a generated name takes from
// this row.
std::string First(int id, int country, const std::string& name, const std::string& back) {
    return TBLTestRow({std::to_string(id), std::to_string(country), "1", name, back});
}
// The "2" marks a second name; its back name is left empty.
std::string Second(int id, int country, const std::string& name) {
    return TBLTestRow({std::to_string(id), std::to_string(country), "2", name, ""});
}

// Keeps the file source and the loaded table alive for a whole test, since the names are drawn
// through static functions.
class SIGlobalNameTBLTest : public testing::Test {
protected:
    void Load(const std::vector<std::string>& kr) {
        files.Text("TBL/N_KR", kr);
        // The other three languages get empty files because a text load fails when one of them is
        // missing.
        for (const char* suffix : {"_JP", "_EN", "_CN"}) files.Text(std::string("TBL/N") + suffix, {});
        table = std::make_unique<SIGlobalNameTBL>();
        ASSERT_TRUE(table->Initialize("TBL/N"));
    }
    // Returns the drawn names only. Language 0 is the Korean list, the one that Load fills.
    std::vector<std::string> Names(std::uint8_t country, int count, std::uint8_t language = 0) {
        std::vector<std::string> names;
        for (const SI_RANDOM_NAME_DATA& n : SIGlobalNameTBL::GetRandomNameData(language, country, count))
            names.push_back(n.m_Name);
        return names;
    }

    // The order matters: the scoped source is built from the file store, so the store must come
    // first and is destroyed last.
    TBLMemorySource files;
    ScopedTBLSource use{files};
    std::unique_ptr<SIGlobalNameTBL> table;
};

TEST_F(SIGlobalNameTBLTest, LanguageFilesInBothForms) {
    files.Text("TBL/N_KR", {First(1, 1, "김", "KIM")});
    files.Text("TBL/N_JP", {First(2, 2, "佐藤", "SATO")});
    files.Text("TBL/N_EN", {First(3, 3, "John", "JOHN"), Second(4, 3, "Smith")});
    files.Text("TBL/N_CN", {First(5, 5, "王", "WANG")});
    SIGlobalNameTBL text;
    ASSERT_TRUE(text.Initialize("TBL/N"));
    EXPECT_EQ(SIGlobalNameTBL::GetNameList(L::E_KR).Count(), 1);
    EXPECT_EQ(SIGlobalNameTBL::GetNameList(L::E_JP).Find(2)->m_BackName, "SATO");
    EXPECT_EQ(SIGlobalNameTBL::GetNameList(L::E_EN).Find(4)->m_NameType, SI_NAME_TYPE::E_SECOND_NAME);
    EXPECT_EQ(SIGlobalNameTBL::GetNameList(L::E_CN1).Find(5)->m_Name, "王");
    EXPECT_EQ(SIGlobalNameTBL::GetNameList(L::E_CN2).Find(5)->m_Name, "王");  // the same file again
    EXPECT_EQ(SIGlobalNameTBL::GetNameList(L::E_ESP).Count(), 0);
    // A language number outside the enum gives an empty list, just as one without a file does.
    EXPECT_EQ(SIGlobalNameTBL::GetNameList(static_cast<L>(9)).Count(), 0);

    // The writer: four files named after the path less ".txt".
    test::TestTempDir dir("names");
    text.SaveDataBin(dir / "SIPlayerName.txt");
    for (const char* suffix : {"_KR", "_JP", "_EN", "_CN"}) {
        const std::string path = dir / (std::string("SIPlayerName") + suffix + ".txt");
        ASSERT_TRUE(engine::File::Exists(path)) << path;
        // The saved files are put back under the binary names, so the load below reads what the
        // writer produced.
        files.Put(std::string("TBL_BIN/N") + suffix, engine::File::ReadAllBytes(path));
    }
    // A copy, because the binary load replaces the lists held by the class.
    const SIGlobalNameTBL::NameLists before = SIGlobalNameTBL::m_GlobalNameList();
    // A missing binary language file leaves only that language empty.
    files.Remove("TBL_BIN/N_JP");
    SIGlobalNameTBL bin;
    bin.LoadDataBin("TBL_BIN/N");
    const SIGlobalNameTBL::NameLists& after = SIGlobalNameTBL::m_GlobalNameList();
    for (L language : {L::E_KR, L::E_EN, L::E_CN1, L::E_CN2}) {
        const auto& a = before[static_cast<int>(language)];
        const auto& b = after[static_cast<int>(language)];
        // A fatal check on the counts, since the loop below moves both iterators but tests only
        // one for its end.
        ASSERT_EQ(a.Count(), b.Count());
        auto ia = a.begin();
        for (auto ib = b.begin(); ib != b.end(); ++ia, ++ib) EXPECT_EQ(ia->second, ib->second);
    }
    EXPECT_EQ(after[static_cast<int>(L::E_JP)].Count(), 0);

    // A missing text file is an error.
    files.Remove("TBL/N_EN");
    SIGlobalNameTBL broken;
    // Unlike the binary load, which leaves the language empty, the text load throws.
    EXPECT_THROW(broken.Initialize("TBL/N"), TBLLoadError);
}

TEST_F(SIGlobalNameTBLTest, JoinedOrFirstNameAloneByCountryType) {
    std::vector<std::string> rows;
    // Each country gets one first and one second name, so the draw has only one possible result
    // and the checks do not depend on chance.
    for (int country : {1, 2, 5, 6}) {
        rows.push_back(First(country * 10 + 1, country, "F", "BACK" + std::to_string(country)));
        rows.push_back(Second(country * 10 + 2, country, "S"));
    }
    Load(rows);
    Random::InitState(3);
    for (int country : {1, 5, 6}) {
        const auto names = SIGlobalNameTBL::GetRandomNameData(0, static_cast<std::uint8_t>(country), 1);
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].m_Name, "FS") << country;
        // The back name belongs to the first-name row, also when the shown name is joined.
        EXPECT_EQ(names[0].m_BackName, "BACK" + std::to_string(country));
    }
    EXPECT_EQ(Names(2, 1), std::vector<std::string>{"F"});  // second names exist but are not used
}

TEST_F(SIGlobalNameTBLTest, CountZeroDrawsNothing) {
    Load({First(1, 1, "A", ""), Second(2, 1, "B")});
    Random::InitState(5);
    const Random::State before = Random::state();
    EXPECT_TRUE(SIGlobalNameTBL::GetRandomNameData(0, 1, 0).empty());
    EXPECT_TRUE(SIGlobalNameTBL::GetRandomNameData(0, 1, -3).empty());
    // The unchanged generator state shows that a count of zero or less uses up no random numbers,
    // so later draws are not shifted.
    EXPECT_EQ(Random::state(), before);
}

TEST_F(SIGlobalNameTBLTest, TheLimitCountsUtf16Units) {
    // Hangul takes 3 UTF-8 bytes and one UTF-16 unit; an emoji 4 bytes and two units.
    const std::string ten = "가나다라마";    // 5 units
    // 5 + 5 units is just allowed and 5 + 6 is not. The allowed name takes 30 bytes, so a byte
    // count would refuse it. The emoji pair catches counting characters: the longer name is 6
    // characters but 11 units.
    Load({First(1, 1, ten, ""), Second(2, 1, "바사아자차"), Second(3, 1, "바사아자차카"),  // 10 and 11 units
          First(4, 3, "😀😀😀😀😀", ""), First(5, 3, "😀😀😀😀😀a", "")});               // 10 and 11 units
    Random::InitState(11);
    // One draw could miss the name that is too long by luck, so the draw is repeated.
    for (int round = 0; round < 20; ++round) {
        EXPECT_EQ(Names(1, 1), std::vector<std::string>{ten + "바사아자차"});
        EXPECT_EQ(Names(3, 1), std::vector<std::string>{"😀😀😀😀😀"});
    }
}

TEST_F(SIGlobalNameTBLTest, NamesOfOneCallAreDistinct) {
    // Four rows hold three different names. Being distinct goes by the text and not by the id, so
    // rows 1 and 4 must not both be returned.
    Load({First(1, 2, "A", ""), First(2, 2, "B", ""), First(3, 2, "C", ""), First(4, 2, "A", "")});
    Random::InitState(1);
    for (int round = 0; round < 20; ++round) {
        const auto names = Names(2, 3);
        // If a name came twice among the three, the set would be missing one of the letters.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"A", "B", "C"}));
    }
}

TEST_F(SIGlobalNameTBLTest, SmallOrEmptyPoolsGiveFewerNamesAndEnd) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::uint8_t country;
        int count;
        std::size_t expected;
    };
    // The count asked for can't be reached in these cases, so the draw has to stop by itself
    // instead of trying again without end. First name A with X and Y gives just AX and AY, two
    // names for the four requested.
    const std::vector<Case> cases = {
        {"two names asked five times", {First(1, 2, "A", ""), First(2, 2, "B", "")}, 2, 5, 2},
        {"two joined names", {First(1, 1, "A", ""), Second(2, 1, "X"), Second(3, 1, "Y")}, 1, 4, 2},
        {"no first name of the country", {First(1, 2, "A", "")}, 3, 2, 0},
        {"joined type without second names", {First(1, 1, "A", "")}, 1, 2, 0},
        {"every name too long", {First(1, 2, "ABCDEFGHIJK", "")}, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.rows);
        Random::InitState(2);
        const auto names = Names(c.country, c.count);
        EXPECT_EQ(names.size(), c.expected);
        // The names that do come back must still be distinct; repeats may not fill up the count.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    }
    // Spanish has no file, and so no names.
    Load({First(1, 2, "A", "")});
    // The Korean list has a usable name for this country, so the empty result comes from the
    // language alone.
    EXPECT_TRUE(Names(2, 1, static_cast<std::uint8_t>(L::E_ESP)).empty());
}

}  // namespace
}  // namespace ballpark
