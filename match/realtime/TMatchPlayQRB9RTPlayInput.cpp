// TMatchPlayQRB9RTPlay: the buttons and valued controls of the in-game UI, the skip vote, the
// emoticons, the pings, the formation and lead that the other client mirrors, and the commentary of
// a batted ball.
#include "cards/PlayerCard.h"
#include "engine/io/Binary.h"
#include "engine/time/Time.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/DefenceCommandParam.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/RUNNER_LEAD_DIST.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/TMatchPlayQRB9RTPlay.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using B = BTC_TYPE;
using PMT = PLAYER_MOTION_TYPE;

namespace {

// Both ends count, and only the raw numbers are compared, so the callers rely on BTC_TYPE giving
// consecutive values to the ids between the two they name.
bool Between(int32_t value, B first, B last) {
    return value >= static_cast<int32_t>(first) && value <= static_cast<int32_t>(last);
}

}  // namespace

// The play info decides as soon as it knows this client's team. Without it the realtime manager
// answers, and away is the fallback when neither exists, so callers get a side even before or
// after a play.
TEAM_TYPE TMatchPlayQRB9RTPlay::MyTeamType() const {
    if (m_PlayInfo && m_PlayInfo->MY_TEAM())
        return m_PlayInfo->MY_TEAM() == m_PlayInfo->HOME_TEAM() ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY;
    const RTPlayManager* rt = RT();
    return rt ? rt->GetMyTeamType() : TEAM_TYPE::eTM_AWAY;
}

// ---------------------------------------------------------------- buttons

void TMatchPlayQRB9RTPlay::OnClick(int32_t iButton) {
    // The state is read once, so every branch below judges the click by the state the match had
    // when the button was pressed.
    const S state = State();
    auto is = [&](B id) { return iButton == static_cast<int32_t>(id); };

    // This branch and the skip, ping and emoticon branches return before the check of the play
    // info, so they still work when no play exists.
    if (is(B::eBTC_COMMON_GAMEEND_CONFIRM)) {
        if (SoundOutlet* sound = TINFO::SOUND())
            for (SOUND_TYPE channel : {SOUND_TYPE::eST_EFX, SOUND_TYPE::eST_BGM, SOUND_TYPE::eST_EFX_CALL, SOUND_TYPE::eST_EFX_SPECIAL,
                                       SOUND_TYPE::eST_CHEER_SONG1, SOUND_TYPE::eST_CHEER_SONG2, SOUND_TYPE::eST_COMMENTARY})
                sound->Stop(channel, 0.0f);
        // The answer comes back through OnProcessPacket as A_GSERVER_CHANNEL_INFO.
        if (NetworkClient* net = TINFO::NET_CLIENT()) net->REQ_GSERVER_CHANNEL_INFO();
        return;
    }
    if (is(B::eBTC_SKIP_STATE)) {
        RTPlayManager* rt = RT();
        // One vote per side: the ready mark is set here without waiting for the server, so further
        // clicks send nothing until ClearReady drops the marks at the second directing scene.
        if (!rt || rt->GetReady(MyTeamType())) return;
        rt->SetReady(MyTeamType());
        REQ_BSERVER_RTPLAY_SKIP();
        return;
    }
    if (is(B::eBTC_QRB9_RTPLAY_CSPING)) {
        REQ_BSERVER_RTPLAY_CSPING();
        return;
    }
    if (is(B::eBTC_QRB9_RTPLAY_CCPING)) {
        REQ_BSERVER_RTPLAY_CCPING();
        return;
    }
    if (Between(iButton, B::eBTC_QRB9_RTPLAY_EMOTICON_1, B::eBTC_QRB9_RTPLAY_EMOTICON_8)) {
        // Emoticon values start at 1: the third button of the row has offset 2 and becomes value
        // 3.
        OnClickBTEmoticon(static_cast<E_EMOTICON_TYPE>(iButton - static_cast<int32_t>(B::eBTC_QRB9_RTPLAY_EMOTICON_1) + 1));
        return;
    }
    TBAEPlayInfo* play = m_PlayInfo.get();
    // Past this check the branches use both teams without testing them again. The batter, the
    // pitcher and their cards can still be null and are tested where they are used.
    if (!play || !play->ATTACK_TEAM() || !play->DEFENSE_TEAM()) return;
    TBAETeam* attack = play->ATTACK_TEAM();
    TBAETeam* defense = play->DEFENSE_TEAM();
    TBAEPlayer* batter = attack->CURR_BATTER();
    const bool batterLeft = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();

    if (is(B::eBTC_ACTION_STB_READY)) {
        // Ready counts only in the strategy turn, and a second click finds the completion already
        // pushed, so it is not queued twice.
        if (state == S::eTPS_QRB9_RTPLAY_STRATEGY_TURN && PushedState() != S::eTPS_QRB9_RTPLAY_ATTACK_TURN_COMPLETE)
            PushState(S::eTPS_QRB9_RTPLAY_ATTACK_TURN_COMPLETE);
    } else if (is(B::eBTC_ACTION_NORMAL_SWING) || is(B::eBTC_ACTION_POWER_SWING)) {
        // Both swing buttons end in the same call; which of them was pressed is not passed on.
        SwingByHitStick();
    } else if (Between(iButton, B::eBTC_ACTION_APICKOFF_1B, B::eBTC_ACTION_APITCH_OUT)) {
        // The range holds the pick-offs with the pitch-out as its last id, and only the pitch-out
        // is exempt from PickOffPossible.
        const bool pickOff = iButton != static_cast<int32_t>(B::eBTC_ACTION_APITCH_OUT);
        if (pickOff && !play->PickOffPossible()) return;
        if (state == S::eTPS_QRB9_RTPLAY_DEFENCE_STURN_COMPLETE) return;
        // The order is stored before the push, so it is in place whenever the completion state
        // starts. Once that state runs, the check above keeps a late click from replacing it.
        m_eDefenceOrder = static_cast<B>(iButton);
        PushState(S::eTPS_QRB9_RTPLAY_DEFENCE_STURN_COMPLETE);
    } else if (is(B::eBTC_ACTION_AHIT_BY_PITCH)) {
        // The order has no value on the wire: sent, it would become a normal pitch. It is refused
        // online; a hit-by-pitch the server announces (5078) still runs.
        if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->ShowNotice(kHitByPitchRefused);
    } else if (Between(iButton, B::eBTC_ACTION_DTHROW_1B, B::eBTC_ACTION_DTHROW_RELAY)) {
        // Indexed by the offset from DTHROW_1B, so the entries must keep the order of the button
        // ids: offset 3 throws home, offset 4 to the relay.
        static constexpr DEFENCE_THROW_EVENT kThrows[5] = {
            DEFENCE_THROW_EVENT::eDTE_THROW_1B, DEFENCE_THROW_EVENT::eDTE_THROW_2B, DEFENCE_THROW_EVENT::eDTE_THROW_3B,
            DEFENCE_THROW_EVENT::eDTE_THROW_HOME, DEFENCE_THROW_EVENT::eDTE_THROW_RELAY};
        if (state == S::eTPS_USER_CONTROL_WAIT)
            defense->OnDefenceActionEVent(kThrows[iButton - static_cast<int32_t>(B::eBTC_ACTION_DTHROW_1B)]);
    } else if (Between(iButton, B::eBTC_ACTION_RUN_TO_ALL, B::eBTC_ACTION_BACK_TO_3B)) {
        // Indexed by the offset from RUN_TO_ALL: first the two orders for all runners, then the
        // three advances, then the three returns. Offset 4 is the run home; a new button inside
        // the range needs an entry at the same place.
        static constexpr ATTACK_RUNNER_EVENT kRuns[8] = {
            ATTACK_RUNNER_EVENT::eARE_RUN_TO_ALL,  ATTACK_RUNNER_EVENT::eARE_BACK_TO_ALL, ATTACK_RUNNER_EVENT::eARE_RUN_TO_2B,
            ATTACK_RUNNER_EVENT::eARE_RUN_TO_3B,   ATTACK_RUNNER_EVENT::eARE_RUN_TO_HOME, ATTACK_RUNNER_EVENT::eARE_BACK_TO_1B,
            ATTACK_RUNNER_EVENT::eARE_BACK_TO_2B, ATTACK_RUNNER_EVENT::eARE_BACK_TO_3B};
        // Runners take orders during the hit play as well, whereas the throws above wait for the
        // user control state.
        if (state == S::eTPS_QRB9_RTPLAY_HIT_PLAY || state == S::eTPS_USER_CONTROL_WAIT)
            attack->OnAttackActionEVent(kRuns[iButton - static_cast<int32_t>(B::eBTC_ACTION_RUN_TO_ALL)]);
    } else if (is(B::eBTC_ACTION_BUNT_MODE)) {
        // The swing mode is set first because ApplyBattercontact below is given it back from the
        // play.
        play->BSWING_MODE(BATTER_SWING_MODE::eBST_BUNT_SWING);
        if (batter) batter->CrossFade(PMT::ePMT_B_BUNT_START, 0.1f, 0.0f);
        if (GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER(); objects && batter && batter->PLAYER_CARD())
            objects->ApplyBattercontact(true, *batter->PLAYER_CARD(), play->BSWING_MODE(), true);
        // In the strategy turn choosing the bunt also completes the attacker's turn; in other
        // states it changes only the mode, the pose and the contact.
        if (state == S::eTPS_QRB9_RTPLAY_STRATEGY_TURN) PushState(S::eTPS_QRB9_RTPLAY_ATTACK_TURN_COMPLETE);
    } else if (is(B::eBTC_ACTION_BUNT_CANCEL)) {
        // The bunt's change after the strategy goes to the other client too.
        InputBuntCancel(batter);
        Camera(batterLeft ? E_CAMERA_TYPE::eCT_BATTER_L : E_CAMERA_TYPE::eCT_BATTER_R);
        NOTIFY_BSERVER_RTPLAY_BUNT_CANCLE();
    } else if (is(B::eBTC_ACTION_SUDDEN_BUNT)) {
        // The change is made here first and then announced; the other side's sudden bunt arrives
        // as D_BSERVER_RTPLAY_SUDDEN_BUNT_START.
        InputSuddenBunt(batter);
        NOTIFY_BSERVER_RTPLAY_SUDDEN_BUNT_START();
    } else if (Between(iButton, B::eBTC_ACTION_BALLTYPE_1, B::eBTC_ACTION_BALLTYPE_8)) {
        // The ball type is passed as an index from 0 to 7 and is built in whatever state the match
        // is, while the turn is completed only under the condition below.
        if (TBAEPlayer* pitcher = defense->CURR_PITCHER())
            PARAM()->BuildDefaultBallType(*pitcher, iButton - static_cast<int32_t>(B::eBTC_ACTION_BALLTYPE_1));
        // With a state already pending nothing more is pushed, so picking several ball types in a
        // row completes the turn once.
        if (state == S::eTPS_QRB9_RTPLAY_STRATEGY_TURN && m_Match->PendingStateCount() == 0)
            PushState(S::eTPS_QRB9_RTPLAY_DEFENCE_STURN_COMPLETE);
    }
    // The developer's cheat buttons change only this client's play state: online they do nothing.
}

// ---------------------------------------------------------------- valued controls

void TMatchPlayQRB9RTPlay::OnValueChange(int32_t iControl, int32_t iValue) {
    TBAEPlayInfo* play = m_PlayInfo.get();
    if (!play || !play->ATTACK_TEAM() || !play->DEFENSE_TEAM()) return;
    auto is = [&](B id) { return iControl == static_cast<int32_t>(id); };
    if (Between(iControl, B::eBTC_ACTION_STB_1B, B::eBTC_ACTION_STB_3B) || is(B::eBTC_ACTION_FORMATION)) {
        // The bases and the formation control are left to the AI play's handler; this class sends
        // nothing for them.
        TMatchPlayQRB9AIPlay::OnValueChange(iControl, iValue);
    } else if (is(B::eBTC_ACTION_RUNNER_LAED_TOGGLE)) {
        // The lead belongs to the attacking side; on defence the toggle neither changes the play
        // nor sends a packet.
        if (!MyTeamAttack()) return;
        TMatchPlayQRB9AIPlay::OnValueChange(iControl, iValue);
        // The status is built after the AI play's handler has taken the value, so it reflects the
        // play as the toggle left it.
        PARAM()->ATK_COMMAND_PARAM().BuildCommandStatus(*play);
        REQ_BSERVER_RTPLAY_RUNNER_LEAD(static_cast<uint8_t>(iValue));
    } else if (Between(iControl, B::eBTC_ACTION_FORMATION_0, B::eBTC_ACTION_FORMATION_4)) {
        // Only a control that reports 1 is a choice; any other value ends here without a change or
        // a packet.
        if (iValue != 1) return;
        TMatchPlayQRB9AIPlay::OnValueChange(iControl, iValue);
        // The formation sent is read back from the command parameters rather than from iValue,
        // which is just 1 here, so the handler above has to run first.
        REQ_BSERVER_RTPLAY_CHANGE_FORMATION(static_cast<uint32_t>(PARAM()->DFS_COMMAND_PARAM().FORMATION()));
    } else if (is(B::eBTC_ACTION_CAMERA)) {
        GAME_OPTION_MANAGER::USE_BATTER_CAMERA(iValue != 0);
        GAME_OPTION_MANAGER::SaveGameOptionData();
        ToggleCamera(iValue != 0);
    }
}

// Needs a play with both teams, which OnValueChange has checked before calling.
void TMatchPlayQRB9RTPlay::ToggleCamera(bool bBatterCamera) {
    TBAEPlayInfo* play = m_PlayInfo.get();
    const TBAEPlayer* batter = play->ATTACK_TEAM()->CURR_BATTER();
    const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
    ShowCatcherAndMainUmpire(!bBatterCamera);
    if (!bBatterCamera) {
        // Catcher and main umpire have just been made visible for the pitcher's view, so both are
        // put into their waiting pose before the camera turns to them.
        if (TBAEPlayer* catcher = play->DEFENSE_TEAM()->CURR_CATHER()) catcher->LastSampleAnimation(PMT::ePMT_C_CATCH_WAIT_5);
        if (m_UmpireManager) m_UmpireManager->MainUmpireLastSample(kU_wait);
    }
    // A missing batter or card counts as right-handed, so the batter view then uses the right-hand
    // camera.
    Camera(!bBatterCamera ? E_CAMERA_TYPE::eCT_PITCHER : left ? E_CAMERA_TYPE::eCT_BATTER_L : E_CAMERA_TYPE::eCT_BATTER_R);
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->SetActive(E_SZONE_OBJECT::StrikeZone, true);
}

// ---------------------------------------------------------------- emoticons and requests

void TMatchPlayQRB9RTPlay::OnClickBTEmoticon(E_EMOTICON_TYPE eEmoticon) {
    if (!m_PlayInfo) {
        // After the game the emoticon is the emoticon widget's alone; nothing is sent.
        return;
    }
    // The side is stored once, and that same value picks both the manager's entry and the UI event
    // below.
    m_PlayInfoMyTeamTypeBackup = MyTeamType();
    RTPlayManager* rt = RT();
    // The player's own emoticon shows at once without an answer from the server;
    // NOTIFY_MY_EMOTICON fills only the other side's entry.
    if (rt) rt->SetEmoticonType(m_PlayInfoMyTeamTypeBackup, eEmoticon);
    REQ_BSERVER_RTPLAY_MY_EMOTICON(static_cast<uint8_t>(eEmoticon));
    ToUI(static_cast<int32_t>(m_PlayInfoMyTeamTypeBackup == TEAM_TYPE::eTM_AWAY ? PLAY_EVENT::ePE_UPDATE_AWAY_EMOTICON_TYPE
                                                                               : PLAY_EVENT::ePE_UPDATE_HOME_EMOTICON_TYPE));
}

bool TMatchPlayQRB9RTPlay::REQ_BSERVER_RTPLAY_SKIP() { return Send(PACKET_TYPE::R_BSERVER_RTPLAY_SKIP, MatchIdBody()); }

// The body is the match id, or 0 without a manager, followed by this client's clock. The answer
// carries one float, which OnProcessPacket reads and drops.
bool TMatchPlayQRB9RTPlay::REQ_BSERVER_RTPLAY_CSPING() {
    engine::BinaryWriter body;
    body.WriteUInt32(RT() ? RT()->GetMatchUID() : 0);
    body.WriteSingle(static_cast<float>(Time::realtimeSinceStartup()));
    return Send(PACKET_TYPE::R_BSERVER_RTPLAY_CSPING, body.ToArray());
}

// Same layout as the CSPING body. Send treats both as momentary, so neither is kept for a resumed
// connection.
bool TMatchPlayQRB9RTPlay::REQ_BSERVER_RTPLAY_CCPING() {
    engine::BinaryWriter body;
    body.WriteUInt32(RT() ? RT()->GetMatchUID() : 0);
    body.WriteSingle(static_cast<float>(Time::realtimeSinceStartup()));
    return Send(PACKET_TYPE::R_BSERVER_RTPLAY_CCPING, body.ToArray());
}

bool TMatchPlayQRB9RTPlay::REQ_BSERVER_RTPLAY_MY_EMOTICON(uint8_t emoticon) {
    return Send(PACKET_TYPE::R_BSERVER_RTPLAY_MY_EMOTICON, {emoticon});
}

// The formation travels as four bytes, the width NOTIFY_CHANGE_FORMATION reads on the receiving
// side.
bool TMatchPlayQRB9RTPlay::REQ_BSERVER_RTPLAY_CHANGE_FORMATION(uint32_t formation) {
    engine::BinaryWriter body;
    body.WriteUInt32(formation);
    return Send(PACKET_TYPE::R_BSERVER_RTPLAY_CHANGE_FORMATION, body.ToArray());
}

// The lead is a single byte without a match id; NOTIFY_RUNNER_LEAD applies the values 0 to 3.
bool TMatchPlayQRB9RTPlay::REQ_BSERVER_RTPLAY_RUNNER_LEAD(uint8_t value) {
    return Send(PACKET_TYPE::R_BSERVER_RTPLAY_RUNNER_LEAD, {value});
}

// ---------------------------------------------------------------- commentary

int32_t TMatchPlayQRB9RTPlay::RTCommentaryDirectionClass(float fLRDegree) {
    // Four bounds make five classes from the lowest angle to the highest, the middle three 18
    // degrees wide. A bound belongs to the class above it: -27 gives 2, 0 gives 3, and 27 passes
    // every test and gives 5.
    static constexpr float kBounds[4] = {-27.0f, -9.0f, 9.0f, 27.0f};
    for (int32_t i = 0; i < 4; ++i)
        if (fLRDegree < kBounds[i]) return i + 1;
    return 5;
}

void TMatchPlayQRB9RTPlay::UpdateCommentary() {
    const BBHitBallObject* hit = BALLS() ? BALLS()->HIT_BALL() : nullptr;
    // Without a batted ball there is no angle to classify, so no commentary is started.
    if (!hit) return;
    HitFactsCommentary(RTCommentaryDirectionClass(hit->BLRDegree()), true);
}

}  // namespace ballpark
