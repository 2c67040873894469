/*
 * Drives the score board: SetUIObject looks up the board's images, labels and tweens by path and
 * keeps references, and the setters then write match state into them. InitScoreBoardInfo is the
 * full reset and goes through the same setters that later update one part at a time. The class
 * keeps no score or count of its own; what shows lives in the images, and the lamps read their
 * alpha back to decide whether to light. The helpers skip an image that was not bound, so binding
 * has to come before filling.
 */
#include "ui/ingame/TPU_IGScore.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Format.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/GameUtil.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/TBParameter.h"
#include "match/team/TBAEPlayInfo.h"
#include "ui/framework/SpriteManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

namespace {

// Colours are RRGGBB strings. The two "off" values are the same grey, so an idle arrow and an
// empty base look alike.
constexpr const char* kInningOn = "ff0000";
constexpr const char* kInningOff = "535353";
constexpr const char* kRunnerOn = "ffff00";
constexpr const char* kRunnerOff = "535353";

Color Hex(const char* rgb) { return GameUtil::HexToColor(rgb); }

// The object is activated as well as given its sprite, because HideDigit may have switched it off
// for an earlier, shorter score.
void ShowDigit(engine::Image* image, int32_t digit) {
    if (image == nullptr) return;
    image->gameObject()->SetActive(true);
    image->sprite(TPU_IGScore::GetNumberImage(digit));
}

void HideDigit(engine::Image* image) {
    if (image) image->gameObject()->SetActive(false);
}

void SetColour(engine::Image* image, const char* rgb) {
    if (image) image->color(Hex(rgb));
}

// Lamps 0 to count - 1 lit, the others dark.
template <size_t N>
void SetLamps(const std::array<Ref<engine::Image>, N>& lamps, const std::array<Ref<UGUITweenColor>, N>& tweens,
              int32_t count) {
    // With three lamps and a count of 2, lamps 0 and 1 go on to the tween and lamp 2 goes dark; a
    // count of 0 or below darkens the whole row.
    for (size_t i = 0; i < N; ++i) {
        engine::Image* lamp = lamps[i].get();
        if (lamp == nullptr) continue;
        // Darkening writes alpha 0 and leaves red, green and blue alone. That zero also lets the
        // lamp pass the dark test below when the count rises again.
        if (static_cast<int32_t>(i) >= count) {
            Color c = lamp->color();
            c.a = 0.0f;
            lamp->color(c);
            continue;
        }
        // When the count goes from 1 to 2, a lit lamp 0 is above the limit and is skipped, so just
        // lamp 1 starts. Without this test a repeated count would make lit lamps flash.
        const float alpha = lamp->color().a;
        if (alpha < 0.0f || alpha > TPU_IGScore::kDarkLampAlpha) continue;
        // Nothing else here raises the alpha, so a lamp image without a tween stays dark.
        if (UGUITweenColor* tween = tweens[i].get()) tween->PlayFromBeginning(true);
    }
}

// Image and tween come from the same object and are stored at the same index, which SetLamps
// relies on to pair them. The objects are called out_count in the ball and strike groups too; the
// group name tells them apart.
template <size_t N>
void BindLamps(Transform* board, const std::string& group, std::array<Ref<engine::Image>, N>& lamps,
               std::array<Ref<UGUITweenColor>, N>& tweens) {
    for (size_t i = 0; i < N; ++i) {
        // The "count_{0}" images are bound by the template's layout only; the lamps are the tweened ones.
        const std::string lamp = engine::Format("ScoreBoardGroup/{0}/out_count_{1}", group, static_cast<int32_t>(i));
        lamps[i] = IGComponentAt<engine::Image>(board, lamp);
        tweens[i] = IGComponentAt<UGUITweenColor>(board, lamp);
    }
}

}  // namespace

// ---- numbers

void TPU_IGScore::STNUMBER_2::SetNumber(int32_t score) {
    // A negative score reads as 0. A score of 7 shows the units image alone, 42 shows 4 and 2, and
    // 1234 shows 234, since the images hold the last three digits.
    score = std::max(score, 0);
    ShowDigit(number0.get(), score % 10);
    // The remainder matters from 100 up: for 105, 105 / 10 is 10, and % 10 brings that back to the
    // digit 0.
    const int32_t tens = (score / 10) % 10;
    if (score >= 100) {
        ShowDigit(number1.get(), tens);
        ShowDigit(number100.get(), (score / 100) % 10);
        return;
    }
    // Switched off explicitly, since an earlier score of 100 or more leaves this image on; the
    // reset to 0 depends on it.
    HideDigit(number100.get());
    if (tens < 1)
        HideDigit(number1.get());
    else
        ShowDigit(number1.get(), tens);
}

// Colours hidden digits too, so a tens or hundreds digit that appears later already matches.
void TPU_IGScore::STNUMBER_2::SetColor(float r, float g, float b, float a) {
    for (engine::Image* image : {number0.get(), number1.get(), number100.get()})
        if (image) image->color(Color(r, g, b, a));
}

// A missing sprite manager gives null as well. ShowDigit hands the result straight to the image,
// which is then active without a sprite.
std::shared_ptr<engine::Sprite> TPU_IGScore::GetNumberImage(int32_t digit) {
    if (digit < 0 || digit > 9) return nullptr;
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    return sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED_A, engine::Format("num_{0}", digit)) : nullptr;
}

// ---- binding and showing

void TPU_IGScore::SetUIObject(Transform* root) {
    m_Root = root;
    m_GroupAlphaActive = root ? root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>() : nullptr;
    Transform* board = root ? root->Find("Board") : nullptr;
    // This order fixes the side index: 0 is away, 1 is home. InitScoreBoardInfo lists its teams
    // the same way; changing one alone would put names beside the wrong scores.
    const char* sides[2] = {"AwayPlayerGroup", "HomePlayerGroup"};
    for (size_t side = 0; side < 2; ++side) {
        const std::string group = sides[side];
        STUSER_INFO& user = m_UserInfo[side];
        user.m_Photo = IGComponentAt<engine::RawImage>(board, group + "/PhotoGroup/photo");
        user.m_Flag = IGComponentAt<engine::Image>(board, group + "/PhotoGroup/flag");
        user.m_PlayerName = IGComponentAt<engine::Text>(board, group + "/TeamNameGroup/text");
        STNUMBER_2& score = m_TeamScore[side];
        score.number0 = IGComponentAt<engine::Image>(board, group + "/ScoreGroup/scoreNum0");
        score.number1 = IGComponentAt<engine::Image>(board, group + "/ScoreGroup/scoreNum1");
        score.number100 = IGComponentAt<engine::Image>(board, group + "/ScoreGroup/scoreNum2");
    }
    m_Info_GradeMark = IGComponentAt<engine::Image>(board, "ScoreBoardGroup/emblem");
    m_Info_GradeLevel = IGComponentAt<engine::Image>(board, "ScoreBoardGroup/emblem/level");
    m_Innings.currInning = IGComponentAt<engine::Text>(board, "ScoreBoardGroup/curr_inning");
    m_Innings.inningTop = IGComponentAt<engine::Image>(board, "ScoreBoardGroup/inning_top");
    m_Innings.inningBottom = IGComponentAt<engine::Image>(board, "ScoreBoardGroup/inning_bottom");
    BindLamps(board, "BallGroup", m_ballCount.arrBall, m_ballCount.arrTCBall);
    BindLamps(board, "StrikeGroup", m_ballCount.arrStrike, m_ballCount.arrTCStrike);
    BindLamps(board, "OutGroup", m_ballCount.arrOut, m_ballCount.arrTCOut);
    m_Runner.runner1B = IGComponentAt<engine::Image>(board, "ScoreBoardGroup/BaseGroup/base_1");
    m_Runner.runner2B = IGComponentAt<engine::Image>(board, "ScoreBoardGroup/BaseGroup/base_2");
    m_Runner.runner3B = IGComponentAt<engine::Image>(board, "ScoreBoardGroup/BaseGroup/base_3");
    m_BallSpeed = IGComponentAt<engine::Text>(board, "ScoreBoardGroup/ball_speed");
    m_HomerunAni = board ? board->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

void TPU_IGScore::SetActive(bool bActive) { IGSetActive(m_Root.get(), bActive); }

void TPU_IGScore::DelayActive(bool bActive) {
    GroupFade(bActive ? ACTIVE_STATUS::eAS_ACTIVE : ACTIVE_STATUS::eAS_DEACTIVE);
}

// DelayActive turns its flag into a status and comes through here, so both entry points share the
// same fade lengths.
void TPU_IGScore::GroupFade(ACTIVE_STATUS eStatus) {
    if (eStatus == ACTIVE_STATUS::eAS_ACTIVE)
        IGFadeActive(m_Root.get(), m_GroupAlphaActive.get(), true, kFadeInTime);
    else if (eStatus == ACTIVE_STATUS::eAS_DEACTIVE)
        IGFadeActive(m_Root.get(), m_GroupAlphaActive.get(), false, kFadeOutTime);
}

// ---- contents

void TPU_IGScore::InitScoreBoardInfo(const MATCH_INFO* info, int32_t inning) {
    // Without a match record the names, photos and emblem stay as they were, while the inning,
    // scores and counts below are still reset.
    if (info) {
        const MATCH_TEAM_INFO* teams[2] = {info->AWAY_TEAM(), info->HOME_TEAM()};
        for (size_t side = 0; side < 2; ++side) {
            const STUSER_INFO& user = m_UserInfo[side];
            IGShowSide(teams[side], user.m_Flag.get(), user.m_Photo.get(), user.m_PlayerName.get());
        }
    }
    SetCurrentInning(inning);
    SetTeamScore(0, 0);
    SetTeamScore(1, 0);
    // This leaves the lamps at alpha 0, ready to be lit. Runner lamps and ball speed are not part
    // of the reset; SetRunner and FillBallSpeed set them.
    SetBallCount(0, 0);
    SetOutCount(0);
    if (info == nullptr) return;
    engine::Image* level = m_Info_GradeLevel.get();
    // A challenge has one emblem and shows its level as a separate number image. Other matches
    // carry the level in the emblem's name, so level 3 asks for "emblem3" and the number image is
    // hidden.
    if (info->m_EventMatchType == EVENT_MATCH_TYPE::E_CHALLENGE) {
        IGSetSprite(m_Info_GradeMark.get(), SPRITE_PACK::eSP_Q9_FIXED2_A, "emblem_challenge");
        if (level) {
            level->gameObject()->SetActive(true);
            IGSetSprite(level, SPRITE_PACK::eSP_Q9_FIXED_A, std::to_string(info->m_MatchLv));
        }
    } else {
        IGSetSprite(m_Info_GradeMark.get(), SPRITE_PACK::eSP_Q9_FIXED2_A,
                    engine::Format("emblem{0}", static_cast<int32_t>(info->m_MatchLv)));
        if (level) level->gameObject()->SetActive(false);
    }
}

// The counter runs over half innings from 0: 0 is the top of the 1st, 1 the bottom of the 1st, and
// 7 gives 7 / 2 + 1 = 4 with an odd remainder, the bottom of the 4th.
void TPU_IGScore::SetCurrentInning(int32_t inning) {
    if (engine::Text* text = m_Innings.currInning.get()) text->text(std::to_string(inning / 2 + 1));
    const bool top = inning % 2 == 0;
    SetColour(m_Innings.inningTop.get(), top ? kInningOn : kInningOff);
    SetColour(m_Innings.inningBottom.get(), top ? kInningOff : kInningOn);
}

// A side other than 0 counts as home, which keeps the index inside the two-element array.
void TPU_IGScore::SetTeamScore(int32_t side, int32_t score) { m_TeamScore[side == 0 ? 0 : 1].SetNumber(score); }

// Strikes come first in the arguments, although the ball row is set first. The limits equal the
// lamps in each row, so a fourth ball looks like the third.
void TPU_IGScore::SetBallCount(int32_t strikes, int32_t balls) {
    SetLamps(m_ballCount.arrBall, m_ballCount.arrTCBall, std::min(balls, 3));
    SetLamps(m_ballCount.arrStrike, m_ballCount.arrTCStrike, std::min(strikes, 2));
}

void TPU_IGScore::SetOutCount(int32_t outs) { SetLamps(m_ballCount.arrOut, m_ballCount.arrTCOut, std::min(outs, 2)); }

void TPU_IGScore::SetRunner(bool first, bool second, bool third) {
    SetColour(m_Runner.runner1B.get(), first ? kRunnerOn : kRunnerOff);
    SetColour(m_Runner.runner2B.get(), second ? kRunnerOn : kRunnerOff);
    SetColour(m_Runner.runner3B.get(), third ? kRunnerOn : kRunnerOff);
}

void TPU_IGScore::FillBallSpeed() {
    const TBParameter* param = TBAEPlayInfo::MATCH_PARAM(CurrentPlayInfo());
    engine::Text* text = m_BallSpeed.get();
    if (param == nullptr || text == nullptr) return;
    // The fraction is dropped, not rounded: 149.8 shows as 149.
    const int32_t speed = static_cast<int32_t>(std::trunc(param->BALLSPEED_KM()));
    text->text(engine::Format(GAME_OPTION_MANAGER::METRIC_SYSTEM() ? "{0} Mph" : "{0} Km", speed));
}

// Side 1 picks the home state and other values the away one, whereas SetTeamScore sends non-zero
// sides to home; the two agree for 0 and 1.
void TPU_IGScore::PlayHomerunAni(int32_t side) {
    if (engine::Animator* ani = m_HomerunAni.get()) ani->Play(side == 1 ? "Homerun_Home" : "Homerun_Away");
}

}  // namespace ballpark
