#pragma once
// TBE_Recorder: the single front of the timeline engine, the client's TINFO::TBE_RECORDER(), which a
// match hands its play state (objects of a play state reach it as TBE_Recorder::OF(context)). It owns
// the event queue (TBERecorder) and the playback (TBEPlayer) and does three jobs: it runs the
// simulation of one play (processes pending messages in time order until none is left), hands the
// processed play over as the play list (FlushMessage), and plays the play list back once per frame
// against a clock in seconds, ending at the turn end. It also saves the play list in the message
// list format and loads one from a file, a packaged resource or received bytes.
//
// One computed play:
//     recorder->Initialize();  recorder->InitializePlayerData(play);  recorder->IS_PLAYED(false);
//     ... the brains build their first messages at TIME_LINE() 0 ...
//     recorder->ProcessMessage();  recorder->FlushMessage();
//     recorder->PlayStart();  then recorder->Update(step) once per frame until IS_PLAYED().
//
// A run is bounded: after kMaxPlayMessages processed messages the rest of the pending messages
// are dropped and the play ends with a turn end at the time line reached, with an error line.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "match/timeline/TBEPlayer.h"
#include "match/timeline/TBERecorder.h"

namespace engine {
class Stream;
}

namespace ballpark {

class TBAEPlayInfo;
class TBE_BOPlayer;
class TBEMatchLink;
struct MatchContext;

class TBE_Recorder {
public:
    // The most messages one simulated play may process.
    static constexpr int kMaxPlayMessages = 20000;

    TBE_Recorder() = default;
    virtual ~TBE_Recorder() = default;

    // The recorder of a play state's match: the context's, else (no context, or a context without
    // one) the client's.
    static TBE_Recorder* OF(const MatchContext* context);

    // ---- simulation and lists
    std::unique_ptr<TBEMessage> PopFromCache() { return m_TBERecoder.PopFromCache(); }
    void PushToCache(std::unique_ptr<TBEMessage> tMsg) { m_TBERecoder.PushToCache(std::move(tMsg)); }
    void PushMessage(std::unique_ptr<TBEMessage> tMsg) { m_TBERecoder.PushMessage(std::move(tMsg)); }
    void RemoveAllMessage(SIPLAYER_ROLE ePRole) { m_TBERecoder.RemoveAllMessage(ePRole); }
    // The time line being processed, in milliseconds.
    int32_t TIME_LINE() const { return m_TBERecoder.TIME_LINE(); }
    // Processes time lines in ascending order until nothing is pending (or the bound is reached).
    void ProcessMessage();
    // The final list becomes the play list; the old play list goes back to the pool.
    void FlushMessage() { m_TBERecoder.FlushMessage(); }
    // The final list and then the play list back to the pool; pending messages are not touched.
    void Clear() { m_TBERecoder.ClearAllMessage(); }
    // The queue's scalars and the playback to their start values.
    void Initialize();
    // Binds the playback bodies to the players of a play state.
    void InitializePlayerData(TBAEPlayInfo* tPlayInfo) { m_TBEPlayer.InitializePlayerData(tPlayInfo); }

    // ---- playback
    void PlayStart();
    // The clock to the time line of the first hit-ball creation of the play list (0 when none).
    void AdjustActionTime2Hit();
    // One playback step of fDeltaTime seconds.
    void Update(float fDeltaTime);
    bool PAUSE() const { return m_bPaused; }
    void PAUSE(bool value);
    bool IS_PLAYED() const { return m_bPlayed; }
    void IS_PLAYED(bool value) { m_bPlayed = value; }
    float ActionTime() const { return m_TBEPlayer.ActionTime(); }
    const Vector3& CATCH_POS() const { return m_TBEPlayer.CATCH_POS(); }
    TBE_BOPlayer* GetPlayer(SIPLAYER_ROLE eRole) const { return m_TBEPlayer.GetPlayer(static_cast<int32_t>(eRole)); }
    void DefenseStart() { m_TBEPlayer.DefenseStart(); }
    void DefenseEnd() { m_TBEPlayer.DefenseEnd(); }

    // ---- save and load (the message list format)
    // Writes the play list at the stream's position; the stream is left open. A play list that
    // cannot be written (a time line past 65,535 ms) or does not fit the stream throws, and
    // nothing is written.
    void SaveMsg(Stream& mStream) const { m_TBERecoder.SaveFlushedMessage(mStream); }
    void LoadMsg(const std::string& fileName) { m_TBERecoder.LoadTBEMessage(fileName); }
    void LoadMsgFromResource(const std::string& fileName) { m_TBERecoder.LoadTBEMessageFromResourceBin(fileName); }
    void LoadMsgFromBufferBin(const std::vector<uint8_t>& buffer) { m_TBERecoder.LoadTBEMessageFromBufferBin(buffer); }

    // The running match (not owned), which the simulation and the playback need.
    TBEMatchLink* MATCH_LINK() const { return m_TBERecoder.MATCH_LINK(); }
    void MATCH_LINK(TBEMatchLink* value) { m_TBERecoder.MATCH_LINK(value); }
    // The event queue, read only: pending count, final and play lists.
    const TBERecorder& QUEUE() const { return m_TBERecoder; }

private:
    // Drops what is still pending and ends the play with a turn end at the time line reached.
    void EndBoundedPlay();
    // The three balls driven by the playback, each advanced by the step.
    void UpdateBalls(float fDeltaTime);

    TBERecorder m_TBERecoder;
    TBEPlayer m_TBEPlayer;
    bool m_bPlayed = false;
    bool m_bPaused = false;
    int32_t t_ActionTIme = 0;
    bool t_bNoData = false;
};

}  // namespace ballpark
