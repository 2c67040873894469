#pragma once
// SBCommentaryManager: the play-by-play. A caller writes the facts of a match event into the ten fact
// slots, then names the event; its rule picks recorded lines (keys 2001..2321 of the audio cache)
// from the facts and a few random draws and hands each to the commentary channel of the sound
// manager, cutting off what is being said or queued behind it. Afterwards every slot is 0. An event
// can be reserved to fire after a delay; the reservation takes the slots' facts with it when it is
// made, so facts written for a later event cannot change a reserved line.
//
//     commentary->SetValue(0, 3);                                  // balls
//     commentary->SetValue(1, 2);                                  // strikes
//     commentary->ReserveCommentary(COMMENTARY_TYPE::E_FULL_BALL_COUNT, 0.5f);
//     commentary->Update();                                        // each step: fires once 0.5 s have passed
//
// One instance lives in the registry (R27_GLOBAL::SB_COMMENTARY_MANAGER); the match modes reach it
// as their CommentaryOutlet. The rules draw from the manager's own random stream, so commentary never
// moves a match's random draws. A line listener hears each line a rule chooses (the main job names
// them beside its plate appearances). Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/random/Random.h"
#include "foundation/Engine.h"
#include "match/framework/COMMENTARY_TYPE.h"
#include "match/modes/CommentaryOutlet.h"

namespace ballpark {

class SBCommentaryManager : public CommentaryOutlet {
public:
    static constexpr int kValueCount = 10;
    // Told of every line a rule chooses (its audio-cache key), cut or queued, as it is handed to the
    // commentary channel, whether or not the sound options let it be heard.
    using LineListener = std::function<void(int32_t key)>;

    SBCommentaryManager() = default;
    ~SBCommentaryManager() override = default;

    // Every fact slot 0.
    void Initialize();
    // F[index] = value for 0 ≤ index ≤ 9; any other index is ignored.
    void SetValue(int32_t index, int32_t value);
    // Every slot 0 and no reservation.
    void ClearValue();
    // The event's rule (events without one say nothing), then ClearValue: any event played also
    // cancels a pending reservation.
    void PlayCommentary(COMMENTARY_TYPE type) override;
    // The event fires on the first Update at which more than delayTime seconds of game time have
    // passed, with the facts the slots hold now (the slots are cleared for the next event). A new
    // reservation replaces the old.
    void ReserveCommentary(COMMENTARY_TYPE type, float delayTime) override;
    void Update();
    // The commentary channel stops at once (its queue emptied) and the reservation is dropped.
    void StopCommentary();

    void SetCommentaryValue(int32_t slot, int32_t value) override { SetValue(slot, value); }
    void UpdateCommentary() override { Update(); }

    // The stream the rules draw from.
    engine::RandomStream& RANDOM() { return m_Random; }
    void LINE_LISTENER(LineListener listener) { m_LineListener = std::move(listener); }

    void Com_GameIntro();
    void Com_GameStart();
    void Com_GameEnd();
    void Com_BatterApp();
    void Com_StrikeCount();
    void Com_StrikeOut();
    void Com_BallCount();
    void Com_Full_BallCount();
    void Com_AddScore();
    void Com_HomerunStart();
    void Com_HitJudgment();
    void Com_Hit();
    void Com_BaseOnBall();
    void Com_InningApp();
    void Com_Tutorial();
    void Com_StealStart();
    void Com_StealResult();
    // The half-inning change call, cutting off what is being said.
    void Com_ChangeInningStart();
    // Events with no line of their own: nothing is said. PlayCommentary reaches none of them.
    void Com_Time() {}
    void Com_ChangePlayer() {}
    void Com_ChangeInningEnd() {}
    void Com_OutCount() {}
    void Com_PitcherThrow() {}
    void Com_PitcherThrowReady() {}
    void Com_PitchingCount() {}
    void Com_DependerResult() {}
    void Com_ReplayStart() {}
    void Com_HomerunBattleStart() {}
    void Com_HutSwing() {}
    void Com_HighLightEnd() {}
    void Com_HomerunEnd() {}

    std::array<int32_t, kValueCount> m_CommentaryValueList{};
    COMMENTARY_TYPE m_ReserveType = COMMENTARY_TYPE::E_NONE;
    float m_DelayTime = 0.0f;
    float m_ReserveTime = 0.0f;
    // The facts the reserved event fires with.
    std::array<int32_t, kValueCount> m_ReserveValueList{};

private:
    int32_t F(int i) const { return m_CommentaryValueList[static_cast<size_t>(i)]; }
    bool Runners(int32_t first, int32_t second, int32_t third) const {
        return F(1) == first && F(2) == second && F(3) == third;
    }
    int32_t R(int32_t n) { return m_Random.Range(0, n); }
    // A line said at once, emptying the queue, or after the lines before it.
    void Cut(int32_t key) { Say(key, true); }
    void Queue(int32_t key) { Say(key, false); }
    void Say(int32_t key, bool bStop) const;

    engine::RandomStream m_Random;
    LineListener m_LineListener;
};

}  // namespace ballpark
