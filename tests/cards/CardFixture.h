#pragma once
// A process with the table registry loaded from small in-memory tables: the card rows a test adds
// (base, look, pitching style), growth and weight rows, and the rule tables with the values a test
// sets. Start() loads them through R27_GLOBAL::After_Patch_Initilaize, as the client does after
// patching, and signs in an account. The engine random source is seeded.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatchManager.h"
#include "support/match/MatchSideTables.h"
#include "support/match/TestMatch.h"
#include "net/TAccountManager.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLRegistryFixture.h"
#include "tables/TBLManager.h"
#include "tables/TBLText.h"

namespace ballpark::test {

// Stats in NMPLAYER_STAT order: contact, power, speed, defence, throw, control, mental, pace.
using Stats = std::array<int32_t, 8>;

struct CardRow {
    uint32_t id = 0;
    std::string name;
    int grade = 1;
    int mainPosition = 2;
    Stats stats{};
    int enchant = 0;
    int hand = 0;
    int pitcherHand = 0;
    // Pitch ids and values by slot (pitchers only).
    std::array<int32_t, 8> pitches{};
    std::array<int32_t, 8> values{};
    bool writeStyle = true;  // a pitching-style row for a pitcher
    int team = 1;            // the team number of the card's row
};

class CardFixture : public ::testing::Test {
public:
    static constexpr uint32_t kMyTeam = 500;

    void SetUp() override {
        Reset();
        Random::InitState(1234);
        gameRules.assign(123, 0);
        ruleDefine.assign(124, 0.0f);
        pitcherRule.assign(49, 0.0f);
        // Every position weighs the five batter stats alike: the overall is their average, rounded up.
        for (int position = 0; position <= 9; ++position) positionValues.push_back({position, {1, 1, 1, 1, 1}, 5});
    }
    void TearDown() override { Reset(); }

    static void Reset() {
        R27_GLOBAL::Release();
        TINFO::Release();
        engine::Scene::Reset();
    }

    static CardRow Batter(uint32_t id, int mainPosition, int contact, int power = 60, int speed = 60, int defense = 60,
                          int throwing = 60) {
        CardRow row;
        row.id = id;
        row.name = "B" + std::to_string(id);
        row.mainPosition = mainPosition;
        row.stats = {contact, power, speed, defense, throwing, 0, 0, 0};
        return row;
    }
    static CardRow Pitcher(uint32_t id, int control, std::vector<std::pair<int, int>> slotValues, int mental = 60,
                           int pace = 60) {
        CardRow row;
        row.id = id;
        row.name = "P" + std::to_string(id);
        row.mainPosition = 1;
        row.stats = {0, 0, 0, 0, 0, control, mental, pace};
        for (auto [slot, value] : slotValues) {
            row.pitches[static_cast<std::size_t>(slot)] = 1010001 + slot;
            row.values[static_cast<std::size_t>(slot)] = value;
        }
        return row;
    }

    // Two sides for a match (call before Start): the cards, line-up, team row and defence rules of
    // MatchSideTables (support/match/MatchSideTables.h), the cards as this fixture's rows. Any side of
    // a match whose mode builds default sides (StartTestMatch) is then this line-up. A test may put a
    // card of its own in as the lead-off batter (the catcher) and the rotation's starter (pitcher 1).
    static constexpr uint32_t kTeamUID = kMatchSideTeamUID;
    static constexpr uint32_t kFirstBatter = kMatchSideFirstBatter;
    static constexpr uint32_t kFirstPitcher = kMatchSideFirstPitcher;
    void AddMatchSides(uint32_t leadOff = 0, uint32_t starter = 0) {
        for (const auto& [name, rows] : MatchSideTables(leadOff, starter)) matchSideTables[name] = rows;
        for (const CardRow& c : cards)
            if (c.id == kFirstBatter) return;  // the cards are there already
        for (int i = 0; i < 9; ++i) {
            const int position = kMatchSidePositions[i];
            cards.push_back(Batter(kFirstBatter + i, position == 0 ? 3 : position, 70, 70, 70, 70, 70));
        }
        for (int i = 0; i < 3; ++i) cards.push_back(Pitcher(kFirstPitcher + i, 70, {{0, 70}}));
    }

    // Writes the table files and runs the after-patch start-up.
    void Start() {
        AddRegistryTextFiles(files);
        AddSystemStringFile(files);
        std::vector<std::string> base, look, style;
        for (const CardRow& c : cards) {
            std::vector<std::string> f = {std::to_string(c.id), c.name, std::to_string(c.team), std::to_string(c.grade),
                                          std::to_string(c.mainPosition)};
            for (int32_t s : c.stats) f.push_back(std::to_string(s));
            f.insert(f.end(), {std::to_string(c.enchant), "7", std::to_string(c.hand), std::to_string(c.pitcherHand)});
            base.push_back(Row(f));
            look.push_back(Row({std::to_string(c.id), "0", "0", "0", "0", "1815", "50", "0", "0", "0", "1", "2", "3",
                                "4", "5"}));
            if (c.mainPosition == 1 && c.writeStyle) {
                std::vector<std::string> s = {std::to_string(c.id)};
                for (std::size_t i = 0; i < 8; ++i) {
                    s.push_back(std::to_string(c.pitches[i]));
                    s.push_back(std::to_string(c.values[i]));
                }
                style.push_back(Row(s));
            }
        }
        files.Text("TBL/NMPlayerBaseTBL", base);
        files.Text("TBL/NMPlayerLookTBL", look);
        files.Text("TBL/NMPitchingStyleTBL", style);
        std::vector<std::string> enchant;
        for (const auto& [type, growth] : enchants) {
            std::vector<std::string> f = {std::to_string(type), "0"};
            for (int g : growth) f.push_back(std::to_string(g));
            enchant.push_back(Row(f));
        }
        files.Text("TBL/NMPlayerEnchantTBL", enchant);
        std::vector<std::string> weights;
        for (const PositionValue& p : positionValues) {
            std::vector<std::string> f = {std::to_string(p.position)};
            for (int w : p.weights) f.push_back(std::to_string(w));
            f.push_back(std::to_string(p.total));
            weights.push_back(Row(f));
        }
        files.Text("TBL/NMPositionValueTBL", weights);
        files.Text("TBL/SIGameRuleTBL", Lines(gameRules));
        files.Text("TBL/SIRuleDefineTBL", Lines(ruleDefine));
        files.Text("TBL/SIPitcherRuleTBL", Lines(pitcherRule));
        if (!gradeUp.empty()) files.Text("TBL/SIPlayerGradeUPTBL", gradeUp);
        if (!abilities.empty()) files.Text("TBL/SIAbilityGetTBL", abilities);
        if (!conditions.empty()) files.Text("TBL/SIPlayerAbilityTBL", conditions);
        if (!effects.empty()) files.Text("TBL/SIPlayerAbilityEffectTBL", effects);
        if (!ballMix.empty()) files.Text("TBL/SIBallMixPattenTBL", ballMix);
        for (const auto& [name, rows] : matchSideTables) files.Text(name, rows);

        GameObject* host = GameObject::Create("DataReadManager");
        host->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
        ASSERT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
        auto account = std::make_unique<TAccountManager>();
        account->ACCOUNT_INFO().m_TeamDBKey = kMyTeam;
        account->ACCOUNT_INFO().m_AceCardUID = aceCardID;
        TINFO::ACCOUNT(std::move(account));
    }

    // A card of the tables with identity and line-up place, built as the collection builds it.
    static MAKE_PLAYERCARD_INFO Info(uint32_t uid, uint32_t tblID, PLAYERCARD_SLOT_TYPE type, int position,
                                     int order = 0, int level = 1) {
        MAKE_PLAYERCARD_INFO info;
        info.m_CardUID = uid;
        info.m_TblCardID = tblID;
        info.m_TeamDBKey = kMyTeam;
        info.m_CardType = static_cast<uint8_t>(static_cast<int>(type));
        info.m_DefPosition = static_cast<uint8_t>(position);
        info.m_BattingOrder = static_cast<uint8_t>(order);
        info.m_Level = static_cast<uint8_t>(level);
        info.m_Condition = static_cast<uint8_t>(PLAYER_CONDITION_TYPE::E_NORMAL);
        return info;
    }
    static PlayerCardManager& Cards() { return *R27_GLOBAL::PLAYERCARD_MANAGER(); }

    // A running match whose play state the cards read; with bAwayIsMine the away side is the
    // account's (the play state's user team).
    static TBAEPlayInfo& StartMatch(uint8_t innings = 9, bool bAwayIsMine = false) {
        TestMatchSides sides;
        if (bAwayIsMine) {
            sides.awayGameIndex = kMyTeam;
            sides.awayControl = CONTROL_TYPE::eCT_NONE;
        }
        return StartTestMatch(GAME_MODE::eGM_QRB9_AIPLAY, innings, false, sides).play;
    }

    struct PositionValue {
        int position;
        std::array<int, 5> weights;
        int total;
    };

    TBLMemorySource files{false};
    std::unique_ptr<ScopedTBLSource> use = std::make_unique<ScopedTBLSource>(files);
    std::vector<CardRow> cards;
    std::map<int, std::array<int, 14>> enchants;
    std::vector<PositionValue> positionValues;
    std::vector<int32_t> gameRules;
    std::vector<float> ruleDefine;
    std::vector<float> pitcherRule;
    std::vector<std::string> gradeUp, abilities, conditions, effects, ballMix;
    std::map<std::string, std::vector<std::string>> matchSideTables;
    uint32_t aceCardID = 0;

protected:
    static std::string Row(const std::vector<std::string>& fields) { return MatchSideRow(fields); }

private:
    template <class T>
    static std::vector<std::string> Lines(const std::vector<T>& values) {
        std::vector<std::string> lines;
        for (T v : values) lines.push_back(FormatNumber(v));
        return lines;
    }
    static std::string FormatNumber(int32_t v) { return std::to_string(v); }
    static std::string FormatNumber(float v) {
        std::string text = std::to_string(v);
        return text;
    }
};

}  // namespace ballpark::test
