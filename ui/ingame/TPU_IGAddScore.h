#pragma once
// The in-game banners and calls: short overlays bound to children of the in-game group's template,
// filled from the current match and shown or faded by the group.
//
// - TPU_IGAddScore, the score banner after a run: both sides' flags, photos or names, the inning
//   title and each side's score in digit sprites ("score_{d}_color" for the side that just scored,
//   "score_{d}_w" otherwise).
// - TPU_IGGameStart, the game-start card: the league's name over both sides' flags, photos or names.
// - TPU_IGHightLight, the inning highlight: "<color=#f68e56ff>3</color> bottom 2 outs".
// - TPU_IGJudgement, the umpire's call; TPU_IGReleaseCall, the pitcher's release grade: both shown
//   and faded out at once.
// - TPU_IGPitchingResult, the pitch type, speed and the batter's swing timing.
// - TPU_IGReplay, the replay marker.
//
//     TPU_IGAddScore banner;
//     banner.SetUIObject(groupRoot->Find("AddScoreGroup"));
//     banner.SetInning(play->CURR_INNING());
//     banner.SetScore(0, awayRuns, awayAttacks);
//
// The highlight and the game-start card share the UI type eTUIT_IG_GAME_START; widgets are found by
// their own fields, never by type alone.
#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "foundation/PITCHER_RELEASE.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class MATCH_INFO;
class UGUITweenCanvasGroupAlphaActive;

// The umpire's calls, by the sprite each shows.
#define ENUM_TYPE E_UI_JUDGE_CALL
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/ingame/E_UI_JUDGE_CALL.def"
#include "engine/enum/EnumDefine.inc"

struct STUSER_INFO {
    Ref<engine::RawImage> m_Photo;
    Ref<engine::Image> m_Flag;
    Ref<engine::Text> m_PlayerName;
};

class TPU_IGAddScore : public TPUIObject {
public:
    // A side's score in digit images: ones and tens, a single digit below 10, and a hundreds digit
    // shown only from 100.
    struct STNUMBER_2 {
        Ref<engine::Image> number0;
        Ref<engine::Image> number1;
        Ref<engine::Image> number00;
        Ref<engine::Image> number100;

        void SetNumber(int32_t score, bool bScoredNow);
        void SetColor(float r, float g, float b, float a);
    };

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // The score banner has no fade.
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_ADDSCORE; }

    // Both sides' flags and photos or names from the match record; both scores 0.
    void SetInfo(const MATCH_INFO* info);
    // The title of the half-inning (counted from 0): the inning number, then top or bottom.
    void SetInning(int32_t halfInning);
    void SetScore(int32_t team, int32_t score, bool bScoredNow);
    void AddScore(int32_t halfInning, int32_t team, int32_t score);
    void SetGameEnd();

    static std::string InningTitle(int32_t halfInning);

    engine::Text* Title() const { return m_Title.get(); }
    const STUSER_INFO& USER_INFO(int32_t team) const { return m_UserInfo[team == 0 ? 0 : 1]; }
    const STNUMBER_2& TEAM_SCORE(int32_t team) const { return m_TeamScore[team == 0 ? 0 : 1]; }

private:
    Ref<Transform> m_RootObj;
    Ref<engine::Text> m_Title;
    std::array<STUSER_INFO, 2> m_UserInfo{};
    std::array<STNUMBER_2, 2> m_TeamScore{};
    Ref<engine::Button> m_GameEndBtn;  // no template child is bound to it
};

class TPU_IGGameStart : public TPUIObject {
public:
    // One side's block of the banner. It is the banner's own type: the start line-up has a type of
    // the same name with its batting order.
    struct UITEAM_ATTACK_GROUP {
        Ref<engine::RawImage> m_Photo;
        Ref<engine::Image> m_Flag;
        Ref<engine::Text> m_TeamName;
    };

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // Fades in over 1 s or out over 0.5 s.
    void DelayActive(bool bActive) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_GAME_START; }

    // The current match's league (the challenge league's name for the event league's challenge,
    // otherwise the name of the match level's league) and both sides' flags and photos or names.
    void FillData();
    // The lesson's title, both flags and both team names of the current match; the photos stay.
    void FillTutorialData();
    void SetParent(engine::RectTransform* parent);
    void Destory();

    // The league text of a match record.
    static std::string LeagueName(const MATCH_INFO& info);

    engine::Text* LeagueGroup() const { return m_LeagueGroup.get(); }
    const UITEAM_ATTACK_GROUP& TEAM_ATTACK_GROUP(int32_t team) const { return m_TeamAttackGroup[team == 0 ? 0 : 1]; }

private:
    Ref<Transform> m_RootObj;
    Ref<engine::Text> m_LeagueGroup;
    std::array<UITEAM_ATTACK_GROUP, 2> m_TeamAttackGroup{};
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
};

class TPU_IGHightLight : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool bActive) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_GAME_START; }

    // The inning and out count of the current match.
    void FillData();
    void SetParent(engine::RectTransform* parent);
    void Destory();

    static std::string HighlightText(int32_t halfInning, int32_t outs);
    engine::Text* Inning() const { return m_Inning.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<engine::Text> m_Inning;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
};

class TPU_IGJudgement : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool bActive) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_JUDGEMENT; }

    // Shows the call and starts fading it out at once; eUJC_NONE shows the empty call and stays.
    void AciveCall(E_UI_JUDGE_CALL call);
    static std::string GetJudgeSpriteName(E_UI_JUDGE_CALL call);
    // The call's word written over its picture: "Strike", "Ball", "Foul", "Hit", "Out" or "Home Run";
    // empty for the empty call and the safe call, whose picture speaks alone.
    static std::string GetJudgeText(E_UI_JUDGE_CALL call);
    // The call the in-game screens show for a play event of the action mode (strike, ball, walk,
    // strike-out, foul, hit by pitch, home run, ground-rule double); eUJC_NONE for any other.
    static E_UI_JUDGE_CALL CallOfPlayEvent(int32_t ePlayEvent);
    void SetParent(engine::RectTransform* parent);
    void Destory();

    engine::Image* JudgeCall() const { return m_JudgeCall.get(); }
    engine::Text* CallText() const { return m_CallText.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
    Ref<engine::Image> m_JudgeCall;
    Ref<engine::Text> m_CallText;
};

class TPU_IGReleaseCall : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // Fades in over 0.5 s or out over 2 s.
    void DelayActive(bool bActive) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_RELEASE; }

    // Shows the grade ("Bad" for ePR_BAD, "Good" otherwise) and fades it out, except for ePR_NONE.
    void AciveCall(PITCHER_RELEASE release);
    // The grade's sprite; the back colour goes to outColor.
    static std::string GetReleaseSpriteName(PITCHER_RELEASE release, Color& outColor);
    void SetParent(engine::RectTransform* parent);
    void Destory();

    engine::Image* CallBack() const { return m_CallBack.get(); }
    engine::Image* ReleaseCall() const { return m_ReleaseCall.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
    Ref<engine::Image> m_CallBack;
    Ref<engine::Image> m_ReleaseCall;
    Ref<engine::Animator> m_ReleaseAni;
};

struct STBALL_RESULT {
    Ref<Transform> root;
    Ref<engine::Text> m_BallType;
    Ref<engine::Text> m_BallSpeed;
};

struct STSWING_RESULT {
    Ref<Transform> root;
    Ref<engine::Image> m_ResultBack;
    Ref<engine::Image> m_Result;
};

class TPU_IGPitchingResult : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // Shows or hides at once.
    void DelayActive(bool bActive) override { SetActive(bActive); }
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_PITCHING_RESULT; }

    // The current pitch's type and speed and, when the local team bats, the batter's timing.
    void FillData();
    void ShowEffect();
    void HideEffect();

    const STBALL_RESULT& BallResult() const { return m_BallResult; }
    const STSWING_RESULT& SwingResult() const { return m_SwingResult; }

private:
    Ref<Transform> m_RootObj;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
    STBALL_RESULT m_BallResult;
    STSWING_RESULT m_SwingResult;
};

class TPU_IGReplay : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // In: at once; out: over 0.2 s.
    void DelayActive(bool bActive) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_REPLAY; }

private:
    Ref<Transform> m_RootObj;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
};

}  // namespace ballpark
