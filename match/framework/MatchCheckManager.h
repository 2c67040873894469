#pragma once
// MatchCheckManager: the watchdog of online match requests, a scene component the resource facade
// refers to (TINFO::match_check()). Armed when a request is sent (Send, or Wait for an awaited event),
// disarmed when the answer arrives (Recv) or the connection changes (Clear); armed 35 s or more, it
// shows the opponent-communication notice, sends the match-error request (error type 13, only while
// connected) and disarms itself, so a time-out is reported once. Arming again restarts the 35 s.
// A request armed with a resend (a turn request of the real-time match) is first sent once more and
// the 35 s restart; only the second time-out is reported, and it also shows the time-out popup
// (ePC_RTPLAY_ERROR), whose confirmation ends the match.
//
// The span is measured on the engine's wall clock (Time::wallTime(): monotonic real time, neither
// scaled nor stopped with the game, nor raced by a headless run's stepped frames), so time-scale
// changes and pauses do not stretch it, a fast frame loop cannot shorten the server's time to
// answer, and a date change cannot shorten it. The component's per-frame check runs only while it is armed: arming
// enables it, disarming disables it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

enum class PACKET_TYPE : int32_t;

class MatchCheckManager : public Cloneable<MatchCheckManager> {
public:
    static constexpr int32_t kMaxWaitTime = 35;
    static constexpr uint8_t kMatchErrorTimeOut = 13;
    static constexpr const char* kTimeOutNotice = "대전 상대와의 교신에 문제가 발생하였습니다";

    void Awake() override { Clear(); }
    // The watch: at or beyond the limit, the notice, the error report and Clear.
    void Update() override;

    // Arms for the answer to a request of that packet type.
    void Send(PACKET_TYPE eType);
    // Arms for that request with its resend, called at the first time-out.
    void Send(PACKET_TYPE eType, std::function<void()> resend);
    // Arms without changing the remembered packet type; the label is not kept.
    void Wait(const std::string& label);
    // Disarms on the awaited answer; the answer's name is not kept.
    void Recv(const std::string& label);
    // Disarms: not armed, no start time, packet type 0, component disabled.
    void Clear();

    bool IsArmed() const { return m_bCheckEnable; }
    // Whether the first time-out would resend the request.
    bool HAS_RESEND() const { return static_cast<bool>(m_Resend); }
    int32_t PACKET() const { return m_eType; }
    int32_t VSTeamIdex() const { return m_vsTeamIdex; }
    void VSTeamIdex(int32_t value) { m_vsTeamIdex = value; }
    void BattleState(bool value) { m_bBattleState = value; }
    bool BATTLE_STATE() const { return m_bBattleState; }

private:
    void Arm();

    double m_sendPackTime = 0.0;  // wall-clock seconds when armed; meaningless while disarmed
    int32_t m_eType = 0;          // PACKET_TYPE of the request watched, 0 when none
    bool m_bCheckEnable = false;
    int32_t m_vsTeamIdex = -1;
    int32_t m_nMaxWaitTime = kMaxWaitTime;
    bool m_bBattleState = false;
    std::function<void()> m_Resend;  // the armed request's resend; empty once used or for other requests
    bool m_bResent = false;          // the armed request was sent once more
};

}  // namespace ballpark
