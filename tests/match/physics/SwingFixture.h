#pragma once
// The pitch fixture with the batting rows set: rings of radius 0.075 / 0.15 / 0.25 m (mid, contact,
// extended) for a contact stat of 80, launch angles, forces and hit-zone depths of round values, and
// the batter-rule contact scales by release grade.
#include <memory>
#include <string>
#include <vector>

#include "PitchFixture.h"
#include "match/players/BattingMath.h"
#include "match/status/TBAE_BBPlayer.h"
#include "tables/SIBatterRuleTBL.h"

namespace ballpark::test {

class SwingFixture : public PitchFixture {
public:
    void SetUp() override {
        PitchFixture::SetUp();
        const std::pair<int, float> rows[] = {
            {37, 1.0f},  {38, -0.5f}, {48, 0.2f},  {49, 0.1f},  {50, 0.4f},  {51, 0.2f},   {52, 0.6f},
            {53, 0.4f},  {56, 20.0f}, {57, 30.0f}, {58, 45.0f}, {59, 10.0f}, {60, 0.0f},   {61, -10.0f},
            {62, 5.0f},  {63, 15.0f}, {64, 30.0f}, {65, 6.0f},  {66, 16.0f}, {67, 32.0f},  {68, 200.0f},
            {69, 100.0f}, {70, 80.0f}, {71, 0.5f}, {72, 20.0f}, {73, 10.0f}, {74, 0.8f},   {75, 0.5f},
            {76, 0.1f},  {77, 0.3f},  {105, 10.0f}, {107, 0.5f}, {108, 0.25f}, {109, 2.0f}};
        for (auto [row, value] : rows) ruleDefine[static_cast<std::size_t>(row)] = value;
        Hitter(80, 80);
    }

    // The batter card: contact and power stats, and his hand (1 bats left).
    void Hitter(int contact, int power, int hand = 0) {
        CardRow row = Batter(kBatterID, 2, contact, power);
        row.hand = hand;
        cards[1] = row;
    }

    // The tables, the players and the batter-rule scales: perfect 1.2, good 1.1, nice 1.0, bad 0.9.
    void StartSwing() {
        StartPitch();
        std::vector<std::string> batterRule(24, "0");
        batterRule[20] = "1.2";
        batterRule[21] = "1.1";
        batterRule[22] = "1.0";
        batterRule[23] = "0.9";
        files.Text("TBL/SIBatterRuleTBL", batterRule);
        ASSERT_TRUE(R27_GLOBAL::TBL_MANAGER()->ReloadTBL(TBL::eTBL_SIBATTER_RULE_TBL));
        Param().ClearData();
    }

    // The tables and players, then a nice-release fastball toward the aim point; the batter gets an
    // action brain and, with bBody, a headless body too. S and Z: the pitch's SPEED and ZTIME.
    void PitchToBatter(const Vector2& aim, bool bBody) {
        StartSwing();
        if (bBody) {
            batter->Initialize(batter->PLAYER_TEAM(), batterData, true);
            batter->CreateObject(PITCHER_HAND::ePH_RP_OVER);
            ASSERT_NE(batter->POBJECT(), nullptr);
        }
        batter->TBA_PLAYER(std::make_unique<TBAE_BBPlayer>());
        Param().PITCH_RELEASE(PITCHER_RELEASE::ePR_NICE);
        Param().CalcThrow(*info, aim, PLAYER_MOTION_TYPE::ePMT_P_THROW_1, false, CALC_THROW_METHOD::eCTM_DBALL);
        S = Param().SPEED();
        Z = Param().ZTIME();
        ASSERT_GT(S, Z);
    }
    float S = 0.0f, Z = 0.0f;

    float Rm(float s = 1.0f) const { return Radius(SI_RULE_DEFINE::eSRD_MID_CONTACT_MIN, SI_RULE_DEFINE::eSRD_MID_CONTACT_MAX, s); }
    float Rc(float s = 1.0f) const { return Radius(SI_RULE_DEFINE::eSRD_CONTACT_MIN, SI_RULE_DEFINE::eSRD_CONTACT_MAX, s); }
    float Re(float s = 1.0f) const { return Radius(SI_RULE_DEFINE::eSRD_CONTACT_EXT_MIN, SI_RULE_DEFINE::eSRD_CONTACT_EXT_MAX, s); }

private:
    float Radius(SI_RULE_DEFINE lo, SI_RULE_DEFINE hi, float s) const {
        return BattingMath::CalcContactRadius(*batter, lo, hi, s);
    }
};

}  // namespace ballpark::test
