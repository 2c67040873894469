#pragma once
// TPUIGroup_VsRTPlay (eTG_VS_RTPLAY): the real-time matching lobby, where the user waits for an
// online opponent. While it is the current group it is the client's side of the matchmaking
// conversation with the battle server: it asks for a battle server (4016), hands the sign-in,
// matchmaking and opponent packets to the network client (NetworkClient::DispatchBattleLobby),
// waits 10 s for a human opponent and then (or on the user's press, or on a failed join) asks for
// a computer-controlled one, loads that team, plays the matching animation and creates the match.
//
// Human path: 151 (looping wait sound, 10 s) ... 5008 joins, 5020 base (231 while the opponent's
// photo loads, for at most the picture download's 20 s, 233), 5022 detail: 235 "Pic", 244 the side's animation, 237 ready (236, 5015); the
// network client creates the match on play ball. Once the human match is made (MatchSucc) no
// computer opponent is asked for: a late 10-second timer, the button or a failed join send nothing.
// Computer path: 5023 (5035 for an event match, with the event table's join levels) -> 5024/5036
// base record, 5025 -> 5026 detail, 242 "Pic", 243 the side's animation, 245 (5027) -> 5028, and
// CreateMatch with eTPMT_QRB9_RTPLAY_AI (4) or eTPMT_QRB9_RTPLAY_EVENT_AI (5). A match either
// path cannot build (its teams field no side) is refused by the network client
// (RefuseUnbuildableMatch): the room is told, the popup leads back to the main lobby, and while it
// is up no computer opponent is asked for.
// The opponent leaves (5011 reason 6 to 9, 5014 reason 0: 238): the match data and the opponent go,
// the card disappears, the message is string 1100172, the cancel button returns and a new wait
// (151) starts in the same room (its match uid kept). Other reasons: a notice and a match error.
// The opponent's connection is lost (5012: 250, the overlay with string 1101343; after 15 s 252
// sends 5113) or recovers (5013: 251 ends the wait; kind 3 asks again for what was missing).
//
// Bad bodies: a cut 5011, 5013, 5014 or 5050 raises PacketReadError (the dispatch drops and reports
// it). An opponent record in 5024/5036 or 5026 that is cut or runs past its slots shows the error
// popup "상대방의 팀정보를 받는중 오류가 생겼습니다!!" (ePC_DEFAULT_NETWORK_ERROR), adopts nothing and
// shows the cancel button again.
//
// The packet A_GSERVER_CHANNEL_INFO (5153) is taken here (the form that returns to the main
// lobby), so the real-time mode's packet switch never handles it a second time.
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "net/VsRTPlayOutlet.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/UGUITweener.h"
#include "ui/lobby/TPU_VsRTPlay.h"

namespace ballpark {

class TPUIGroup_VsRTPlay : public TPUIGroup, public VsRTPlayOutlet {
public:
#define ENUM_TYPE BSERVER_RTPLAY_ERROR
#define ENUM_BASE uint8_t
#define ENUM_DEF "ui/lobby/BSERVER_RTPLAY_ERROR.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"

    static constexpr float kMatchWaitSeconds = 10.0f;
    static constexpr float kLostWaitSeconds = 15.0f;
    static constexpr uint32_t kLostConnectMessage = 1101343;
    static constexpr uint32_t kUnknownKindMessage = 1101352;
    static constexpr const char* kDetailError = "상대방의 팀정보를 받는중 오류가 생겼습니다!!";

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_VS_RTPLAY; }
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;
    void Destroy() override;
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t /*iButton*/, int32_t /*iValue*/) override {}
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    // VsRTPlayOutlet.
    void SetCancelBtn(bool bOn) override { m_VsRTPlay.SetCancelBtn(bOn); }
    void FillWaitMessage(const std::string& text) override { m_VsRTPlay.FillWaitMessage(text); }
    void REQ_BSERVER_CHANGE_AI_MATCH() override;

    void SetUILock(bool bLock) { SetLock(bLock); }
    void FadeIn(float seconds) { Fade(0.0f, 1.0f, seconds); }
    void FadeOut(float seconds) { Fade(1.0f, 0.0f, seconds); }
    bool IsPlay(const std::string& state) const;
    bool IsPlayComplete(const std::string& state) const;
    bool IsPlayingMatchingAni(const std::string& state) const;

    TPU_VsRTPlay& VS_RTPLAY() { return m_VsRTPlay; }
    engine::Animator* MATCHING_ANI() const { return m_Ani_Matching.get(); }

    // Readers of the packets this screen reads itself (VsRTPlayAnswers.h has the bodies).
    void ANS_BSERVER_CHANGE_AI_MATCH();
    void ANS_BSERVER_AITEAM_DETAILINFO();
    void ANS_BSERVER_AIPLAY_START();
    void EVENT_BSERVER_MATCH_LEAVE();
    void EVENT_BSERVER_RTPLAY_MATCH_LOST();
    void EVENT_BSERVER_RTPLAY_MATCH_LOST_RECOVER();
    void EVENT_BSERVER_MATCH_LEAVE_LOST();
    void ANS_BSERVER_RTPLAY_ERROR();

protected:
    void BindUIObjects(Transform* root) override;
    // OnCreate: the fade background, a fade-in over the adjustment table's screen fade time and
    // eUE_UI_INITIALIZE with that time.
    void CreateAction() override;

private:
    void InitializeEnd();
    // Back to waiting after the opponent left.
    void OpponentLeft();
    // The picture step: "PicState" 1 while waiting, else "Pic" played at once.
    void PlayPicture();
    // "Home"/"Away" (normal match) or "HomeChallenge"/"AwayChallenge", by the user's side.
    std::string SideAnimation() const;
    // The opponent record of a computer answer could not be read: the popup, the cancel button.
    void BadOpponentRecord(const char* packet, const std::exception& e);
    void Notice(const char* format, int32_t code);
    void SendMatchUID(PACKET_TYPE eType);

    Ref<UGUITweenRTPosition> m_RTPosition;  // on "ContentsGroup"
    Ref<engine::Animator> m_Ani_Matching;   // on the root
    TPU_VsRTPlay m_VsRTPlay;                // "ContentsGroup/Root"
};

}  // namespace ballpark
