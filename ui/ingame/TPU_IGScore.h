#pragma once
// TPU_IGScore: the score board at the top of the real-time, AI and practice in-game screens, on the
// in-game group's child "ScoreInfo". Under its "Board": both sides' flags, photos or names and
// scores, the match grade emblem, the inning with its top and bottom arrows, the ball, strike and
// out lamps, the runner lamps, the ball speed and the home-run animation.
//
//     score.SetUIObject(groupRoot->Find("ScoreInfo"));
//     score.InitScoreBoardInfo(match->MINFO(), 0);
//     score.SetBallCount(play->STRIKE_COUNT(), play->BALL_COUNT());
//
// A lamp is an image with a colour tween (the "out_count_{0}" objects): lighting one restarts its
// tween only while the lamp is dark (alpha 0 to 0.1), so a lamp already lit or lighting keeps going.
#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/UGUITweener.h"
#include "ui/framework/TPUIObject.h"
#include "ui/ingame/TPU_IGAddScore.h"

namespace ballpark {

class MATCH_INFO;
class UGUITweenCanvasGroupAlphaActive;
class UGUITweenColor;

class TPU_IGScore : public TPUIObject {
public:
    // A side's score in digit images: the units digit always, the tens digit from 10, and the
    // hundreds digit of our template from 100 (so 105 reads "105", with its tens digit 0 shown).
    struct STNUMBER_2 {
        Ref<engine::Image> number0;    // units
        Ref<engine::Image> number1;    // tens
        Ref<engine::Image> number100;  // hundreds

        void SetNumber(int32_t score);
        void SetColor(float r, float g, float b, float a);
    };
    struct STINNING {
        Ref<engine::Text> currInning;
        Ref<engine::Image> inningTop;
        Ref<engine::Image> inningBottom;
    };
    struct STBALL_COUNT {
        std::array<Ref<engine::Image>, 3> arrBall;
        std::array<Ref<UGUITweenColor>, 3> arrTCBall;
        std::array<Ref<engine::Image>, 2> arrStrike;
        std::array<Ref<UGUITweenColor>, 2> arrTCStrike;
        std::array<Ref<engine::Image>, 2> arrOut;
        std::array<Ref<UGUITweenColor>, 2> arrTCOut;
    };
    struct STRUNNER {
        Ref<engine::Image> runner1B;
        Ref<engine::Image> runner2B;
        Ref<engine::Image> runner3B;
    };

    static constexpr float kFadeInTime = 1.0f;
    static constexpr float kFadeOutTime = 0.5f;
    // A lamp whose image alpha is at most this is dark and may be lit afresh.
    static constexpr float kDarkLampAlpha = 0.1f;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // Fades in over 1 s or out over 0.5 s, only when that changes the root.
    void DelayActive(bool bActive) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_SCORE; }

    // The fade of DelayActive for eAS_ACTIVE or eAS_DEACTIVE; any other status does nothing.
    void GroupFade(ACTIVE_STATUS eStatus);
    // Both sides' flags and photos or names, the inning, scores 0, counts 0-0, no outs, and the grade
    // emblem of the match level (the challenge emblem with its level for an event challenge).
    void InitScoreBoardInfo(const MATCH_INFO* info, int32_t inning);
    // The inning number of the half-inning counter, with the arrow of its half red.
    void SetCurrentInning(int32_t inning);
    void SetTeamScore(int32_t side, int32_t score);
    void SetBallCount(int32_t strikes, int32_t balls);
    void SetOutCount(int32_t outs);
    void SetRunner(bool first, bool second, bool third);
    // The current pitch's speed in the unit of the speed option.
    void FillBallSpeed();
    void PlayHomerunAni(int32_t side);
    // The sprite "num_0" to "num_9"; none for any other value.
    static std::shared_ptr<engine::Sprite> GetNumberImage(int32_t digit);

    Transform* ROOT() const { return m_Root.get(); }
    const STUSER_INFO& USER_INFO(int32_t side) const { return m_UserInfo[side == 0 ? 0 : 1]; }
    const STNUMBER_2& TEAM_SCORE(int32_t side) const { return m_TeamScore[side == 0 ? 0 : 1]; }
    const STINNING& INNINGS() const { return m_Innings; }
    const STBALL_COUNT& BALL_COUNT() const { return m_ballCount; }
    const STRUNNER& RUNNER() const { return m_Runner; }
    engine::Image* GRADE_MARK() const { return m_Info_GradeMark.get(); }
    engine::Image* GRADE_LEVEL() const { return m_Info_GradeLevel.get(); }
    engine::Text* BALL_SPEED() const { return m_BallSpeed.get(); }
    engine::Animator* HOMERUN_ANI() const { return m_HomerunAni.get(); }

private:
    Ref<Transform> m_Root;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
    std::array<STUSER_INFO, 2> m_UserInfo{};
    std::array<STNUMBER_2, 2> m_TeamScore{};
    Ref<engine::Image> m_Info_GradeMark;
    Ref<engine::Image> m_Info_GradeLevel;
    STINNING m_Innings;
    STBALL_COUNT m_ballCount;
    STRUNNER m_Runner;
    Ref<engine::Text> m_BallSpeed;
    Ref<engine::Animator> m_HomerunAni;
};

}  // namespace ballpark
