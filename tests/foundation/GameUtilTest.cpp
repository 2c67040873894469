// The shared game helpers: colour texts and tables, names and formats, the enumeration conversions,
// the table lookups, the card swap rule, the part-list selector, random looks, the posed mesh, the
// shuffles and the stepping helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/ItemManager.h"
#include "data/LeagueManager.h"
#include "engine/random/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatchManager.h"
#include "support/match/TestMatch.h"
#include "match/realtime/RTPlayManager.h"
#include "match/team/TBAEPlayInfo.h"
#include "net/TAccountManager.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLRegistryFixture.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SICostumeItemTBL.h"
#include "tables/SICountryTBL.h"
#include "tables/SIGlobalNameTBL.h"
#include "tables/SITeamTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {
namespace {

constexpr const char* kSep = "\xE3\x86\x8D";

std::string Row(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) row += (i ? kSep : "") + fields[i];
    return row;
}

void ExpectColor(const Color& actual, float r, float g, float b, float a = 1.0f) {
    EXPECT_NEAR(actual.r, r, 1e-6f);
    EXPECT_NEAR(actual.g, g, 1e-6f);
    EXPECT_NEAR(actual.b, b, 1e-6f);
    EXPECT_NEAR(actual.a, a, 1e-6f);
}

void ExpectColor(const Color& actual, const char* hex) {
    const Color expected = GameUtil::HexToColor(hex);
    ExpectColor(actual, expected.r, expected.g, expected.b, expected.a);
}

class GameUtilTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        R27_GLOBAL::Release();
        TINFO::Release();
        engine::Scene::Reset();
        GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_KR);
    }

    // Loads the registry from the fixture files plus the rows a test set (text form).
    void StartRegistry() {
        AddRegistryTextFiles(files);
        for (const auto& [name, rows] : tables) files.Text(name, rows);
        GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
        ASSERT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
    }

    TBLMemorySource files{false};
    ScopedTBLSource use{files};
    std::map<std::string, std::vector<std::string>> tables;
};

// ---------------------------------------------------------------- colours

TEST_F(GameUtilTest, HexColoursAndColourTags) {
    ExpectColor(GameUtil::HexToColor("fde594"), 253 / 255.0f, 229 / 255.0f, 148 / 255.0f, 1.0f);
    ExpectColor(GameUtil::HexToColor("4C3ABE80"), 76 / 255.0f, 58 / 255.0f, 190 / 255.0f, 128 / 255.0f);
    for (const char* bad : {"", "12345", "gg0000", "1234567", "12 456"}) {
        EXPECT_THROW(GameUtil::HexToColor(bad), std::invalid_argument) << bad;
    }
    EXPECT_EQ(GameUtil::ColorToHex(Color32{10, 171, 255, 7}), "0AABFF");

    EXPECT_EQ(GameUtil::ColorString(COLOR_TYPE::eCT_FRIEND, "x"), GameUtil::ColorString(COLOR_TYPE::eCT_CYAN, "x"));
    EXPECT_EQ(GameUtil::ColorString(COLOR_TYPE::eCT_FRIEND, "x"), "<color=cyan>x</color>");
    EXPECT_EQ(GameUtil::ColorString(static_cast<COLOR_TYPE>(14), "x"), "<color=>x</color>");
    EXPECT_EQ(GameUtil::ColorString(COLOR_TYPE::eCT_BACK, ""), "<color=black></color>");
}

TEST_F(GameUtilTest, ColoursOfGradesAndKinds) {
    ExpectColor(GameUtil::GetLeagueGradeColor(0), 0, 0, 0, 1);  // opaque black
    ExpectColor(GameUtil::GetLeagueGradeColor(1), "6a67df");
    ExpectColor(GameUtil::GetLeagueGradeColor(10), "be8406");
    ExpectColor(GameUtil::GetLeagueGradeColor(11), 0, 0, 0, 1);
    ExpectColor(GameUtil::GetLeagueGradeGradientColor(1), "4C3ABE");  // grade 1 takes the default
    ExpectColor(GameUtil::GetLeagueGradeGradientColor(2), "FF7331");
    ExpectColor(GameUtil::GetLeagueGradeGradientColor(10), "be8406");
    ExpectColor(GameUtil::GetGradeColor(1), "0b6f5c");
    ExpectColor(GameUtil::GetGradeColor(2), "2f3a76");
    ExpectColor(GameUtil::GetGradeColor(5), "c86e15");
    ExpectColor(GameUtil::GetGradeColor(6), "0b6f5c");
    ExpectColor(GameUtil::GetGradeNameColor(4), "7937ef");
    ExpectColor(GameUtil::GetPlayerCardLineColor(3), "590d2f");
    EXPECT_EQ(GameUtil::GetKindColorHex(3), "de00ff");
    EXPECT_EQ(GameUtil::GetKindColorHex(0), "959595");
    ExpectColor(GameUtil::GetKindColor(4), 0.949f, 0.396f, 0.133f);
    ExpectColor(GameUtil::GetEquipItemColor(7), 0.259f, 0.671f, 0.925f);
    ExpectColor(GameUtil::GetEquipItemColor(1), 0.349f, 0.349f, 0.349f);
    ExpectColor(GameUtil::GetTrainingGradeColor(1), 1, 0, 1);
    ExpectColor(GameUtil::GetPitcherReleaseColor(PITCHER_RELEASE::ePR_PERFECT), 0.996f, 0.557f, 0.0f);
    ExpectColor(GameUtil::GetPitcherReleaseColor(PITCHER_RELEASE::ePR_BAD), 0.675f, 0.675f, 0.675f);
    ExpectColor(GameUtil::GetCostOutlineColor(false), 1, 1, 1, 0.6f);
    ExpectColor(GameUtil::GetCostOutlineColor(true), 1, 0.455f, 0.016f, 1);
}

TEST_F(GameUtilTest, ColoursByThresholdsIncludeTheirBounds) {
    struct Case {
        int value;
        const char* hex;
    };
    for (const Case& c : {Case{1, "fde594"}, Case{70, "fde594"}, Case{71, "72d882"}, Case{80, "72d882"},
                          Case{81, "2ac0ff"}, Case{90, "2ac0ff"}, Case{91, "8467da"}}) {
        SCOPED_TRACE(c.value);
        ExpectColor(GameUtil::GetOverallColor(c.value), c.hex);
    }
    ExpectColor(GameUtil::GetOverallColor(0), 0.482f, 0.482f, 0.482f);
    for (const Case& c : {Case{75, "ffffff"}, Case{76, "6cffff"}, Case{90, "6cffff"}, Case{91, "d1aaff"},
                          Case{105, "d1aaff"}, Case{106, "ffff24"}, Case{120, "ffff24"}, Case{121, "ff1212"}}) {
        EXPECT_EQ(GameUtil::GetOverallColorHex(c.value), c.hex) << c.value;
    }
    ExpectColor(GameUtil::GetStatColor(0), 0.482f, 0.482f, 0.482f);
    ExpectColor(GameUtil::GetStatColor(70), 1, 0.8f, 0.255f);
    ExpectColor(GameUtil::GetStatColor(71), 0.455f, 0.765f, 0.122f);
    ExpectColor(GameUtil::GetStatColor(91), 0.416f, 0.114f, 0.788f);
    ExpectColor(GameUtil::GetBallSpeedColor(139.9f), 0.761f, 0.761f, 0.761f);
    ExpectColor(GameUtil::GetBallSpeedColor(140), 0, 1, 0);
    ExpectColor(GameUtil::GetBallSpeedColor(149), 0, 1, 0);
    ExpectColor(GameUtil::GetBallSpeedColor(150), 1, 0.706f, 0);
    ExpectColor(GameUtil::GetBallSpeedColor(160), 0.929f, 0.11f, 0.141f);
    ExpectColor(GameUtil::GetBallAdatationColor(49), 0.882f, 0.882f, 0.882f);
    ExpectColor(GameUtil::GetBallAdatationColor(50), 0.235f, 0.722f, 0.471f);
    ExpectColor(GameUtil::GetBallAdatationColor(80), 1, 0.929f, 0);
    ExpectColor(GameUtil::GetBallAdatationColor(100), 1, 0, 0);
    ExpectColor(GameUtil::GetSkillStatColor(0), 1, 1, 1);
    ExpectColor(GameUtil::GetSkillStatColor(-1), 0.247f, 0.62f, 1);
    ExpectColor(GameUtil::GetRankVarColor(2), 0.165f, 0.388f, 0.824f);
    ExpectColor(GameUtil::GetRankBGColor(4), 1, 1, 1);
}

// ---------------------------------------------------------------- names and texts

TEST_F(GameUtilTest, StringTableNamesByID) {
    // Without rows the string table answers with the id's digits: the id is what is checked.
    EXPECT_EQ(GameUtil::GetGradeName(0), "1100194");
    EXPECT_EQ(GameUtil::GetGradeName(1), "1100194");
    EXPECT_EQ(GameUtil::GetGradeName(6), "1100194");
    EXPECT_EQ(GameUtil::GetGradeName(2), "1100195");
    EXPECT_EQ(GameUtil::GetGradeName(5), "1100198");
    EXPECT_EQ(GameUtil::GetPitchName(0), "110797");
    EXPECT_EQ(GameUtil::GetPitchName(1), "110798");
    EXPECT_EQ(GameUtil::GetPitchName(7), "110804");
    EXPECT_EQ(GameUtil::GetPitchName(8), "110797");
    EXPECT_EQ(GameUtil::GetLeagueGradeName(MATCHUP_GRADE_TYPE::E_ROOKIE), "1");
    EXPECT_EQ(GameUtil::GetLeagueGradeName(MATCHUP_GRADE_TYPE::E_LEGEND), "10");
    EXPECT_EQ(GameUtil::GetLeagueGradeName(MATCHUP_GRADE_TYPE::E_MAX), "");
    EXPECT_EQ(GameUtil::GetPlayerStatName(NMPLAYER_STAT::E_DEFENSE), "1100049");
    EXPECT_EQ(GameUtil::GetPlayerStatName(NMPLAYER_STAT::E_MAX), "");
    EXPECT_EQ(GameUtil::GetPlayerHandName(PLAYER_HAND::ePH_LTBH), "1100156");
    EXPECT_EQ(GameUtil::GetPitcherhandTypeName(PITCHER_HAND::ePH_RP_SIDE), "1100157");
    EXPECT_EQ(GameUtil::GetPitcherhandTypeName(PITCHER_HAND::ePH_LP_OVER), "1100162");
    EXPECT_EQ(GameUtil::GetPitcherhandTypeName(PITCHER_HAND::ePH_MAX), "");
    EXPECT_EQ(GameUtil::GetInvenSortName(INVEN_SORT_TYPE::E_LEVEL_UP), "1100132");
    EXPECT_EQ(GameUtil::GetInvenSortName(INVEN_SORT_TYPE::E_OVERALL), "None");
}

TEST_F(GameUtilTest, PositionNames) {
    using P = DEF_POSITION;
    using Sub = PLAYER_SUB_POSITION;
    EXPECT_EQ(GameUtil::GetMainPositionName(P::ePDP_SUB_PITCHER, Sub::ePSP_RPITCHER), "RP");
    EXPECT_EQ(GameUtil::GetMainPositionName(P::ePDP_PITCHER, Sub::ePSP_NONE), "P");
    EXPECT_EQ(GameUtil::GetMainPositionName(P::ePDP_PITCHER, Sub::ePSP_CPITCHER), "CP");
    EXPECT_EQ(GameUtil::GetMainPositionName(P::ePDP_SUB_BATTER, Sub::ePSP_NONE), "SUB");
    EXPECT_EQ(GameUtil::GetMainPositionName(P::ePDP_RFMAN, Sub::ePSP_NONE), "RF");
    EXPECT_EQ(GameUtil::GetMainPositionName(P::ePDP_NONE, Sub::ePSP_NONE), "");
    EXPECT_EQ(GameUtil::GetDefPositionName(P::ePDP_PITCHER, 2), "SP");
    EXPECT_EQ(GameUtil::GetDefPositionName(P::ePDP_PITCHER, 3), "RP");
    EXPECT_EQ(GameUtil::GetDefPositionName(P::ePDP_SUB_PITCHER, 10), "CP");
    EXPECT_EQ(GameUtil::GetDefPositionName(P::ePDP_SUB_BATTER, 7), "B");
    EXPECT_EQ(GameUtil::GetDefPositionName(P::ePDP_MAX, 0), "");
    EXPECT_EQ(GameUtil::GetDefensePositionName_Eng(P::ePDP_DH), "DH");
    EXPECT_EQ(GameUtil::GetDefensePositionName_Eng(P::ePDP_CATCHER), "C");
    for (P none : {P::ePDP_NONE, P::ePDP_SUB_BATTER, P::ePDP_SUB_PITCHER, P::ePDP_MAX})
        EXPECT_EQ(GameUtil::GetDefensePositionName_Eng(none), "None");
    EXPECT_EQ(GameUtil::GetPositionName_Eng(PLAYER_POSITION::ePP_CATCHER), "C");
    EXPECT_EQ(GameUtil::GetPositionName_Eng(PLAYER_POSITION::ePP_CPITCHER), "CP");
    EXPECT_EQ(GameUtil::GetPositionName_Eng(PLAYER_POSITION::ePP_MAX), "None");
}

TEST_F(GameUtilTest, FixedTextsAndSpriteNames) {
    EXPECT_EQ(GameUtil::GetPitchTypeEngNameByUID(1000008), "CH");
    EXPECT_EQ(GameUtil::GetPitchTypeEngNameByUID(1000009), "4SFB");
    EXPECT_EQ(GameUtil::GetPitchTypeEngNameByUID(1000000), "4SFB");
    EXPECT_EQ(GameUtil::GetPitchTypeEngNameByUID(1010001), "4SFB");
    EXPECT_EQ(GameUtil::GetPitchTypeEngNameByUID(1010007), "2SFB");
    EXPECT_EQ(GameUtil::GetPitchTypeEngName(PLAYER_PITCH::eP_PITCH1), "4SFB");
    EXPECT_EQ(GameUtil::GetPitchTypeEngName(PLAYER_PITCH::eP_PITCH8), "CH");
    EXPECT_EQ(GameUtil::GetPitchTypeEngName(PLAYER_PITCH::eP_MAX), "4SFB");
    EXPECT_EQ(GameUtil::GetPlayerHandTypeString(PLAYER_HAND::ePH_LTRH), "LR");
    EXPECT_EQ(GameUtil::GetPlayerHandTypeString(static_cast<PLAYER_HAND>(6)), "");
    EXPECT_EQ(GameUtil::GetKindName(3), "NORMAL");
    EXPECT_EQ(GameUtil::GetKindName(4), "LEGEND");
    for (auto [value, letter] : std::vector<std::pair<int, std::string>>{
             {90, "S"}, {89, "A"}, {75, "A"}, {74, "B"}, {60, "B"}, {59, "C"}, {50, "C"}, {49, "F"}}) {
        EXPECT_EQ(GameUtil::GetAlphabetStat(value), letter) << value;
    }
    EXPECT_EQ(GameUtil::ConverttoRome(0), "");
    EXPECT_EQ(GameUtil::ConverttoRome(4), "IV");
    EXPECT_EQ(GameUtil::ConverttoRome(10), "X");
    EXPECT_EQ(GameUtil::ConverttoRome(11), "");
    EXPECT_EQ(GameUtil::GetTitleHoldValue(0, 300), "300.000");
    EXPECT_EQ(GameUtil::GetTitleHoldValue(9, 300), "300");
    EXPECT_EQ(GameUtil::GetTitleHoldValue(10, 300), "none");
    EXPECT_EQ(GameUtil::GetTitleHoldValue(-1, 300), "none");
    EXPECT_EQ(GameUtil::MakeFloat2String(0.3456f), "0.346");
    EXPECT_EQ(GameUtil::GetUpgradeStat(1000031), "CUT, CB");
    EXPECT_EQ(GameUtil::GetUpgradeStat(1000074), "4SFB, CB, SL");
    EXPECT_EQ(GameUtil::GetUpgradeStat(1000014), "");
    EXPECT_EQ(GameUtil::GetWorldTeamFullName(2000001), "");

    EXPECT_EQ(GameUtil::GetPitchTypeSprName(PLAYER_PITCH::eP_PITCH6), "txt_SI");
    EXPECT_EQ(GameUtil::GetPitchTypeSprName(PLAYER_PITCH::eP_PITCH1), "txt_4F");
    EXPECT_EQ(GameUtil::GetPitchLevelRingSprName(7), "Btn_Gradering_S");
    EXPECT_EQ(GameUtil::GetPitchLevelRingSprName(8), "Btn_Gradering_F");
    EXPECT_EQ(GameUtil::GetPosText(1), "posText_1");
    EXPECT_EQ(GameUtil::GetPosText(7), "posText_7");
    EXPECT_EQ(GameUtil::GetPitchGradeSprName(68), "lv_ball_d");
    EXPECT_EQ(GameUtil::GetPitchGradeSprName(69), "lv_ball_c");
    EXPECT_EQ(GameUtil::GetPitchGradeSprName(77), "lv_ball_a");
    EXPECT_EQ(GameUtil::GetPitchGradeSprName(93), "lv_ball_s");
    EXPECT_EQ(GameUtil::GetMedalIcon(3), "badge_gold");
    EXPECT_EQ(GameUtil::GetMedalIcon(0), "badge_bronze");
    EXPECT_EQ(GameUtil::GetLeagueEmblemName(13), "league_bronze");
    EXPECT_EQ(GameUtil::GetLeagueEmblemName(15), "league_gold");
    EXPECT_EQ(GameUtil::GetLeagueEmblemName(16), "league_platinum");
    EXPECT_EQ(GameUtil::GetLeagueEmblemName(0), "");
    EXPECT_EQ(GameUtil::GetLeagueEmblemName(17), "");
    EXPECT_EQ(GameUtil::GetTeamLogoPath_TeamNo(3, TEAM_LOGO_TYPE::E_SMALL), "team_logo_s3");
    EXPECT_EQ(GameUtil::GetTeamLogoPath_TeamNo(3, TEAM_LOGO_TYPE::e_BG), "TeamLogo/team_logo_bg3");
    EXPECT_EQ(GameUtil::GetTeamLogoPath_TeamNo(3, static_cast<TEAM_LOGO_TYPE>(9)), "TeamLogo/team_logo_b3");
    EXPECT_EQ(GameUtil::GetTeamEmbelmBig(0), nullptr);  // no resource facade
}

TEST_F(GameUtilTest, AmountsWithTheFixedCulture) {
    EXPECT_EQ(GameUtil::ConvertGold(99999), "99,999");
    EXPECT_EQ(GameUtil::ConvertGold(100000), "100K");
    EXPECT_EQ(GameUtil::ConvertGold(123456), "123K");
    EXPECT_EQ(GameUtil::ConvertGold(4294967295u), "4,294,967K");
    EXPECT_EQ(GameUtil::ConvertGold(0), "0");
    EXPECT_EQ(GameUtil::ConvertCardCount(999), "999");
    EXPECT_EQ(GameUtil::ConvertCardCount(1000), "1K");
    EXPECT_EQ(GameUtil::ConvertCardCount(1999), "1K");
    EXPECT_EQ(GameUtil::ConvertTimeSecFull(86400 + 3600 + 60 + 1), "RemainTime = 1D 1H 1M 1S");
    EXPECT_EQ(GameUtil::ConvertInning(0), 1);
    EXPECT_EQ(GameUtil::ConvertInning(1), 1);
    EXPECT_EQ(GameUtil::ConvertInning(17), 9);
    EXPECT_EQ(GameUtil::ConvUIParam2Float(1.2345f), 1234);
    EXPECT_EQ(GameUtil::ConvUIParam2Float(-0.0019f), -1);
    EXPECT_EQ(GameUtil::ConvUIParam2Float(std::nanf("")), 0);
    EXPECT_EQ(GameUtil::ConvUIParam2Float(1e10f), std::numeric_limits<std::int32_t>::max());
}

TEST_F(GameUtilTest, DurationsFillTheStringTableFormats) {
    std::vector<std::string> strings;
    for (int id = 1100133; id <= 1100138; ++id)
        strings.push_back(Row({std::to_string(id), "k" + std::to_string(id) + ":{0}/{1}", "", "", "", "", ""}));
    strings.push_back(Row({"1100139", "k1100139:{0}", "", "", "", "", ""}));
    tables["TBL/NMStringTBL"] = strings;
    StartRegistry();
    struct Case {
        std::uint32_t seconds;
        std::string full, compact;
    };
    const std::vector<Case> cases = {
        {86400, "k1100133:1/0", "k1100136:1/0"},
        {86399, "k1100134:23/59", "k1100137:23/59"},
        {3600, "k1100134:1/0", "k1100137:1/0"},
        {3599, "k1100135:59/59", "k1100138:59/59"},
        {60, "k1100135:1/0", "k1100138:1/0"},
        {59, "k1100135:0/59", "k1100139:59"},
        {0, "k1100135:0/0", "k1100139:0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtil::ConvertTimeSec(c.seconds), c.full) << c.seconds;
        EXPECT_EQ(GameUtil::ConvertTimeSecCompact(c.seconds), c.compact) << c.seconds;
    }
    // A format of the downloaded table that does not fit its values is a clear error.
    files.Text("TBL/NMStringTBL", {Row({"1100135", "{0}:{1", "", "", "", "", ""}), Row({"1100139", "{0}/{1}", "", "", "", "", ""})});
    ASSERT_TRUE(R27_GLOBAL::TBL_MANAGER()->ReloadTBL(TBL::eTBL_NMSTRING_TBL));
    EXPECT_THROW(GameUtil::ConvertTimeSec(59), engine::FormatError);
    EXPECT_THROW(GameUtil::ConvertTimeSecCompact(59), engine::FormatError);
}

// ---------------------------------------------------------------- conversions

TEST_F(GameUtilTest, EnumerationConversions) {
    using P = DEF_POSITION;
    EXPECT_EQ(GameUtil::ConvertDefRole2AiRole(P::ePDP_CATCHER), 0);
    EXPECT_EQ(GameUtil::ConvertDefRole2AiRole(P::ePDP_PITCHER), 1);
    EXPECT_EQ(GameUtil::ConvertDefRole2AiRole(P::ePDP_SUB_PITCHER), 1);
    EXPECT_EQ(GameUtil::ConvertDefRole2AiRole(P::ePDP_1STBASE), 2);
    EXPECT_EQ(GameUtil::ConvertDefRole2AiRole(P::ePDP_RFMAN), 8);
    EXPECT_EQ(GameUtil::ConvertDefRole2AiRole(P::ePDP_DH), -1);
    EXPECT_EQ(GameUtil::ConvertDefRole2AiRole(P::ePDP_SUB_BATTER), 99);
    for (int pos = -1; pos <= 10; ++pos) {
        EXPECT_EQ(GameUtil::CheckBatterWithPosition(static_cast<P>(pos), PLAYER_SUB_POSITION::ePSP_NONE),
                  pos >= 0 && pos <= 9 && pos != 1) << pos;
    }
    EXPECT_TRUE(GameUtil::CheckBatterWithPosition(P::ePDP_SUB_BATTER, PLAYER_SUB_POSITION::ePSP_SPITCHER));
    EXPECT_FALSE(GameUtil::CheckBatterWithPosition(P::ePDP_SUB_PITCHER, PLAYER_SUB_POSITION::ePSP_NONE));

    EXPECT_EQ(GameUtil::GetPitchRot(true, PLAYER_PITCH::eP_PITCH2), -30.0f);
    EXPECT_EQ(GameUtil::GetPitchRot(false, PLAYER_PITCH::eP_PITCH7), -30.0f);
    EXPECT_EQ(GameUtil::GetPitchRot(false, PLAYER_PITCH::eP_PITCH8), -90.0f);
    EXPECT_EQ(GameUtil::GetPitchRot(true, PLAYER_PITCH::eP_PITCH1), 0.0f);
    EXPECT_EQ(GameUtil::GetDefMotionIndex(PLAYER_HAND::ePH_LTBH), 100001);
    EXPECT_EQ(GameUtil::GetDefMotionIndex(PLAYER_HAND::ePH_RTLH), 100000);
    EXPECT_EQ(GameUtil::GetTwistValue(PLAYER_PITCH::eP_PITCH4), 4);
    EXPECT_EQ(GameUtil::GetTwistValue(PLAYER_PITCH::eP_PITCH7), 2);
    const std::uint8_t forms[] = {0, 0, 1, 2, 0, 1, 2, 0};  // arm slots -1 to 6
    for (int hand = -1; hand <= 6; ++hand)
        EXPECT_EQ(GameUtil::GetPitcherFormType(static_cast<PITCHER_HAND>(hand)), forms[hand + 1]) << hand;
    EXPECT_EQ(GameUtil::GetPitcherHandType(PITCHER_HAND::ePH_LP_UNDER), PITCHER_HAND::ePH_LP_OVER);
    EXPECT_EQ(GameUtil::GetPitcherHandType(PITCHER_HAND::ePH_MAX), PITCHER_HAND::ePH_RP_OVER);
    for (int index = 0; index <= 4; ++index)
        EXPECT_EQ(GameUtil::ConvertFormation(GameUtil::ConvertFormationType(index)), index);
    EXPECT_EQ(GameUtil::ConvertFormation(DEF_FORMATION::eDF_STEAL_BASE), 0);
    EXPECT_EQ(GameUtil::ConvertFormationType(5), DEF_FORMATION::eDF_NORMAL);
    for (auto [level, tier] : std::vector<std::pair<int, int>>{{0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {255, 3}}) {
        EXPECT_EQ(GameUtil::GetMyTeamPitcherBallCourseLevel(static_cast<std::uint8_t>(level)), tier) << level;
        EXPECT_EQ(GameUtil::GetMyTeamPitcherBallMixLevel(static_cast<std::uint8_t>(level)), tier) << level;
    }
    EXPECT_EQ(GameUtil::GetLogoIDFromTeamUID(10000005), 5u);
    EXPECT_EQ(GameUtil::GetLogoIDFromTeamUID(5), 5u - 10000000u);  // wraps as unsigned
    EXPECT_TRUE(GameUtil::CheckName_EN("abc123"));
    EXPECT_TRUE(GameUtil::CheckName_EN("ABCDEFGHIJKLMNOP"));
    EXPECT_FALSE(GameUtil::CheckName_EN("ABCDEFGHIJKLMNOPQ"));
    EXPECT_FALSE(GameUtil::CheckName_EN(""));
    EXPECT_FALSE(GameUtil::CheckName_EN("abc_1"));
    EXPECT_FALSE(GameUtil::CheckName_EN("é"));
}

// ---------------------------------------------------------------- table lookups

TEST_F(GameUtilTest, TeamLookupsAndStatGaps) {
    tables["TBL/SITeamTBL"] = {Row({"2000003", "3", "Harbor Hawks", "1987", "18000003", "0", "0"})};
    // Team number 3 is key 3; colour types 1 to 10 as alpha, red, green, blue.
    std::vector<std::string> uiRow = {"3"};
    for (int t = 1; t <= 10; ++t) {
        for (const std::string& v : {std::string("1"), std::to_string(t / 10.0f), std::string("0.5"), std::string("0.25")})
            uiRow.push_back(v);
    }
    tables["TBL/SITeamUIColorTBL"] = {Row(uiRow)};
    // Step ranges: 1 [0, 10], 2 [11, 20], 3 [5, 30], 4 [31, 40], 5 [41, 50]; a value in none gives 2.
    std::vector<std::string> rules;
    for (int v : {0, 10, 11, 20, 5, 30, 31, 40, 41, 50}) rules.push_back(std::to_string(v));
    tables["TBL/SIGameRuleTBL"] = rules;
    tables["TBL/SIPlayerGradeUPTBL"] = {Row({"1", "100", "0", "0", "0", "20", "0", "3", "0", "0", "0", "0", "0", "0"}),
                                        Row({"2", "200", "0", "0", "0", "30", "0", "5", "0", "0", "0", "0", "0", "0"})};
    StartRegistry();

    EXPECT_EQ(GameUtil::GetTeamID(2000003), 2);
    EXPECT_EQ(GameUtil::GetWorldTeamNo(2000003), 2);
    EXPECT_EQ(GameUtil::GetTeamID(2000004), -1);
    EXPECT_EQ(GameUtil::GetTeamName(2000003), "Harbor Hawks");
    EXPECT_EQ(GameUtil::GetTeamName(1), std::nullopt);
    ExpectColor(GameUtil::GetTeamColor(2000003), 0.3f, 0.5f, 0.25f, 1.0f);  // UI colour type 3 of key 3
    ExpectColor(GameUtil::GetTeamColor(1), 0, 0, 0, 0);                      // -1 as a byte: key 0 is absent

    for (auto [value, step] : std::vector<std::pair<int, int>>{
             {0, 0}, {7, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {30, 2}, {31, 3}, {50, 4}, {51, 2}, {-1, 2}}) {
        EXPECT_EQ(GameUtil::GetStatGap(value), step) << value;
    }
    EXPECT_EQ(GameUtil::GetMaxLevel(2), 30u);
    EXPECT_EQ(GameUtil::GetUpgradeRewardSP(1), 3);
}

TEST_F(GameUtilTest, LookupsWithoutTheRegistryAreClearErrors) {
    EXPECT_THROW(GameUtil::GetStatGap(1), std::logic_error);
    EXPECT_THROW(GameUtil::GetMaxLevel(1), std::logic_error);
    EXPECT_THROW(GameUtil::GetTeamColor(1), std::logic_error);
    PlayerCard pitcher, other;
    pitcher.CARD_TYPE(PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER);
    EXPECT_THROW(GameUtil::IsChangeCard(&pitcher, &other), std::logic_error);
    EXPECT_TRUE(GameUtil::IsChangeCard(&other, &other));  // needs no rotation
}

// ---------------------------------------------------------------- cards and matches

TEST_F(GameUtilTest, SwapRuleFollowsTheRotation) {
    auto league = std::make_unique<LeagueManager>();
    league->PITCHER_ROT(1);
    R27_GLOBAL::LEAGUE_MANAGER(std::move(league));
    auto starter = [](int slot, int rest) {
        auto card = std::make_unique<PlayerCard>();
        card->CARD_TYPE(PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER);
        card->BATTING_ORDER(slot);
        card->REST_COUNT(static_cast<std::uint8_t>(rest));
        return card;
    };
    auto bench = [](int rest) {
        auto card = std::make_unique<PlayerCard>();
        card->CARD_TYPE(PLAYERCARD_SLOT_TYPE::ePCT_INVEN);
        card->REST_COUNT(static_cast<std::uint8_t>(rest));
        return card;
    };
    // Current rotation index 1: slot 1 pitches now (distance 0), slot 2 next (1), slot 0 after (2).
    struct Case {
        const char* what;
        std::unique_ptr<PlayerCard> a, b;
        bool expected;
    };
    std::vector<Case> cases;
    cases.push_back({"two rested starters", starter(2, 0), starter(0, 0), true});
    cases.push_back({"resting card into the next slot", starter(2, 0), bench(2), false});
    cases.push_back({"resting card into the slot after next", starter(0, 0), bench(2), true});
    cases.push_back({"resting card into the current slot", starter(1, 0), bench(1), false});
    cases.push_back({"bench card taking the next slot, resting one turn", bench(1), starter(2, 0), true});
    cases.push_back({"bench card taking the current slot, resting one turn", bench(1), starter(1, 0), false});
    cases.push_back({"two bench cards", bench(5), bench(5), true});
    for (Case& c : cases) EXPECT_EQ(GameUtil::IsChangeCard(c.a.get(), c.b.get()), c.expected) << c.what;
    PlayerCard card;
    EXPECT_FALSE(GameUtil::IsChangeCard(&card, nullptr));
    EXPECT_FALSE(GameUtil::IsChangeCard(nullptr, &card));
    EXPECT_TRUE(GameUtil::IsChangeCard(&card, &card));

    TBAEPlayInfo info;
    GameUtil::InitilaizeSwingMode(&info, true);
    EXPECT_EQ(info.BSWING_MODE(), BATTER_SWING_MODE::eBST_PREDICT_SWING);
    GameUtil::InitilaizeSwingMode(&info, false);
    EXPECT_EQ(info.BSWING_MODE(), BATTER_SWING_MODE::eBST_NORMAL_SWING);
}

// Records which builder the selector asked for.
class RecordingItemManager : public ItemManager {
public:
    const PartsIDList* GetPlayerPartsIDList2(const PlayerCard*, TEAM_TYPE, SIPLAYER_ROLE) override {
        return Called("own");
    }
    const PartsIDList* GetPartsIDListByUser(const SD_USER_TEAM_BASE_INFO* team, const PlayerCard*, TEAM_TYPE,
                                            SIPLAYER_ROLE) override {
        userTeam = team;
        return Called("user");
    }
    const PartsIDList* GetPlayerPartsIDListByTblID(const PlayerCard*, TEAM_TYPE, SIPLAYER_ROLE, std::uint32_t partsGroupID,
                                                   std::uint32_t teamNo, bool bAutoEquip) override {
        EXPECT_TRUE(bAutoEquip);
        return Called("group " + std::to_string(partsGroupID) + "/" + std::to_string(teamNo));
    }
    const PartsIDList* GetPlayerPartsIDListByTBL(const PlayerCard*, TEAM_TYPE, SIPLAYER_ROLE, std::uint32_t teamNo) override {
        return Called("table " + std::to_string(teamNo));
    }
    const PartsIDList* Called(const std::string& what) {
        called = what;
        return &list;
    }
    std::string called;
    const SD_USER_TEAM_BASE_INFO* userTeam = nullptr;
    PartsIDList list{};
};

TEST_F(GameUtilTest, PartListSelectorByModeAndCard) {
    auto owned = std::make_unique<RecordingItemManager>();
    RecordingItemManager* items = owned.get();
    R27_GLOBAL::ITEM_MANAGER(std::move(owned));
    auto account = std::make_unique<TAccountManager>();
    account->ACCOUNT_INFO().m_TeamDBKey = 500;
    const CompactTeamCustomizingData* mine = &account->ACCOUNT_INFO().m_TCData;
    TINFO::ACCOUNT(std::move(account));
    TINFO::RTPLAY(std::make_unique<RTPlayManager>());
    const CompactTeamCustomizingData* theirs = &TINFO::RTPLAY()->VsTeamGetTeamBaseInfo().m_TCData;
    TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
    test::StartTestMatch();

    auto card = [](std::uint32_t uid, std::uint32_t team) {
        PlayerCard c;
        c.UNIQUE_ID(uid);
        c.TEAM_DBKEY(team);
        return c;
    };
    using M = GAME_MODE;
    struct Case {
        M mode;
        PlayerCard card;
        std::uint32_t group;
        std::string called;  // empty: no list
        const CompactTeamCustomizingData* custom;
    };
    const std::vector<Case> cases = {
        {M::eGM_QRB9_RTPLAY, card(7, 500), 0, "own", mine},
        {M::eGM_QRB9_RTPLAY_AI, card(7, 501), 44, "user", theirs},
        {M::eGM_QRB9_RTPLAY, card(0, 0), 0, "user", theirs},
        {M::eGM_QRB9_AIPLAY, card(7, 500), 44, "group 44/3", nullptr},
        {M::eGM_QRB9_AIPLAY, card(7, 500), 0, "own", mine},
        {M::eGM_NONE, card(0, 501), 44, "", nullptr},
        {M::eGM_QRB9_AIPLAY, card(0, 0), 44, "table 3", nullptr},
        {M::eGM_TUT_BATTER, card(7, 500), 44, "table 3", nullptr},
        {M::eGM_TUT_BATTER, card(0, 501), 0, "table 3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.card.UNIQUE_ID() << " "
                                        << c.card.TEAM_DBKEY() << " " << c.group);
        items->called.clear();
        const GameUtil::PartsIDList* parts = nullptr;
        const CompactTeamCustomizingData* custom = mine;
        GameUtil::GetPartsIDListAndTSCData(c.mode, &c.card, TEAM_TYPE::eTM_HOME, SIPLAYER_ROLE::eSR_BATTER, c.group, 3, parts,
                                           custom);
        EXPECT_EQ(items->called, c.called);
        EXPECT_EQ(parts, c.called.empty() ? nullptr : &items->list);
        EXPECT_EQ(custom, c.custom);
    }
    EXPECT_EQ(items->userTeam, &TINFO::RTPLAY()->VsTeamGetTeamBaseInfo());

    // Outside a match the mode is none.
    const GameUtil::PartsIDList* parts = nullptr;
    const CompactTeamCustomizingData* custom = nullptr;
    const PlayerCard tableCard = card(0, 0);
    GameUtil::GetPartsIDListAndTSCData(GAME_MODE::eGM_NONE, &tableCard, TEAM_TYPE::eTM_AWAY, SIPLAYER_ROLE::eSR_PITCHER, 0, 9, parts, custom);
    EXPECT_EQ(items->called, "table 9");
    GameUtil::GetPartsIDListAndTSCData(GAME_MODE::eGM_NONE, nullptr, TEAM_TYPE::eTM_AWAY, SIPLAYER_ROLE::eSR_PITCHER, 0, 9, parts, custom);
    EXPECT_EQ(parts, nullptr);
}

// ---------------------------------------------------------------- random looks

class RandomLookTest : public GameUtilTest {
protected:
    void SetUp() override {
        GameUtilTest::SetUp();
        Random::InitState(77);
        std::vector<std::string> names;
        // Country types 1 (joined) and 2 and 3 (first names alone) in the Korean and English files.
        for (int n = 1; n <= 12; ++n) {
            names.push_back(Row({std::to_string(11000 + n), "1", "1", "F" + std::to_string(n), "FB" + std::to_string(n)}));
            names.push_back(Row({std::to_string(12000 + n), "1", "2", "S" + std::to_string(n), ""}));
            names.push_back(Row({std::to_string(21000 + n), "2", "1", "E" + std::to_string(n), "EB" + std::to_string(n)}));
            names.push_back(Row({std::to_string(31000 + n), "3", "1", "J" + std::to_string(n), "JB" + std::to_string(n)}));
        }
        files.Text("TBL/N_KR", names);
        files.Text("TBL/N_EN", names);
        files.Text("TBL/N_JP", {});
        files.Text("TBL/N_CN", {});
        ASSERT_TRUE(nameTable.Initialize("TBL/N"));
        files.Text("TBL/C", {Row({"840", "USA", "USA", "1", "1"}), Row({"392", "Japan", "JPN", "1", "2"}),
                             Row({"410", "Korea", "KOR", "1", "0"}), Row({"156", "China", "CHN", "1", "4"})});
        ASSERT_TRUE(countries.Initialize("TBL/C"));
        files.Text("TBL/L", {Row({"1", "1", "0", "101", "0"}), Row({"2", "1", "0", "102", "0"}), Row({"3", "1", "0", "103", "0"}),
                             Row({"21", "2", "201", "0", "0"}), Row({"31", "3", "301", "0", "0"}), Row({"41", "4", "401", "0", "0"}),
                             Row({"51", "5", "0", "0", "0"}), Row({"52", "5", "502", "0", "0"}), Row({"61", "6", "601", "0", "0"})});
        ASSERT_TRUE(looks.Initialize("TBL/L"));
    }
    SIGlobalNameTBL nameTable;
    SICountryTBL countries;
    SICostumeItemTBL looks;
};

TEST_F(RandomLookTest, OneRandomLook) {
    std::set<int> backNumbers;
    for (int i = 0; i < 2000; ++i) {
        const PlayerCostumeData look = GameUtil::GetRandomCostumeDataNew(SI_LANGUAGE_TYPE::E_EN, CS_SKIN_TYPE::E_BLACK);
        ASSERT_EQ(look.m_PlayerName.substr(0, 1), "E");  // English file, country type 2: first names alone
        EXPECT_EQ(look.m_BackName, "EB" + look.m_PlayerName.substr(1));
        EXPECT_EQ(look.m_SkinItem, 2u);  // the second skin
        EXPECT_EQ(look.m_FaceItem, 31u);
        EXPECT_TRUE(look.m_BeardItem == 51u || look.m_BeardItem == 52u);
        backNumbers.insert(look.m_BackNo);
    }
    EXPECT_EQ(*backNumbers.begin(), 0);
    EXPECT_EQ(*backNumbers.rbegin(), 98);

    // No names of the country type: the look has no name but is made.
    const PlayerCostumeData unnamed = GameUtil::GetRandomCostumeDataNew(SI_LANGUAGE_TYPE::E_JP, CS_SKIN_TYPE::E_WHITE);
    EXPECT_EQ(unnamed.m_PlayerName, "");
    EXPECT_EQ(unnamed.m_SkinItem, 3u);
}

TEST_F(RandomLookTest, SquadOfACountry) {
    GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_EN);
    std::vector<PlayerCostumeData> squad;
    GameUtil::SetRandomCostumeDataNew(squad, 840);  // English: 10 of type 1, then one black and one white of type 2
    ASSERT_EQ(squad.size(), 12u);
    for (std::size_t i = 0; i < squad.size(); ++i) {
        EXPECT_EQ(squad[i].m_BackNo, i + 1);
        const char first = i < 10 ? 'F' : 'E';
        EXPECT_EQ(squad[i].m_PlayerName[0], first) << i;
    }
    EXPECT_EQ(squad[0].m_SkinType, CS_SKIN_TYPE::E_YELLOW);
    EXPECT_EQ(squad[10].m_SkinType, CS_SKIN_TYPE::E_BLACK);
    EXPECT_EQ(squad[11].m_SkinType, CS_SKIN_TYPE::E_WHITE);
    std::set<std::string> joined;
    for (std::size_t i = 0; i < 10; ++i) joined.insert(squad[i].m_PlayerName);
    EXPECT_EQ(joined.size(), 10u);  // distinct names within one draw

    // The code is taken as 16 bits; countries with Korean or the first Chinese language add nothing.
    std::vector<PlayerCostumeData> more;
    GameUtil::SetRandomCostumeDataNew(more, 65536 + 840);
    EXPECT_EQ(more.size(), 12u);
    for (std::uint32_t code : {410u, 156u, 1u}) {
        std::vector<PlayerCostumeData> none;
        GameUtil::SetRandomCostumeDataNew(none, code);
        EXPECT_TRUE(none.empty()) << code;
    }
    // Japanese: 1 of type 1, ten of type 2 (five black, five white), 1 of type 3.
    std::vector<PlayerCostumeData> japan;
    GameUtil::SetRandomCostumeDataNew(japan, 392);
    ASSERT_EQ(japan.size(), 12u);
    EXPECT_EQ(std::count_if(japan.begin(), japan.end(), [](const auto& l) { return l.m_SkinType == CS_SKIN_TYPE::E_BLACK; }), 5);
    EXPECT_EQ(japan.back().m_PlayerName[0], 'J');
    EXPECT_EQ(japan.back().m_BackNo, 12);

    // A name pool smaller than the counts gives fewer looks, and ends.
    files.Text("TBL/N_EN", {Row({"11001", "1", "1", "F", ""}), Row({"12001", "1", "2", "S", ""})});
    SIGlobalNameTBL small;
    ASSERT_TRUE(small.Initialize("TBL/N"));
    std::vector<PlayerCostumeData> few;
    GameUtil::SetRandomCostumeDataNew(few, 840);
    EXPECT_EQ(few.size(), 1u);
}

TEST_F(GameUtilTest, GeneratedLookWearsTheAutomaticEquipment) {
    tables["TBL/SIAutoEquipTBL"] = {Row({"1", "9", "0", "20009001"}), Row({"2", "10", "0", "20010001"}),
                                    Row({"3", "11", "0", "20011001"}), Row({"4", "13", "0", "20013001"}),
                                    Row({"5", "12", "1", "20012001"})};  // an accessory of team 1 only
    StartRegistry();
    Random::InitState(4);
    PlayerCostumeData look;
    look.m_AccessoryItem = 99;
    look.SetRandomEquip();
    EXPECT_EQ(look.m_GloveItem, 20009001u);
    EXPECT_EQ(look.m_BatItem, 20010001u);
    EXPECT_EQ(look.m_AttackGloveItem, 20011001u);
    EXPECT_EQ(look.m_AccessoryItem, 0u);  // no row of team number 0
    EXPECT_EQ(look.m_ArmbandItem, 20013001u);
    PlayerCostumeData copy;
    copy.CopyData(look);
    EXPECT_EQ(copy.m_ArmbandItem, look.m_ArmbandItem);
}

// ---------------------------------------------------------------- posed mesh

TEST_F(GameUtilTest, PosedMeshFollowsTheBones) {
    GameObject* root = GameObject::Create("player");
    root->transform()->position(Vector3(10, 0, 0));
    GameObject* boneA = GameObject::Create("a", root->transform());
    GameObject* boneB = GameObject::Create("b", root->transform());
    boneA->transform()->position(Vector3(10, 1, 0));
    boneB->transform()->position(Vector3(10, 2, 0));
    auto mesh = std::make_shared<Mesh>("arm");
    mesh->vertices({Vector3(0, 1, 0), Vector3(0, 2, 0), Vector3(1, 1.5f, 0)});
    mesh->triangles({0, 1, 2});
    // Bind poses made with the root at the origin: mesh space to bone space.
    mesh->bindposes({Matrix4x4::Translate(Vector3(0, -1, 0)), Matrix4x4::Translate(Vector3(0, -2, 0))});
    mesh->boneWeights({{1.0f, 0, 0, 0, 0, 0, 0, 0},
                       {1.0f, 0.000001f, 0, 0, 1, 7, 0, 0},  // a negligible weight on a bone that does not exist
                       {0.5f, 0.5f, 0, 0, 0, 1, 0, 0}});
    auto* skin = root->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh(mesh);
    skin->bones({boneA->transform(), boneB->transform()});

    // Bone a turns 90 degrees about z, bone b moves up by 1.
    boneA->transform()->rotation(Quaternion::Euler(0, 0, 90));
    boneB->transform()->position(Vector3(10, 3, 0));
    const std::shared_ptr<Mesh> posed = GameUtil::GetPosedMesh(skin);
    ASSERT_EQ(posed->vertexCount(), 3);
    // Vertex 2 halfway: (-0.5, 2) after bone a's turn, (1, 2.5) after bone b's move.
    const Vector3 expected[] = {Vector3(0, 1, 0), Vector3(0, 3, 0), Vector3(0.25f, 2.25f, 0)};
    for (int v = 0; v < 3; ++v) {
        EXPECT_NEAR(posed->vertices()[v].x, expected[v].x, 1e-5f) << v;
        EXPECT_NEAR(posed->vertices()[v].y, expected[v].y, 1e-5f) << v;
        EXPECT_NEAR(posed->vertices()[v].z, expected[v].z, 1e-5f) << v;
    }
    EXPECT_EQ(posed->triangles(), mesh->triangles());
    EXPECT_NEAR(posed->bounds().min().x, 0.0f, 1e-5f);
    EXPECT_NEAR(posed->bounds().max().x, 0.25f, 1e-5f);
    EXPECT_NEAR(posed->bounds().max().y, 3.0f, 1e-5f);
    EXPECT_EQ(mesh->vertices()[1].y, 2.0f);  // the shared mesh is left as it is

    // Broken input is a clear error.
    mesh->boneWeights({{1.0f, 0, 0, 0, 0, 0, 0, 0}});
    EXPECT_THROW(GameUtil::GetPosedMesh(skin), std::invalid_argument);
    mesh->boneWeights({{1, 0, 0, 0, 2, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}});
    EXPECT_THROW(GameUtil::GetPosedMesh(skin), std::invalid_argument);
    mesh->boneWeights({{1, 0, 0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}});
    Object::DestroyImmediate(boneB);
    EXPECT_THROW(GameUtil::GetPosedMesh(skin), std::invalid_argument);
    skin->sharedMesh(nullptr);
    EXPECT_THROW(GameUtil::GetPosedMesh(skin), std::invalid_argument);
    EXPECT_THROW(GameUtil::GetPosedMesh(nullptr), std::invalid_argument);
}

// ---------------------------------------------------------------- shuffles and stepping

TEST_F(GameUtilTest, ShufflesKeepEveryElementAndRepeatFromTheSeed) {
    std::vector<int> original(20);
    for (int i = 0; i < 20; ++i) original[static_cast<std::size_t>(i)] = i;

    GameUtil::SetRandomMakerSeed(5);
    std::vector<int> input = original;
    const std::vector<int> first = GameUtil::ShuffleList(input);
    EXPECT_TRUE(input.empty());
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), original.begin()));
    EXPECT_NE(first, original);
    GameUtil::SetRandomMakerSeed(5);
    input = original;
    EXPECT_EQ(GameUtil::ShuffleList(input), first);

    std::vector<int> inPlace = original;
    GameUtil::ShuffleList2(inPlace);
    EXPECT_TRUE(std::is_permutation(inPlace.begin(), inPlace.end(), original.begin()));
    EXPECT_NE(inPlace, original);
    std::vector<std::string> one = {"x"}, none;
    GameUtil::ShuffleList2(one);
    GameUtil::ShuffleList2(none);
    EXPECT_EQ(one, std::vector<std::string>{"x"});
    EXPECT_TRUE(GameUtil::ShuffleList(none).empty());

    // Every position is reachable by the last element (no off-by-one in the draw).
    std::set<int> lastPlaces;
    for (int round = 0; round < 200; ++round) {
        std::vector<int> small = {0, 1, 2, 3};
        GameUtil::ShuffleList2(small);
        lastPlaces.insert(static_cast<int>(std::find(small.begin(), small.end(), 3) - small.begin()));
    }
    EXPECT_EQ(lastPlaces.size(), 4u);
}

TEST_F(GameUtilTest, SteppingValuesAndAngles) {
    struct Case {
        float current, target, amount, value, angle;
    };
    const std::vector<Case> cases = {
        {5, 3, -10, 3, 3},          // the amount is absolute and the target never passed
        {0, 10, 3, 3, 3},
        {10, 0, 3, 7, 7},
        {350, 10, 5, 345, 355},     // the angle goes the short way over 0
        {10, 350, 5, 15, 5},
        {720, 0, 1, 719, 0},
        {-30, 10, 5, -25, 335},
        {90, 270, 10, 100, 100},    // exactly half a turn: no wrap
        {4, 4, 1, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " by " << c.amount);
        EXPECT_FLOAT_EQ(Utilities::MoveToTargetValue(c.current, c.target, c.amount), c.value);
        EXPECT_FLOAT_EQ(Utilities::MoveToTargetAngle(c.current, c.target, c.amount), c.angle);
    }
    float a = 1.5f, b = -2.0f;
    Utilities::Swap(a, b);
    EXPECT_EQ(a, -2.0f);
    EXPECT_EQ(b, 1.5f);
}

}  // namespace
}  // namespace ballpark
