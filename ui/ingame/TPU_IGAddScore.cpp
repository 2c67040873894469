/*
 * Fills and shows the banners laid over a match: the score, the start card, the inning, the
 * umpire's call, the release grade, the pitch result and the replay marker. SetUIObject has to
 * come first, since it looks up the child widgets by path under a root and the other methods work
 * on what it stored. Data is then either passed in by the caller or read from the current match,
 * and with no match the fill methods leave the old contents. SetActive switches a banner at once,
 * while DelayActive goes through a canvas-group fade. The banners share no state with each other.
 */
#include "ui/ingame/TPU_IGAddScore.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/GameUtil.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/TBAEPlayInfo.h"
#include "tables/GameUtilText.h"
#include "tables/NMCountryTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIBallDataTBL.h"
#include "ui/framework/UGUITweener.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

namespace {

constexpr uint32_t kTopHalf = 1100142;   // the top half's word; the bottom half's is the next id
constexpr uint32_t kOuts = 1100147;
constexpr uint32_t kChallengeLeague = 11;  // the league name after the ten grade leagues (strings 1 to 10)
constexpr uint32_t kTutorialLeague = 1100193;
// The words of the umpire's calls written over the call's picture.
constexpr uint32_t kCallFoul = 215;
constexpr uint32_t kCallHit = 216;
constexpr uint32_t kCallStrike = 217;
constexpr uint32_t kCallBall = 218;
constexpr uint32_t kCallOut = 221;
constexpr uint32_t kCallHomeRun = 1100055;
constexpr const char* kInningColour = "<color=#f68e56ff>{0}</color> {1}";

// Any missing link (manager, match or play) ends in null, so callers need one test only.
TBAEPlayInfo* CurrentPlay() {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    return match ? match->TPLAY_INFO() : nullptr;
}

// Passes a null root through as null, so binding against a template that is not there leaves empty
// references instead of failing.
Transform* Child(Transform* root, const std::string& path) { return root ? root->Find(path) : nullptr; }

void ShowObject(Transform* t, bool bActive) {
    if (t) t->gameObject()->SetActive(bActive);
}

// The digit becomes part of the sprite name, so it must be 0 to 9. A 7 gives "score_7_color" for a
// run just scored and "score_7_w" otherwise.
void ShowDigit(engine::Image* image, int32_t digit, bool bScoredNow) {
    if (image == nullptr) return;
    image->gameObject()->SetActive(true);
    IGSetSprite(image, SPRITE_PACK::eSP_Q9_FIXED_A,
                engine::Format(bScoredNow ? "score_{0}_color" : "score_{0}_w", digit));
}

void HideDigit(engine::Image* image) {
    if (image) image->gameObject()->SetActive(false);
}

// Destroys the object immediately, with no fade, then clears the reference. A second call finds
// null and does nothing, but the banner must be bound again before it can show.
void FadeDestroy(Ref<Transform>& root) {
    if (Transform* t = root.get()) Object::DestroyImmediate(t->gameObject());
    root = nullptr;
}

// If either the root or the parent is missing, the banner stays where it is.
void Reparent(Transform* root, engine::RectTransform* parent) {
    if (root && parent) root->SetParent(parent->transform(), false);
}

void ShowFlag(const MATCH_TEAM_INFO& team, engine::Image* flag) {
    IGSetSprite(flag, SPRITE_PACK::eSP_Q9_FLAGS, NMCountryTBL::GetFlagFilename(team.m_CountryCode));
}

const MATCH_INFO* CurrentMatchInfo() {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    return match ? match->MINFO() : nullptr;
}

}  // namespace

// ---- score banner

void TPU_IGAddScore::STNUMBER_2::SetNumber(int32_t score, bool bScoredNow) {
    // Negative scores count as 0. For 123 the digits are ones 3, tens 2 and hundreds 1. Past 999
    // only the last three digits show: 1234 gives hundreds 12, whose last digit 2 is drawn, so the
    // banner reads 234.
    score = std::max(score, 0);
    const int32_t ones = score % 10;
    const int32_t tens = (score / 10) % 10;
    const int32_t hundreds = score / 100;
    // A one-digit score has an image of its own, and 10 and up use the other set. Each branch
    // hides the images of the other, so going from 9 to 10, or back to 0 for a new match, leaves
    // no stale digit behind.
    if (score < 10) {
        ShowDigit(number00.get(), ones, bScoredNow);
        HideDigit(number0.get());
        HideDigit(number1.get());
        HideDigit(number100.get());
        return;
    }
    HideDigit(number00.get());
    ShowDigit(number0.get(), ones, bScoredNow);
    ShowDigit(number1.get(), tens, bScoredNow);
    // The hundreds image is hidden rather than left alone, so 42 shows no leading zero and no
    // digit from an earlier score.
    if (hundreds > 0)
        ShowDigit(number100.get(), hundreds % 10, bScoredNow);
    else
        HideDigit(number100.get());
}

void TPU_IGAddScore::STNUMBER_2::SetColor(float r, float g, float b, float a) {
    // The hidden images are tinted as well, so the colour still holds when the score grows into
    // another set of digits.
    for (engine::Image* image : {number0.get(), number1.get(), number00.get(), number100.get()})
        if (image) image->color(Color(r, g, b, a));
}

void TPU_IGAddScore::SetUIObject(Transform* root) {
    m_RootObj = root;
    Transform* bg = Child(root, "Board/BG");
    m_Title = IGComponentAt<engine::Text>(bg, "Title_text");
    const char* sides[2] = {"Away", "Home"};
    // Index 0 is away and 1 is home. SetInfo and SetScore rely on the same order, and the side's
    // name is also the prefix of its widget paths.
    for (int side = 0; side < 2; ++side) {
        const std::string profile = std::string(sides[side]) + "Profile/";
        STUSER_INFO& user = m_UserInfo[static_cast<size_t>(side)];
        user.m_PlayerName = IGComponentAt<engine::Text>(bg, profile + "TeamName");
        user.m_Flag = IGComponentAt<engine::Image>(bg, profile + "flag");
        user.m_Photo = IGComponentAt<engine::RawImage>(bg, profile + "photo");
        const std::string score = std::string(sides[side]) + "Score/";
        STNUMBER_2& digits = m_TeamScore[static_cast<size_t>(side)];
        digits.number0 = IGComponentAt<engine::Image>(bg, score + "M_01Score");
        digits.number1 = IGComponentAt<engine::Image>(bg, score + "M_10Score");
        digits.number00 = IGComponentAt<engine::Image>(bg, score + "S_Score");
        digits.number100 = IGComponentAt<engine::Image>(bg, score + "M_100Score");
    }
}

void TPU_IGAddScore::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }

void TPU_IGAddScore::SetInfo(const MATCH_INFO* info) {
    // Without match info the names and the score stay as they were; with it, both scores go back
    // to 0 in the plain digits.
    if (info == nullptr) return;
    const MATCH_TEAM_INFO* teams[2] = {info->AWAY_TEAM(), info->HOME_TEAM()};
    for (int side = 0; side < 2; ++side) {
        const STUSER_INFO& user = m_UserInfo[static_cast<size_t>(side)];
        IGShowSide(teams[side], user.m_Flag.get(), user.m_Photo.get(), user.m_PlayerName.get());
    }
    for (STNUMBER_2& digits : m_TeamScore) digits.SetNumber(0, false);
}

// Half-innings count from 0, two to an inning, even for the top half. For 5 the inning is 5 / 2 +
// 1 = 3, and the odd remainder adds 1 to the string id, 1100143, for the bottom half.
std::string TPU_IGAddScore::InningTitle(int32_t halfInning) {
    return engine::Format(kInningColour, halfInning / 2 + 1,
                          NMStringTBL::GetString(kTopHalf + static_cast<uint32_t>(halfInning % 2 != 0)));
}

void TPU_IGAddScore::SetInning(int32_t halfInning) {
    if (engine::Text* title = m_Title.get()) title->text(InningTitle(halfInning));
}

void TPU_IGAddScore::SetScore(int32_t team, int32_t score, bool bScoredNow) {
    // Team 0 is away and every other value is taken as home, so the index stays within the two
    // entries.
    m_TeamScore[team == 0 ? 0 : 1].SetNumber(score, bScoredNow);
}

// The coloured digits stay until SetScore or SetInfo draws this side again in the plain ones.
void TPU_IGAddScore::AddScore(int32_t halfInning, int32_t team, int32_t score) {
    SetInning(halfInning);
    SetScore(team, score, true);
}

void TPU_IGAddScore::SetGameEnd() {
    if (engine::Button* button = m_GameEndBtn.get()) button->gameObject()->SetActive(true);
}

// ---- game-start card

void TPU_IGGameStart::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_LeagueGroup = IGComponentAt<engine::Text>(root, "Title_text");
    const char* sides[2] = {"AwayProfile/", "HomeProfile/"};
    for (int side = 0; side < 2; ++side) {
        const std::string profile = sides[side];
        UITEAM_ATTACK_GROUP& group = m_TeamAttackGroup[static_cast<size_t>(side)];
        group.m_TeamName = IGComponentAt<engine::Text>(root, profile + "TeamName");
        group.m_Photo = IGComponentAt<engine::RawImage>(root, profile + "photo");
        group.m_Flag = IGComponentAt<engine::Image>(root, profile + "flag");
    }
    // The fade component sits on the root itself and may be absent; DelayActive passes it on as it
    // is.
    m_GroupAlphaActive = root ? root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>() : nullptr;
}

void TPU_IGGameStart::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }

void TPU_IGGameStart::DelayActive(bool bActive) {
    IGFadeActive(m_RootObj.get(), m_GroupAlphaActive.get(), bActive, bActive ? 1.0f : 0.5f);
}

void TPU_IGGameStart::SetParent(engine::RectTransform* parent) { Reparent(m_RootObj.get(), parent); }

// Only hides the card. The root and the bound widgets are kept, so it can be shown again, unlike
// the umpire's call and the release grade, whose objects are destroyed.
void TPU_IGGameStart::Destory() {
    if (Transform* root = m_RootObj.get()) root->gameObject()->SetActive(false);
}

std::string TPU_IGGameStart::LeagueName(const MATCH_INFO& info) {
    // A challenge match is tested first, so its name does not depend on the match level.
    if (info.m_EventMatchType == EVENT_MATCH_TYPE::E_CHALLENGE) return NMStringTBL::GetString(kChallengeLeague);
    // Match levels start at 1 and grades at 0, so level 1 asks for the name of grade 0.
    return GameUtilText::GetLeagueGradeName(static_cast<MATCHUP_GRADE_TYPE>(static_cast<int32_t>(info.m_MatchLv) - 1));
}

void TPU_IGGameStart::FillData() {
    const MATCH_INFO* info = CurrentMatchInfo();
    if (info == nullptr) return;
    if (engine::Text* league = m_LeagueGroup.get()) league->text(LeagueName(*info));
    const MATCH_TEAM_INFO* teams[2] = {info->AWAY_TEAM(), info->HOME_TEAM()};
    for (int side = 0; side < 2; ++side) {
        const UITEAM_ATTACK_GROUP& group = m_TeamAttackGroup[static_cast<size_t>(side)];
        IGShowSide(teams[side], group.m_Flag.get(), group.m_Photo.get(), group.m_TeamName.get());
    }
}

void TPU_IGGameStart::FillTutorialData() {
    // The title does not depend on the match, so it is written before the match check and appears
    // even when there is no match info.
    if (engine::Text* league = m_LeagueGroup.get()) league->text(NMStringTBL::GetString(kTutorialLeague));
    const MATCH_INFO* info = CurrentMatchInfo();
    if (info == nullptr) return;
    const MATCH_TEAM_INFO* teams[2] = {info->AWAY_TEAM(), info->HOME_TEAM()};
    for (int side = 0; side < 2; ++side) {
        const MATCH_TEAM_INFO* team = teams[side];
        // A missing team skips its own side only; the other side is still filled.
        if (team == nullptr) continue;
        const UITEAM_ATTACK_GROUP& group = m_TeamAttackGroup[static_cast<size_t>(side)];
        ShowFlag(*team, group.m_Flag.get());
        // The label understands tags such as the colour tag used for innings, so the name is
        // escaped to appear as typed instead of changing the formatting.
        if (engine::Text* name = group.m_TeamName.get()) name->text(engine::Text::EscapeMarkup(team->m_TeamName));
    }
}

// ---- inning highlight

void TPU_IGHightLight::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_Inning = IGComponentAt<engine::Text>(root, "InningGroup/Text");
    m_GroupAlphaActive = root ? root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>() : nullptr;
}

void TPU_IGHightLight::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }
void TPU_IGHightLight::DelayActive(bool bActive) { IGFadeActive(m_RootObj.get(), m_GroupAlphaActive.get(), bActive); }
void TPU_IGHightLight::SetParent(engine::RectTransform* parent) { Reparent(m_RootObj.get(), parent); }

void TPU_IGHightLight::Destory() {
    if (Transform* root = m_RootObj.get()) root->gameObject()->SetActive(false);
}

// Outs are added only when there are some. Half-inning 4 with 2 outs gives inning 3, the top-half
// word, then 2 and the outs word; with 0 outs the text is the same as the score banner's title.
std::string TPU_IGHightLight::HighlightText(int32_t halfInning, int32_t outs) {
    const std::string half = NMStringTBL::GetString(kTopHalf + static_cast<uint32_t>(halfInning % 2 != 0));
    if (outs > 0)
        return engine::Format("<color=#f68e56ff>{0}</color> {1} {2}{3}", halfInning / 2 + 1, half, outs,
                              NMStringTBL::GetString(kOuts));
    return engine::Format(kInningColour, halfInning / 2 + 1, half);
}

void TPU_IGHightLight::FillData() {
    const TBAEPlayInfo* play = CurrentPlay();
    engine::Text* inning = m_Inning.get();
    // Both the play and the label are needed; with either missing the earlier text stays.
    if (play == nullptr || inning == nullptr) return;
    inning->text(HighlightText(play->CURR_INNING(), play->OUT_COUNT()));
}

// ---- umpire's call

void TPU_IGJudgement::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_GroupAlphaActive = root ? root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>() : nullptr;
    m_JudgeCall = IGComponentAt<engine::Image>(root, "JudgeGroup/Judge");
    m_CallText = IGComponentAt<engine::Text>(root, "JudgeGroup/Judge/Call");
}

void TPU_IGJudgement::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }
void TPU_IGJudgement::DelayActive(bool bActive) { IGFadeActive(m_RootObj.get(), m_GroupAlphaActive.get(), bActive); }
void TPU_IGJudgement::SetParent(engine::RectTransform* parent) { Reparent(m_RootObj.get(), parent); }
void TPU_IGJudgement::Destory() { FadeDestroy(m_RootObj); }

std::string TPU_IGJudgement::GetJudgeSpriteName(E_UI_JUDGE_CALL call) {
    // The position in this table is the numeric value of the call, so the names must follow the
    // order of E_UI_JUDGE_CALL. Adding a call means adding its name here and raising the bound of
    // 13 below; values outside the bound give an empty name.
    static constexpr const char* kNames[] = {"call_bob",    "call_groundruledouble", "call_hitbypitch", "call_homerun",
                                             "call_out",    "call_safe",             "call_strikeout",  "call_foul",
                                             "call_ball",   "call_strike",           "call_fair",       "call_k",
                                             "call_kk",     "call_kkk"};
    const int value = static_cast<int>(call);
    return value >= 0 && value <= 13 ? kNames[value] : "";
}

// Covers only events that decide a call by themselves. Base outs and safes are not among them, so
// a screen that wants those calls must raise them itself. Callers have to test for eUJC_NONE
// before showing the result.
E_UI_JUDGE_CALL TPU_IGJudgement::CallOfPlayEvent(int32_t ePlayEvent) {
    using P = PLAY_EVENT;
    using J = E_UI_JUDGE_CALL;
    switch (static_cast<P>(ePlayEvent)) {
        case P::ePE_TBA_STRIKE: return J::eUJC_STRIKE;
        case P::ePE_TBA_BALL: return J::eUJC_BALL;
        case P::ePE_TBA_BASE_ON_BALLS: return J::eUJC_BASE_ON_BALLS;
        case P::ePE_TBA_STRIKE_OUT: return J::eUJC_STRIKE_OUT;
        case P::ePE_TBA_FOUL_BALL: return J::eUJC_FOUL;
        case P::ePE_TBA_HIT_BY_PITCH: return J::eUJC_HIT_BY_PITCH;
        case P::ePE_TBA_HOME_RUN: return J::eUJC_HOME_RUN;
        case P::ePE_TBA_2BASE_RUN: return J::eUJC_GROUND_DOUBLE;
        default: return J::eUJC_NONE;
    }
}

// Several calls share a word: strikeouts read as a strike, a walk and a hit batter as a ball, a
// ground-rule double and a fair ball as a hit. Calls not listed, such as safe, give an empty text,
// which also clears the word of the previous call.
std::string TPU_IGJudgement::GetJudgeText(E_UI_JUDGE_CALL call) {
    using J = E_UI_JUDGE_CALL;
    switch (call) {
        case J::eUJC_STRIKE:
        case J::eUJC_STRIKE_OUT:
        case J::eUJC_K:
        case J::eUJC_KK:
        case J::eUJC_KKK: return NMStringTBL::GetString(kCallStrike);
        case J::eUJC_BALL:
        case J::eUJC_BASE_ON_BALLS:
        case J::eUJC_HIT_BY_PITCH: return NMStringTBL::GetString(kCallBall);
        case J::eUJC_FOUL: return NMStringTBL::GetString(kCallFoul);
        case J::eUJC_OUT: return NMStringTBL::GetString(kCallOut);
        case J::eUJC_GROUND_DOUBLE:
        case J::eUJC_FAIR: return NMStringTBL::GetString(kCallHit);
        case J::eUJC_HOME_RUN: return NMStringTBL::GetString(kCallHomeRun);
        default: return "";
    }
}

void TPU_IGJudgement::AciveCall(E_UI_JUDGE_CALL call) {
    // Switching off and on again makes a call that arrives while the last one is still up begin as
    // a new showing.
    SetActive(false);
    SetActive(true);
    IGSetSprite(m_JudgeCall.get(), SPRITE_PACK::eSP_Q9_FIXED_A, GetJudgeSpriteName(call));
    if (engine::Text* text = m_CallText.get()) text->text(GetJudgeText(call));
    // The hiding is started in the same call that shows the banner, so no caller has to remove it.
    // With eUJC_NONE it is not started, and the panel stays on until something else hides it.
    if (call != E_UI_JUDGE_CALL::eUJC_NONE) DelayActive(false);
}

// ---- release grade

void TPU_IGReleaseCall::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_GroupAlphaActive = root ? root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>() : nullptr;
    // The background image and the animator are both on "Group", so the tint and the animation act
    // on the same object.
    m_CallBack = IGComponentAt<engine::Image>(root, "Group");
    m_ReleaseAni = IGComponentAt<engine::Animator>(root, "Group");
    m_ReleaseCall = IGComponentAt<engine::Image>(root, "Group/Release");
}

void TPU_IGReleaseCall::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }

void TPU_IGReleaseCall::DelayActive(bool bActive) {
    // The value passed is 2.0 for hiding against 0.5 for showing. AciveCall uses the hiding one,
    // having switched the root on directly.
    IGFadeActive(m_RootObj.get(), m_GroupAlphaActive.get(), bActive, bActive ? 0.5f : 2.0f);
}

void TPU_IGReleaseCall::SetParent(engine::RectTransform* parent) { Reparent(m_RootObj.get(), parent); }
void TPU_IGReleaseCall::Destory() { FadeDestroy(m_RootObj); }

// The colour is set on every path, the default included, so the caller can pass an unset one. An
// unknown release gives the colour of a bad one and an empty sprite name.
std::string TPU_IGReleaseCall::GetReleaseSpriteName(PITCHER_RELEASE release, Color& outColor) {
    switch (release) {
        case PITCHER_RELEASE::ePR_BAD: outColor = GameUtil::HexToColor("b40000"); return "call_bad";
        case PITCHER_RELEASE::ePR_NICE: outColor = GameUtil::HexToColor("00ae00"); return "call_nice";
        case PITCHER_RELEASE::ePR_GOOD: outColor = GameUtil::HexToColor("095ac9"); return "call_good";
        case PITCHER_RELEASE::ePR_PERFECT: outColor = GameUtil::HexToColor("5109c9"); return "call_perfect";
        default: outColor = GameUtil::HexToColor("b40000"); return "";
    }
}

void TPU_IGReleaseCall::AciveCall(PITCHER_RELEASE release) {
    // The root goes on before anything else so that the animator is on an active object when Play
    // is called.
    SetActive(true);
    Color back;
    const std::string sprite = GetReleaseSpriteName(release, back);
    if (engine::Image* image = m_CallBack.get()) image->color(back);
    IGSetSprite(m_ReleaseCall.get(), SPRITE_PACK::eSP_Q9_FIXED_A, sprite);
    if (engine::Animator* animator = m_ReleaseAni.get())
        animator->Play(release == PITCHER_RELEASE::ePR_BAD ? "Bad" : "Good");
    // As with the umpire's call, the banner starts its own hiding, except for ePR_NONE, which
    // leaves it on.
    if (release != PITCHER_RELEASE::ePR_NONE) DelayActive(false);
}

// ---- pitch result

void TPU_IGPitchingResult::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_GroupAlphaActive = root ? root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>() : nullptr;
    m_BallResult.root = Child(root, "BallResult");
    m_BallResult.m_BallType = IGComponentAt<engine::Text>(root, "BallResult/BallTypeText");
    m_BallResult.m_BallSpeed = IGComponentAt<engine::Text>(root, "BallResult/BallSpeed");
    m_SwingResult.root = Child(root, "SwingResult");
    m_SwingResult.m_ResultBack = IGComponentAt<engine::Image>(root, "SwingResult");
    m_SwingResult.m_Result = IGComponentAt<engine::Image>(root, "SwingResult/Result");
}

void TPU_IGPitchingResult::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }

// Shows with 0.0 and full alpha, where HideEffect uses 0.2 and alpha 0. The status set on the
// tween says whether the object is to end active or inactive.
void TPU_IGPitchingResult::ShowEffect() {
    if (Transform* root = m_RootObj.get()) {
        UGUITweenCanvasGroupAlphaActive* fade = UGUITweenCanvasGroupAlphaActive::Begin(root->gameObject(), 0.0f, Color(1, 1, 1, 1));
        fade->ActiveStatus(ACTIVE_STATUS::eAS_ACTIVE);
    }
}

void TPU_IGPitchingResult::HideEffect() {
    if (Transform* root = m_RootObj.get()) {
        UGUITweenCanvasGroupAlphaActive* fade = UGUITweenCanvasGroupAlphaActive::Begin(root->gameObject(), 0.2f, Color(1, 1, 1, 0));
        fade->ActiveStatus(ACTIVE_STATUS::eAS_DEACTIVE);
    }
}

void TPU_IGPitchingResult::FillData() {
    TBAEPlayInfo* play = CurrentPlay();
    const TBParameter* param = TBAEPlayInfo::MATCH_PARAM(play);
    // Without pitch data the texts and the swing part keep what the last pitch left.
    if (param == nullptr) return;
    const SIBallData* ball = param->BALL_DATA();
    // A pitch without ball data clears the type, so the name from an earlier pitch does not stay
    // beside the new speed.
    if (engine::Text* type = m_BallResult.m_BallType.get()) type->text(ball ? NMStringTBL::GetString(ball->m_strNameUID) : "");
    ShowObject(m_BallResult.root.get(), true);
    // The fraction is dropped, not rounded: 149.9 shows as 149.
    const int speed = static_cast<int>(std::trunc(param->BALLSPEED_KM()));
    if (engine::Text* text = m_BallResult.m_BallSpeed.get())
        text->text(engine::Format(GAME_OPTION_MANAGER::METRIC_SYSTEM() ? "{0} Mph" : "{0} Km/h", speed));
    // The swing verdict concerns the player's own batter, so it is hidden when the other side
    // bats. The ball part above is already filled by then and shows for both sides.
    if (play == nullptr || !play->IsMyTeamAttack()) {
        ShowObject(m_SwingResult.root.get(), false);
        return;
    }
    // Colour and sprite are set together, so past the null test on the sprite the colour is set
    // too.
    const char* back = nullptr;
    const char* sprite = nullptr;
    switch (play->BSWING_JUDGE()) {
        case BATTER_SWING_JUDGMENT::eBSJ_LATE: back = "00ae00"; sprite = "call_slow"; break;
        case BATTER_SWING_JUDGMENT::eBSJ_FAST: back = "b40000"; sprite = "call_fast"; break;
        case BATTER_SWING_JUDGMENT::eBSJ_GOOD: back = "095ac9"; sprite = "call_good"; break;
        default: break;
    }
    // A judgement other than late, fast or good leaves the sprite null, which hides the swing part
    // instead of keeping the previous verdict.
    ShowObject(m_SwingResult.root.get(), sprite != nullptr);
    if (sprite == nullptr) return;
    if (engine::Image* image = m_SwingResult.m_ResultBack.get()) image->color(GameUtil::HexToColor(back));
    IGSetSprite(m_SwingResult.m_Result.get(), SPRITE_PACK::eSP_Q9_FIXED_A, sprite);
}

// ---- replay marker

void TPU_IGReplay::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_GroupAlphaActive = root ? root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>() : nullptr;
}

void TPU_IGReplay::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }

void TPU_IGReplay::DelayActive(bool bActive) {
    Transform* root = m_RootObj.get();
    // Asking for the state the marker already has does nothing, so repeated calls to show it do
    // not begin a new tween each time.
    if (root == nullptr || root->gameObject()->activeSelf() == bActive) return;
    // Showing uses 0.0 and hiding 0.2, the same values as the pitch result, with the target alpha
    // following the direction.
    UGUITweenCanvasGroupAlphaActive* fade = UGUITweenCanvasGroupAlphaActive::Begin(
        root->gameObject(), bActive ? 0.0f : 0.2f, Color(1, 1, 1, bActive ? 1.0f : 0.0f));
    fade->ActiveStatus(bActive ? ACTIVE_STATUS::eAS_ACTIVE : ACTIVE_STATUS::eAS_DEACTIVE);
}

}  // namespace ballpark
