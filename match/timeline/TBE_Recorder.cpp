/*
 * Simulates a play by processing pending messages in time order, then replays the flushed list
 * against a clock held by m_TBEPlayer. ProcessMessage drains the queue until no time line is left
 * or its message budget is spent, and then EndBoundedPlay closes the play with a turn end.
 * PlayStart rewinds the clock; each Update advances it, shows the messages now due and moves
 * bodies, balls and umpires. Update only raises m_bPlayed and does not stop on it, so the caller
 * has to poll it.
 */
#include "match/timeline/TBE_Recorder.h"

#include <cmath>

#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/MatchContext.h"
#include "match/timeline/TBEMatchLink.h"
#include "match/timeline/TimelineTime.h"

namespace ballpark {

TBE_Recorder* TBE_Recorder::OF(const MatchContext* context) {
    return context && context->recorder ? context->recorder : TINFO::TBE_RECORDER();
}

void TBE_Recorder::ProcessMessage() {
    int budget = kMaxPlayMessages;
    // The first time line is asked for again on each pass, so messages pushed while processing are
    // still picked up. A negative value means nothing is pending.
    for (int32_t t = m_TBERecoder.GetFirstTimeLine(); t >= 0; t = m_TBERecoder.GetFirstTimeLine()) {
        budget -= m_TBERecoder.ProcessTimeLine(t, budget);
        if (budget <= 0) {
            EndBoundedPlay();
            return;
        }
    }
}

void TBE_Recorder::EndBoundedPlay() {
    if (m_TBERecoder.GetFirstTimeLine() < 0) return;  // the last allowed message ended the play
    // Counted before the clear, since the log line below reports it.
    int dropped = m_TBERecoder.PENDING_COUNT();
    m_TBERecoder.ClearPendingMessage();
    std::unique_ptr<TBEMessage> end = PopFromCache();
    end->tLine = TIME_LINE();
    end->eTMsg = TBE_MSG::eTMSG_TURN_END;
    end->eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
    m_TBERecoder.Push2List(std::move(end));
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBE_Recorder: the play was cut after " +
                                                   std::to_string(kMaxPlayMessages) + " messages at time line " +
                                                   std::to_string(TIME_LINE()) + " ms; " + std::to_string(dropped) +
                                                   " pending messages were dropped and the turn ends there");
}

void TBE_Recorder::Initialize() {
    m_TBERecoder.Initialize();
    m_TBEPlayer.Initialize();
}

void TBE_Recorder::PlayStart() {
    // A pause set earlier stays in force: Update returns at once until PAUSE(false).
    m_bPlayed = false;
    m_TBEPlayer.IsActive(true);
    m_TBEPlayer.ActionTime(0.0f);
}

void TBE_Recorder::AdjustActionTime2Hit() {
    // No hit-ball creation answers time line 0: the clock starts at 0.
    int32_t tLine = m_TBERecoder.FindMessageTimeLine(TBE_MSG::eTMSG_HITBALL_CREATE);
    m_TBEPlayer.ActionTime(static_cast<float>(tLine) * 0.001f);
}

void TBE_Recorder::PAUSE(bool value) {
    m_bPaused = value;
    if (value)
        m_TBEPlayer.PauseAllPlayer();
    else
        m_TBEPlayer.ResumeAllPlayer();
}

void TBE_Recorder::Update(float fDeltaTime) {
    if (!m_TBEPlayer.IsActive() || m_bPaused) return;
    m_TBEPlayer.ActionTime(m_TBEPlayer.ActionTime() + fDeltaTime);
    t_bNoData = false;
    t_ActionTIme = SecondsToTimeLine(m_TBEPlayer.ActionTime());
    std::unique_ptr<TBEMessage> msg = m_TBERecoder.PopFromList(t_ActionTIme, t_bNoData);
    // A playback that finds its list empty has nothing left to show: it has ended.
    if (t_bNoData) m_bPlayed = true;
    // One long frame can pass several messages, so the loop shows each one due before anything
    // moves.
    while (msg) {
        if (msg->eTMsg == TBE_MSG::eTMSG_TURN_END) m_bPlayed = true;
        m_TBEPlayer.ShowMessage(*msg);
        // Ownership moves to the cache only after ShowMessage has finished with the reference; msg
        // is null until the next pop.
        PushToCache(std::move(msg));
        // The clock is read anew rather than taken from t_ActionTIme, so a change made to it while
        // showing a message counts in this same frame.
        msg = m_TBERecoder.PopFromList(SecondsToTimeLine(m_TBEPlayer.ActionTime()), t_bNoData);
        if (t_bNoData) m_bPlayed = true;
    }
    m_TBEPlayer.UpdatePlayer();
    UpdateBalls(fDeltaTime);
    if (TBEMatchLink* match = MATCH_LINK()) match->UpdateUmpires(fDeltaTime);
}

void TBE_Recorder::UpdateBalls(float fDeltaTime) {
    // The balls of the match whose play is played back.
    BBBallManager* balls = MatchContext::BALLS(m_TBEPlayer.CONTEXT());
    if (!balls) return;
    constexpr BALL_UPDATE_TYPE kPlayback = BALL_UPDATE_TYPE::e_BUT_TBEPLAYER;
    // A ball with another update type is left alone here, so this step does not advance it.
    if (BBHitBallObject* hit = balls->HIT_BALL(); hit && hit->UPDATE_TYPE() == kPlayback) hit->ForceUpdate(fDeltaTime);
    if (BBPithcerThrowBall* pitch = balls->PTHROW_BALL(); pitch && pitch->UPDATE_TYPE() == kPlayback)
        pitch->ForceUpdate(fDeltaTime);
    if (BBThrowBallObject* thrown = balls->THROW_BALL(); thrown && thrown->UPDATE_TYPE() == kPlayback)
        thrown->ForceUpdate(fDeltaTime);
}

}  // namespace ballpark
