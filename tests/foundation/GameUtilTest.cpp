// The shared game helpers: colour texts and tables, fixed texts and formats, the enumeration
// conversions, the generated look's equipment, the posed mesh, the shuffles and the stepping helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/GameUtil.h"
#include "support/tables/GameUtilFixture.h"
#include "tables/PlayerCostumeData.h"

namespace ballpark {
namespace {

// Overload for colours written as hex text. The expected value passes through HexToColor itself,
// so it is only as reliable as that function, which the first test below checks against plain
// numbers.
void ExpectColor(const Color& actual, const char* hex) {
    const Color expected = GameUtil::HexToColor(hex);
    test::ExpectColor(actual, expected.r, expected.g, expected.b, expected.a);
}

using test::ExpectColor;
using test::TableRow;
using GameUtilTest = test::GameUtilFixture;

// ---------------------------------------------------------------- colours

TEST_F(GameUtilTest, HexColoursAndColourTags) {
    // Six digits leave the alpha at 1, eight take it from the last pair: 0x80 is 128, hence 128 /
    // 255. Both letter cases are accepted.
    ExpectColor(GameUtil::HexToColor("fde594"), 253 / 255.0f, 229 / 255.0f, 148 / 255.0f, 1.0f);
    ExpectColor(GameUtil::HexToColor("4C3ABE80"), 76 / 255.0f, 58 / 255.0f, 190 / 255.0f, 128 / 255.0f);
    // Only lengths of 6 and 8 pass, and each character must be a hex digit. "12 456" has the right
    // length, but its middle pair is " 4", which a parser that skips leading blanks, as strtol
    // does, would accept.
    for (const char* bad : {"", "12345", "gg0000", "1234567", "12 456"}) {
        EXPECT_THROW(GameUtil::HexToColor(bad), std::invalid_argument) << bad;
    }
    // The alpha of 7 is dropped, and 10 keeps its leading zero as "0A".
    EXPECT_EQ(GameUtil::ColorToHex(Color32{10, 171, 255, 7}), "0AABFF");

    EXPECT_EQ(GameUtil::ColorString(COLOR_TYPE::eCT_FRIEND, "x"), GameUtil::ColorString(COLOR_TYPE::eCT_CYAN, "x"));
    EXPECT_EQ(GameUtil::ColorString(COLOR_TYPE::eCT_FRIEND, "x"), "<color=cyan>x</color>");
    // A value without a colour name still gives a complete tag with an empty name, so the text
    // inside is kept.
    EXPECT_EQ(GameUtil::ColorString(static_cast<COLOR_TYPE>(14), "x"), "<color=>x</color>");
    EXPECT_EQ(GameUtil::ColorString(COLOR_TYPE::eCT_BACK, ""), "<color=black></color>");
}

TEST_F(GameUtilTest, ColoursOfGradesAndKinds) {
    // Grades 1 and 10 are the ends of the coloured range. The neighbours 0 and 11 get opaque black
    // instead of an error.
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
    // Grade 6 is past the last colour checked and falls back to the colour of grade 1.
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
    // The upper bound belongs to the lower band: 70 still has the first colour and 71 the next.
    // The pairs on both sides of a bound catch a < written in place of a <=.
    for (const Case& c : {Case{1, "fde594"}, Case{70, "fde594"}, Case{71, "72d882"}, Case{80, "72d882"},
                          Case{81, "2ac0ff"}, Case{90, "2ac0ff"}, Case{91, "8467da"}}) {
        SCOPED_TRACE(c.value);
        ExpectColor(GameUtil::GetOverallColor(c.value), c.hex);
    }
    // Zero lies below the first band, which starts at 1, and has a grey of its own.
    ExpectColor(GameUtil::GetOverallColor(0), 0.482f, 0.482f, 0.482f);
    // GetOverallColorHex has its own bounds (75, 90, 105 and 120) and returns text, so the two
    // functions cannot share one table.
    for (const Case& c : {Case{75, "ffffff"}, Case{76, "6cffff"}, Case{90, "6cffff"}, Case{91, "d1aaff"},
                          Case{105, "d1aaff"}, Case{106, "ffff24"}, Case{120, "ffff24"}, Case{121, "ff1212"}}) {
        EXPECT_EQ(GameUtil::GetOverallColorHex(c.value), c.hex) << c.value;
    }
    ExpectColor(GameUtil::GetStatColor(0), 0.482f, 0.482f, 0.482f);
    ExpectColor(GameUtil::GetStatColor(70), 1, 0.8f, 0.255f);
    ExpectColor(GameUtil::GetStatColor(71), 0.455f, 0.765f, 0.122f);
    ExpectColor(GameUtil::GetStatColor(91), 0.416f, 0.114f, 0.788f);
    // Ball speeds work the other way round from the overall bands: the bound belongs to the upper
    // band, so 140 is already green and 139.9 is not.
    ExpectColor(GameUtil::GetBallSpeedColor(139.9f), 0.761f, 0.761f, 0.761f);
    ExpectColor(GameUtil::GetBallSpeedColor(140), 0, 1, 0);
    ExpectColor(GameUtil::GetBallSpeedColor(149), 0, 1, 0);
    ExpectColor(GameUtil::GetBallSpeedColor(150), 1, 0.706f, 0);
    ExpectColor(GameUtil::GetBallSpeedColor(160), 0.929f, 0.11f, 0.141f);
    // Here too the bound opens the upper band: 49 is still grey while 50 has the next colour.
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

TEST_F(GameUtilTest, PositionNames) {
    using P = DEF_POSITION;
    using Sub = PLAYER_SUB_POSITION;
    // For pitchers the sub position decides the text, and the plain "P" appears only when there is
    // none.
    EXPECT_EQ(GameUtil::GetMainPositionName(P::ePDP_SUB_PITCHER, Sub::ePSP_RPITCHER), "RP");
    EXPECT_EQ(GameUtil::GetMainPositionName(P::ePDP_PITCHER, Sub::ePSP_NONE), "P");
    EXPECT_EQ(GameUtil::GetMainPositionName(P::ePDP_PITCHER, Sub::ePSP_CPITCHER), "CP");
    EXPECT_EQ(GameUtil::GetMainPositionName(P::ePDP_SUB_BATTER, Sub::ePSP_NONE), "SUB");
    EXPECT_EQ(GameUtil::GetMainPositionName(P::ePDP_RFMAN, Sub::ePSP_NONE), "RF");
    EXPECT_EQ(GameUtil::GetMainPositionName(P::ePDP_NONE, Sub::ePSP_NONE), "");
    // GetDefPositionName takes a number in place of the sub position: 2 gives SP, 3 RP and 10 CP.
    // It also calls a substitute batter "B", where GetMainPositionName says "SUB".
    EXPECT_EQ(GameUtil::GetDefPositionName(P::ePDP_PITCHER, 2), "SP");
    EXPECT_EQ(GameUtil::GetDefPositionName(P::ePDP_PITCHER, 3), "RP");
    EXPECT_EQ(GameUtil::GetDefPositionName(P::ePDP_SUB_PITCHER, 10), "CP");
    EXPECT_EQ(GameUtil::GetDefPositionName(P::ePDP_SUB_BATTER, 7), "B");
    EXPECT_EQ(GameUtil::GetDefPositionName(P::ePDP_MAX, 0), "");
    EXPECT_EQ(GameUtil::GetDefensePositionName_Eng(P::ePDP_DH), "DH");
    EXPECT_EQ(GameUtil::GetDefensePositionName_Eng(P::ePDP_CATCHER), "C");
    // The English names answer "None" for a position without a name, while the two functions above
    // return an empty text. Callers that test for a missing name must know which one they use.
    for (P none : {P::ePDP_NONE, P::ePDP_SUB_BATTER, P::ePDP_SUB_PITCHER, P::ePDP_MAX})
        EXPECT_EQ(GameUtil::GetDefensePositionName_Eng(none), "None");
    EXPECT_EQ(GameUtil::GetPositionName_Eng(PLAYER_POSITION::ePP_CATCHER), "C");
    EXPECT_EQ(GameUtil::GetPositionName_Eng(PLAYER_POSITION::ePP_CPITCHER), "CP");
    EXPECT_EQ(GameUtil::GetPositionName_Eng(PLAYER_POSITION::ePP_MAX), "None");
}

TEST_F(GameUtilTest, FixedTextsAndSpriteNames) {
    EXPECT_EQ(GameUtil::GetPitchTypeEngNameByUID(1000008), "CH");
    // 1000008 is the last number with its own name here. 1000009 and 1000000, on either side of
    // the range, fall back to "4SFB", so an unknown pitch cannot be told from a real four-seam by
    // its text.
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
    // The lower bounds 90, 75, 60 and 50 belong to the better letter, and each is tried together
    // with the value just below it.
    for (auto [value, letter] : std::vector<std::pair<int, std::string>>{
             {90, "S"}, {89, "A"}, {75, "A"}, {74, "B"}, {60, "B"}, {59, "C"}, {50, "C"}, {49, "F"}}) {
        EXPECT_EQ(GameUtil::GetAlphabetStat(value), letter) << value;
    }
    // Numerals exist for 1 to 10. The values just outside give an empty text, not an error.
    EXPECT_EQ(GameUtil::ConverttoRome(0), "");
    EXPECT_EQ(GameUtil::ConverttoRome(4), "IV");
    EXPECT_EQ(GameUtil::ConverttoRome(10), "X");
    EXPECT_EQ(GameUtil::ConverttoRome(11), "");
    // The first argument selects the title and with it the format: 0 prints three decimals, 9 a
    // whole number. Selectors outside 0 to 9 give "none" whatever the value.
    EXPECT_EQ(GameUtil::GetTitleHoldValue(0, 300), "300.000");
    EXPECT_EQ(GameUtil::GetTitleHoldValue(9, 300), "300");
    EXPECT_EQ(GameUtil::GetTitleHoldValue(10, 300), "none");
    EXPECT_EQ(GameUtil::GetTitleHoldValue(-1, 300), "none");
    // Rounded to three places, not cut: cutting 0.3456 would give 0.345.
    EXPECT_EQ(GameUtil::MakeFloat2String(0.3456f), "0.346");
    EXPECT_EQ(GameUtil::GetUpgradeStat(1000031), "CUT, CB");
    EXPECT_EQ(GameUtil::GetUpgradeStat(1000074), "4SFB, CB, SL");
    EXPECT_EQ(GameUtil::GetUpgradeStat(1000014), "");
    EXPECT_EQ(GameUtil::GetWorldTeamFullName(2000001), "");

    EXPECT_EQ(GameUtil::GetPitchTypeSprName(PLAYER_PITCH::eP_PITCH6), "txt_SI");
    EXPECT_EQ(GameUtil::GetPitchTypeSprName(PLAYER_PITCH::eP_PITCH1), "txt_4F");
    EXPECT_EQ(GameUtil::GetPitchLevelRingSprName(7), "Btn_Gradering_S");
    // Level 8 has no ring of its own and gets the one for F.
    EXPECT_EQ(GameUtil::GetPitchLevelRingSprName(8), "Btn_Gradering_F");
    EXPECT_EQ(GameUtil::GetPosText(1), "posText_1");
    EXPECT_EQ(GameUtil::GetPosText(7), "posText_7");
    // 68 and 69 sit on the two sides of the bound between the d and c sprites.
    EXPECT_EQ(GameUtil::GetPitchGradeSprName(68), "lv_ball_d");
    EXPECT_EQ(GameUtil::GetPitchGradeSprName(69), "lv_ball_c");
    EXPECT_EQ(GameUtil::GetPitchGradeSprName(77), "lv_ball_a");
    EXPECT_EQ(GameUtil::GetPitchGradeSprName(93), "lv_ball_s");
    EXPECT_EQ(GameUtil::GetMedalIcon(3), "badge_gold");
    EXPECT_EQ(GameUtil::GetMedalIcon(0), "badge_bronze");
    EXPECT_EQ(GameUtil::GetLeagueEmblemName(13), "league_bronze");
    EXPECT_EQ(GameUtil::GetLeagueEmblemName(15), "league_gold");
    EXPECT_EQ(GameUtil::GetLeagueEmblemName(16), "league_platinum");
    // Outside the known leagues the name is empty, so a caller has to expect a league without an
    // emblem.
    EXPECT_EQ(GameUtil::GetLeagueEmblemName(0), "");
    EXPECT_EQ(GameUtil::GetLeagueEmblemName(17), "");
    EXPECT_EQ(GameUtil::GetTeamLogoPath_TeamNo(3, TEAM_LOGO_TYPE::E_SMALL), "team_logo_s3");
    EXPECT_EQ(GameUtil::GetTeamLogoPath_TeamNo(3, TEAM_LOGO_TYPE::e_BG), "TeamLogo/team_logo_bg3");
    // An unknown logo type takes the big logo's path instead of failing.
    EXPECT_EQ(GameUtil::GetTeamLogoPath_TeamNo(3, static_cast<TEAM_LOGO_TYPE>(9)), "TeamLogo/team_logo_b3");
    EXPECT_EQ(GameUtil::GetTeamEmbelmBig(0), nullptr);  // no resource facade
}

TEST_F(GameUtilTest, AmountsWithTheFixedCulture) {
    // Amounts below 100000 are written in full with commas, and from there on in thousands with a
    // K. The thousands are grouped too, as the largest 32-bit amount shows.
    EXPECT_EQ(GameUtil::ConvertGold(99999), "99,999");
    EXPECT_EQ(GameUtil::ConvertGold(100000), "100K");
    EXPECT_EQ(GameUtil::ConvertGold(123456), "123K");
    EXPECT_EQ(GameUtil::ConvertGold(4294967295u), "4,294,967K");
    EXPECT_EQ(GameUtil::ConvertGold(0), "0");
    EXPECT_EQ(GameUtil::ConvertCardCount(999), "999");
    EXPECT_EQ(GameUtil::ConvertCardCount(1000), "1K");
    // The rest is cut off, not rounded: 1999 shows as 1K.
    EXPECT_EQ(GameUtil::ConvertCardCount(1999), "1K");
    EXPECT_EQ(GameUtil::ConvertTimeSecFull(86400 + 3600 + 60 + 1), "RemainTime = 1D 1H 1M 1S");
    // The argument counts half innings from 0, two to an inning: 17 / 2 is 8 in whole numbers,
    // plus 1 gives inning 9.
    EXPECT_EQ(GameUtil::ConvertInning(0), 1);
    EXPECT_EQ(GameUtil::ConvertInning(1), 1);
    EXPECT_EQ(GameUtil::ConvertInning(17), 9);
    // The value is multiplied by 1000 and cut toward zero: 1234.5 becomes 1234, and -1.9 becomes
    // -1, where rounding down would give -2.
    EXPECT_EQ(GameUtil::ConvUIParam2Float(1.2345f), 1234);
    EXPECT_EQ(GameUtil::ConvUIParam2Float(-0.0019f), -1);
    // C++ leaves the conversion of NaN or of a too large float to an integer undefined, so these
    // two results need explicit handling: NaN gives 0, and 1e10 is held at the largest 32-bit
    // value.
    EXPECT_EQ(GameUtil::ConvUIParam2Float(std::nanf("")), 0);
    EXPECT_EQ(GameUtil::ConvUIParam2Float(1e10f), std::numeric_limits<std::int32_t>::max());
}

// ---------------------------------------------------------------- conversions

TEST_F(GameUtilTest, EnumerationConversions) {
    using P = DEF_POSITION;
    EXPECT_EQ(GameUtil::ConvertDefRole2AiRole(P::ePDP_CATCHER), 0);
    EXPECT_EQ(GameUtil::ConvertDefRole2AiRole(P::ePDP_PITCHER), 1);
    EXPECT_EQ(GameUtil::ConvertDefRole2AiRole(P::ePDP_SUB_PITCHER), 1);
    EXPECT_EQ(GameUtil::ConvertDefRole2AiRole(P::ePDP_1STBASE), 2);
    EXPECT_EQ(GameUtil::ConvertDefRole2AiRole(P::ePDP_RFMAN), 8);
    // Two different answers stand for having no place in the field: -1 for the designated hitter
    // and 99 for a substitute batter. Code that uses the result as an index must rule out both.
    EXPECT_EQ(GameUtil::ConvertDefRole2AiRole(P::ePDP_DH), -1);
    EXPECT_EQ(GameUtil::ConvertDefRole2AiRole(P::ePDP_SUB_BATTER), 99);
    // Goes one step past both ends. Positions 0 to 9 count as batters except 1, while -1 and 10 do
    // not.
    for (int pos = -1; pos <= 10; ++pos) {
        EXPECT_EQ(GameUtil::CheckBatterWithPosition(static_cast<P>(pos), PLAYER_SUB_POSITION::ePSP_NONE),
                  pos >= 0 && pos <= 9 && pos != 1) << pos;
    }
    // A substitute batter counts as a batter even with a pitcher's sub position, so for him the
    // main position decides.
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
    // The index is shifted by one so that -1 can be included. Slots 0 to 2 and 3 to 5 give the
    // same forms 0, 1, 2, and the invalid slots at both ends give 0.
    const std::uint8_t forms[] = {0, 0, 1, 2, 0, 1, 2, 0};  // arm slots -1 to 6
    for (int hand = -1; hand <= 6; ++hand)
        EXPECT_EQ(GameUtil::GetPitcherFormType(static_cast<PITCHER_HAND>(hand)), forms[hand + 1]) << hand;
    // The hand type drops the arm angle but keeps the side, so a left-handed under becomes a
    // left-handed over. A value outside the range counts as right-handed over.
    EXPECT_EQ(GameUtil::GetPitcherHandType(PITCHER_HAND::ePH_LP_UNDER), PITCHER_HAND::ePH_LP_OVER);
    EXPECT_EQ(GameUtil::GetPitcherHandType(PITCHER_HAND::ePH_MAX), PITCHER_HAND::ePH_RP_OVER);
    // The two conversions undo each other for indices 0 to 4 only. Outside that range both fall
    // back, one to index 0 and the other to eDF_NORMAL, and the original value is lost.
    for (int index = 0; index <= 4; ++index)
        EXPECT_EQ(GameUtil::ConvertFormation(GameUtil::ConvertFormationType(index)), index);
    EXPECT_EQ(GameUtil::ConvertFormation(DEF_FORMATION::eDF_STEAL_BASE), 0);
    EXPECT_EQ(GameUtil::ConvertFormationType(5), DEF_FORMATION::eDF_NORMAL);
    // Tiers change at 10 and 20. 255 is the largest value the parameter can hold, so the third
    // tier has no upper end.
    for (auto [level, tier] : std::vector<std::pair<int, int>>{{0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {255, 3}}) {
        EXPECT_EQ(GameUtil::GetMyTeamPitcherBallCourseLevel(static_cast<std::uint8_t>(level)), tier) << level;
        EXPECT_EQ(GameUtil::GetMyTeamPitcherBallMixLevel(static_cast<std::uint8_t>(level)), tier) << level;
    }
    EXPECT_EQ(GameUtil::GetLogoIDFromTeamUID(10000005), 5u);
    // A UID below the base of 10000000 is not refused: 5 gives 4284967301, so callers see a huge
    // number and not a negative one.
    EXPECT_EQ(GameUtil::GetLogoIDFromTeamUID(5), 5u - 10000000u);  // wraps as unsigned
    EXPECT_TRUE(GameUtil::CheckName_EN("abc123"));
    // Exactly 16 characters, the longest name accepted; the next line has 17.
    EXPECT_TRUE(GameUtil::CheckName_EN("ABCDEFGHIJKLMNOP"));
    EXPECT_FALSE(GameUtil::CheckName_EN("ABCDEFGHIJKLMNOPQ"));
    EXPECT_FALSE(GameUtil::CheckName_EN(""));
    EXPECT_FALSE(GameUtil::CheckName_EN("abc_1"));
    // In UTF-8 this letter is two bytes, neither of them an ASCII letter or digit, so accented
    // names are refused whatever their length.
    EXPECT_FALSE(GameUtil::CheckName_EN("é"));
}

TEST_F(GameUtilTest, GeneratedLookWearsTheAutomaticEquipment) {
    // The columns are the row number, the slot, the team number and the equipment UID. No slot
    // occurs twice, so the random draw has one candidate at most and the expected UIDs do not hang
    // on the seed.
    tables["TBL/SIAutoEquipTBL"] = {TableRow({"1", "9", "0", "20009001"}), TableRow({"2", "10", "0", "20010001"}),
                                    TableRow({"3", "11", "0", "20011001"}), TableRow({"4", "13", "0", "20013001"}),
                                    TableRow({"5", "12", "1", "20012001"})};  // an accessory of team 1 only
    StartRegistry();
    Random::InitState(4);
    PlayerCostumeData look;
    // A value that must disappear: the 0 expected below then proves that SetRandomEquip clears a
    // slot without a candidate and does not just skip it.
    look.EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ACCESSORY) = 99;
    look.SetRandomEquip();
    EXPECT_EQ(look.EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_GLOVE), 20009001u);
    EXPECT_EQ(look.EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_BAT), 20010001u);
    EXPECT_EQ(look.EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ATK_GLOVE), 20011001u);
    EXPECT_EQ(look.EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ACCESSORY), 0u);  // no row of team number 0
    EXPECT_EQ(look.EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ARMBAND), 20013001u);
    PlayerCostumeData copy;
    copy.CopyData(look);
    EXPECT_EQ(copy.EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ARMBAND), look.EquipTblID(PLAYER_ITEM_EQUIP_SLOT::E_ARMBAND));
}

// ---------------------------------------------------------------- posed mesh

TEST_F(GameUtilTest, PosedMeshFollowsTheBones) {
    GameObject* root = GameObject::Create("player");
    // The root stands away from the origin on purpose. The expected vertices below have no 10 in
    // their x, so the posed mesh must come out in the root's space and not in world space.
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
    // Each row holds four weights and then the four bone indices they belong to. Vertex 0 hangs on
    // bone a, vertex 1 on bone b, and vertex 2 is shared half and half.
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
    // The bounds come from the posed vertices. Vertex 2 moved from x = 1 to 0.25 and vertex 1 from
    // y = 2 to 3, so bounds copied from the source mesh would fail here.
    EXPECT_NEAR(posed->bounds().min().x, 0.0f, 1e-5f);
    EXPECT_NEAR(posed->bounds().max().x, 0.25f, 1e-5f);
    EXPECT_NEAR(posed->bounds().max().y, 3.0f, 1e-5f);
    EXPECT_EQ(mesh->vertices()[1].y, 2.0f);  // the shared mesh is left as it is

    // Broken input is a clear error.
    mesh->boneWeights({{1.0f, 0, 0, 0, 0, 0, 0, 0}});
    EXPECT_THROW(GameUtil::GetPosedMesh(skin), std::invalid_argument);
    // Bone index 2 is one past the two bones and carries the full weight, so unlike the tiny
    // weight on bone 7 above it cannot be ignored.
    mesh->boneWeights({{1, 0, 0, 0, 2, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}});
    EXPECT_THROW(GameUtil::GetPosedMesh(skin), std::invalid_argument);
    // The weights are valid again and vertex 0 now needs bone b, which leaves the destroyed bone
    // as the reason for the next exception. Bone b has to live until here because the poses before
    // it use it.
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

    // Seeding again with the same number further down must give the same order, which makes a
    // shuffle repeatable.
    GameUtil::SetRandomMakerSeed(5);
    std::vector<int> input = original;
    const std::vector<int> first = GameUtil::ShuffleList(input);
    // ShuffleList empties the list it is given and returns the elements in a new one. The input
    // therefore has to be filled again before the second call, or there would be nothing to
    // shuffle.
    EXPECT_TRUE(input.empty());
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), original.begin()));
    // A permutation may also be the unchanged order, so this check is what shows that anything
    // moved. With 20 elements that order is one of 20! and practically never drawn.
    EXPECT_NE(first, original);
    GameUtil::SetRandomMakerSeed(5);
    input = original;
    EXPECT_EQ(GameUtil::ShuffleList(input), first);

    // ShuffleList2 reorders the caller's own list, which keeps its size.
    std::vector<int> inPlace = original;
    GameUtil::ShuffleList2(inPlace);
    EXPECT_TRUE(std::is_permutation(inPlace.begin(), inPlace.end(), original.begin()));
    EXPECT_NE(inPlace, original);
    // The shortest lists: with nothing to exchange, both functions must return without drawing
    // from an empty range.
    std::vector<std::string> one = {"x"}, none;
    GameUtil::ShuffleList2(one);
    GameUtil::ShuffleList2(none);
    EXPECT_EQ(one, std::vector<std::string>{"x"});
    EXPECT_TRUE(GameUtil::ShuffleList(none).empty());

    // Every position is reachable by the last element (no off-by-one in the draw).
    std::set<int> lastPlaces;
    // With four places and 200 fair draws, the chance of missing one is about 4 * 0.75^200, far
    // below 1e-20, so a place that is never seen means a biased draw and not bad luck.
    for (int round = 0; round < 200; ++round) {
        std::vector<int> small = {0, 1, 2, 3};
        GameUtil::ShuffleList2(small);
        lastPlaces.insert(static_cast<int>(std::find(small.begin(), small.end(), 3) - small.begin()));
    }
    EXPECT_EQ(lastPlaces.size(), 4u);
}

TEST_F(GameUtilTest, SteppingValuesAndAngles) {
    // One input with two results: value treats the numbers as points on a line, angle as degrees
    // on a circle. Angle results are brought into 0 to 360: -30 becomes 330 and steps to 335, and
    // 720 is already at the target 0, so it does not move while the plain value steps to 719.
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
    // Exact comparison is right here, since a swap moves the values without any arithmetic.
    Utilities::Swap(a, b);
    EXPECT_EQ(a, -2.0f);
    EXPECT_EQ(b, 1.5f);
}

}  // namespace
}  // namespace ballpark
