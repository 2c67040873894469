// Every string id the client names is a row of the shipped string tables with a text in each of the
// six languages: the ids the code passes to the string tables (as a number or as a named constant),
// the ids the UI templates' UIStringIndex texts carry, and the string-id columns of the tables the
// lobby screens show. A missing row shows its digits on the screen; a missing language an empty text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tables/LANGUAGE_PACK.h"
#include "tables/NMStringTBL.h"
#include "tables/SIBallDataTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/SISystemStringTBL.h"
#include "tables/TBLManager.h"
#include "tables/TBLSource.h"

namespace ballpark {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = BALLPARK_SOURCE_DIR;

enum class Table { Lobby, System };

// Where an id was found: the file (or table) and how it is named there.
struct Use {
    Table table = Table::Lobby;
    std::uint32_t id = 0;
    std::string where;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The client's own sources: every folder that goes into the client, not the tools or the tests.
std::vector<fs::path> ClientSources() {
    std::vector<fs::path> files;
    for (const char* folder : {"foundation", "tables", "data", "cards", "match", "net", "ui", "presentation", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The ids the code names: a literal or a named constant given to NMStringTBL::GetString (lobby), to
// the system table's GetString through a pointer (system) or to the lobby's Popup helper (lobby).
// A constant is resolved in its own file first, then in the header or source of the same stem, and
// else by its name when the sources give it one value only.
std::vector<Use> CodeUses() {
    const std::vector<fs::path> files = ClientSources();
    const std::regex constant(R"(\b(k\w+)\s*=\s*(\d+)u?\s*;)");
    std::map<std::string, std::map<std::string, std::uint32_t>> perFile;  // stem path -> name -> value
    std::map<std::string, std::set<std::uint32_t>> anywhere;
    std::map<fs::path, std::string> texts;
    for (const fs::path& file : files) {
        const std::string text = ReadFile(file);
        texts[file] = text;
        const std::string stem = (file.parent_path() / file.stem()).string();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it) {
            const std::uint32_t value = static_cast<std::uint32_t>(std::stoul((*it)[2].str()));
            perFile[stem][(*it)[1].str()] = value;
            anywhere[(*it)[1].str()].insert(value);
        }
    }
    // The argument: a number, or a (qualified) constant name, before ")", "," or "+".
    const std::regex lobbyCall(R"(NMStringTBL::GetString\(\s*(?:\w+::)*(\w+)\s*[\),+])");
    const std::regex systemCall(R"(->GetString\(\s*(?:\w+::)*(\w+)\s*[\),+])");
    const std::regex lobbyPopup(R"(\bPopup\(\s*(?:\w+::)*(\w+)\s*,\s*POPUP_CASE::)");
    std::vector<Use> uses;
    for (const fs::path& file : files) {
        const std::string& text = texts[file];
        const std::string stem = (file.parent_path() / file.stem()).string();
        const std::string rel = fs::relative(file, kSource).string();
        auto collect = [&](const std::regex& call, Table table) {
            for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
                const std::string arg = (*it)[1].str();
                if (std::isdigit(static_cast<unsigned char>(arg[0]))) {
                    uses.push_back({table, static_cast<std::uint32_t>(std::stoul(arg)), rel});
                    continue;
                }
                if (arg.rfind('k', 0) != 0) continue;  // a variable: the caller names the id elsewhere
                const auto own = perFile[stem].find(arg);
                if (own != perFile[stem].end()) {
                    uses.push_back({table, own->second, rel + " (" + arg + ")"});
                } else if (anywhere[arg].size() == 1) {
                    uses.push_back({table, *anywhere[arg].begin(), rel + " (" + arg + ")"});
                }
            }
        };
        collect(lobbyCall, Table::Lobby);
        collect(systemCall, Table::System);
        collect(lobbyPopup, Table::Lobby);
    }
    return uses;
}

// The ids the UI templates' UIStringIndex components carry (lobby table).
std::vector<Use> TemplateUses() {
    std::vector<Use> uses;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "assets")) {
        if (entry.is_regular_file() && entry.path().extension() == ".template") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const nlohmann::json root = nlohmann::json::parse(ReadFile(file), nullptr, false);
        if (root.is_discarded()) continue;
        const std::string rel = fs::relative(file, kSource).string();
        std::vector<std::pair<const nlohmann::json*, std::string>> stack{{&root, ""}};
        while (!stack.empty()) {
            const auto [node, path] = stack.back();
            stack.pop_back();
            const std::string here = path + "/" + node->value("name", std::string());
            if (const auto comps = node->find("components"); comps != node->end() && comps->is_array()) {
                for (const nlohmann::json& c : *comps) {
                    if (c.value("type", std::string()) == "UIStringIndex")
                        uses.push_back({Table::Lobby, c.value("StringIndex", 0u), rel + " " + here});
                }
            }
            if (const auto kids = node->find("children"); kids != node->end() && kids->is_array()) {
                for (const nlohmann::json& child : *kids) stack.push_back({&child, here});
            }
        }
    }
    return uses;
}

// The string-id columns of the tables whose texts the screens show: the pitch names and the item
// names and descriptions.
std::vector<Use> TableUses() {
    std::vector<Use> uses;
    SIBallDataTBL balls;
    if (balls.Initialize(TBLManager::GetName(TBL::eTBL_BALLDTA_TBL))) {
        for (const auto& [id, row] : balls.m_BallDataTBL)
            if (row.m_strNameUID) uses.push_back({Table::Lobby, row.m_strNameUID, "SIBallDataTBL row " + std::to_string(id)});
    }
    SIItemTBL items;
    if (items.Initialize(TBLManager::GetName(TBL::eTBL_SIITEM_TBL))) {
        for (const auto& [id, row] : SIItemTBL::m_ItemList()) {
            if (row.m_NameStrID) uses.push_back({Table::Lobby, row.m_NameStrID, "SIItemTBL row " + std::to_string(id)});
            if (row.m_DescStrID) uses.push_back({Table::Lobby, row.m_DescStrID, "SIItemTBL row " + std::to_string(id)});
        }
    }
    return uses;
}

class SampleStringCoverageTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(lobby.Initialize(TBLManager::GetName(TBL::eTBL_NMSTRING_TBL)));
        system.Load();
    }

    // Every language of the id's row, or a failure naming the id, its use and the language missing.
    void Expect(const Use& use) {
        const LANGUAGE_PACK* pack = use.table == Table::Lobby ? nullptr : system.m_StringPackTBL.Find(use.id);
        const LANG_PACK* lobbyPack = use.table == Table::Lobby ? lobby.m_StringPackTBL.Find(use.id) : nullptr;
        const char* table = use.table == Table::Lobby ? "lobby" : "system";
        if (!pack && !lobbyPack) {
            ADD_FAILURE() << table << " string " << use.id << " (" << use.where << ") is missing in KR, EN, JP, ESP, CN1, CN2";
            return;
        }
        const std::string* texts[6] = {};
        if (pack) {
            const std::string* t[6] = {&pack->m_stringKR,  &pack->m_stringEN,  &pack->m_stringJP,
                                       &pack->m_stringESP, &pack->m_stringCN1, &pack->m_stringCN2};
            std::copy(std::begin(t), std::end(t), texts);
        } else {
            const std::string* t[6] = {&lobbyPack->m_stringKR,  &lobbyPack->m_stringEN,  &lobbyPack->m_stringJP,
                                       &lobbyPack->m_stringESP, &lobbyPack->m_stringCN1, &lobbyPack->m_stringCN2};
            std::copy(std::begin(t), std::end(t), texts);
        }
        const char* names[6] = {"KR", "EN", "JP", "ESP", "CN1", "CN2"};
        for (int i = 0; i < 6; ++i)
            EXPECT_FALSE(texts[i]->empty()) << table << " string " << use.id << " (" << use.where << ") is missing in "
                                            << names[i];
    }

    TBLFolderSource source{(kSource / "assets").string(), false};
    ScopedTBLSource use{source};
    NMStringTBL lobby;
    SISystemStringTBL system;
};

TEST_F(SampleStringCoverageTest, EveryIdTheCodeNamesIsInEveryLanguage) {
    const std::vector<Use> uses = CodeUses();
    // The scan finds the ids: the matching lobby's wait messages among them.
    std::set<std::uint32_t> ids;
    for (const Use& u : uses) ids.insert(u.id);
    EXPECT_TRUE(ids.count(1100175) && ids.count(1100174) && ids.count(1101379)) << uses.size() << " uses found";
    for (const Use& u : uses) Expect(u);
}

TEST_F(SampleStringCoverageTest, EveryIdTheTemplatesNameIsInEveryLanguage) {
    const std::vector<Use> uses = TemplateUses();
    EXPECT_FALSE(uses.empty());
    for (const Use& u : uses) {
        EXPECT_NE(u.id, 0u) << u.where << " names string 0";
        Expect(u);
    }
}

TEST_F(SampleStringCoverageTest, EveryIdTheTablesNameIsInEveryLanguage) {
    const std::vector<Use> uses = TableUses();
    EXPECT_FALSE(uses.empty());
    for (const Use& u : uses) Expect(u);
}

// The tips the matching lobby draws from: 2101000 to 2101023, the last one a new player's.
TEST_F(SampleStringCoverageTest, EveryTipOfTheMatchingLobbyIsInEveryLanguage) {
    for (std::uint32_t id = 2101000; id <= 2101023; ++id) Expect({Table::Lobby, id, "the matching lobby's tips"});
}

}  // namespace
}  // namespace ballpark
