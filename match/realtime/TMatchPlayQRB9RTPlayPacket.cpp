// TMatchPlayQRB9RTPlay: the packet switch of the match, its notices and answers, and the game end.
//
// Every body is read with the network client's reader in its field order; a cut body throws the
// reader's error, which the dispatch takes as a malformed packet: dropped with its error line, the
// match goes on. A body is read whole before it changes anything.
#include <stdexcept>
#include <string>

#include "data/FriendManager.h"
#include "data/ItemManager.h"
#include "engine/io/Binary.h"
#include "engine/text/Format.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/MatchUIOutlet.h"
#include "match/framework/ScoreBoardOutlet.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TMatchReplayer.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/physics/DefenceCommandParam.h"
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
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/TAccountManager.h"
#include "tables/SISystemStringTBL.h"
#include "tables/TimeScaleOutlet.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using P = PACKET_TYPE;

namespace {

// All handlers read from this one reader, so each read moves on through the current packet and the
// order of the reads is the layout of the body. The reader has to exist; it is not tested here.
PacketReader& Reader() { return *NetworkClient::READER(); }

// Also ends the standstill that NOTIFY_GAME_GIVEUP sets, which is why the game-end handlers call
// it.
void NormalTimeScale() {
    if (TimeScaleOutlet* scale = TINFO::TIME_SCALE_OUTLET()) scale->ApplyTimeScale(E_TIME_SCALE::eTS_NORMAL);
}

// A missing table and a failed lookup both end in the number as text, so a popup has something to
// show in either case.
std::string SystemString(uint32_t id) {
    try {
        if (SISystemStringTBL* strings = TINFO::si_string()) return strings->GetString(id);
    } catch (const std::exception&) {
        // Without the system strings the id stands in for the text.
    }
    return std::to_string(id);
}

void ShowPopup(const std::string& text, POPUP_CASE eCase) {
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->ShowPopup(text, eCase);
}

// The seven bytes of the attack command status out of the packet (the reader's error when cut).
std::vector<uint8_t> CommandStatusBytes(PacketReader& r) {
    // Collected in full before the caller touches the command parameters, so a cut packet throws
    // while the attack status is still unchanged.
    std::vector<uint8_t> bytes;
    for (int i = 0; i < AttackCommandParam::kCommandStatusSize; ++i) bytes.push_back(r.ReadByte());
    return bytes;
}

}  // namespace

// ---------------------------------------------------------------- sending

RTPlayManager* TMatchPlayQRB9RTPlay::RT() { return TINFO::RTPLAY(); }

// The body of the packets that carry nothing but the match id, the skip and the load-ready; the id
// is 0 while no manager exists.
std::vector<uint8_t> TMatchPlayQRB9RTPlay::MatchIdBody() {
    engine::BinaryWriter body;
    body.WriteUInt32(RT() ? RT()->GetMatchUID() : 0);
    return body.ToArray();
}

// True means the packet was written or is being kept for the resumed connection; false means it
// was neither. The optional callback runs here only after the packet has been closed successfully.
bool TMatchPlayQRB9RTPlay::Send(PACKET_TYPE eType, const std::vector<uint8_t>& body, std::function<void()> sent) {
    NetworkClient* net = TINFO::NET_CLIENT();
    if (!net) return false;
    // These four are worth something only at the moment they are made: a ping holds the time of
    // its writing, and one sent after a pause would measure the pause. Without a connection they
    // are given up instead of kept.
    const bool bMomentary = eType == P::R_BSERVER_RTPLAY_CSPING || eType == P::R_BSERVER_RTPLAY_CCPING ||
                            eType == P::A_BSERVER_RTPLAY_CCPING_REP || eType == P::R_BSERVER_RTPLAY_MY_EMOTICON;
    // The callback is handed over with the kept packet and not called here, since nothing has gone
    // out yet.
    if (!bMomentary && net->KeepUntilResumed(eType, body, sent)) return true;
    if (!net->CheckConnect()) return false;
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(eType, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(body);
    // A packet that could not be closed returns before the callback, so a watch started by it does
    // not wait for an answer to something unsent.
    if (!w->PacketEnd()) return false;
    if (sent) sent();
    return true;
}

// Static, because the callback in NOTIFY_REMATCH_START captures nothing and still calls it.
// Without a check manager it does nothing.
void TMatchPlayQRB9RTPlay::WatchSend(PACKET_TYPE eType) {
    if (MatchCheckManager* watch = TINFO::match_check()) watch->Send(eType);
}

void TMatchPlayQRB9RTPlay::WatchRecv(const char* label) {
    if (MatchCheckManager* watch = TINFO::match_check()) watch->Recv(label);
}

// ---------------------------------------------------------------- the switch

bool TMatchPlayQRB9RTPlay::OnProcessPacket(PACKET_TYPE ePacketType) {
    NetworkClient* net = TINFO::NET_CLIENT();
    PacketReader& r = Reader();
    // True means the type belongs to the match, even when a missing object kept its case from
    // acting; false hands an unlisted type back to the caller.
    switch (ePacketType) {
        case P::E_BSERVER_MATCH_LOST:
            if (net) net->EVENT_BSERVER_RTPLAY_MATCH_LOST();
            return true;
        case P::E_BSERVER_MATCH_LOST_RECOVER:
            if (net) net->EVENT_BSERVER_RTPLAY_MATCH_LOST_RECOVER();
            return true;
        case P::A_BSERVER_MATCH_ERROR:
            if (net) net->ANS_BSERVER_MATCH_ERROR();
            return true;
        case P::A_BSERVER_RTPLAY_ERROR: ANS_RTPLAY_ERROR(); return true;
        case P::A_BSERVER_RTPLAY_LOAD_READY: WatchRecv("A_BSERVER_RTPLAY_LOAD_READY"); return true;
        // The byte is consumed and not used: this client marked its own vote when the button was
        // clicked, and both sides' marks come with the delivery below.
        case P::A_BSERVER_RTPLAY_SKIP: r.ReadByte(); return true;
        case P::D_BSERVER_RTPLAY_SKIP: NOTIFY_SKIP(); return true;
        case P::N_BSERVER_RTPLAY_DIRECTOR_UID1:
        case P::N_BSERVER_RTPLAY_DIRECTOR_UID2:
        case P::N_BSERVER_RTPLAY_DIRECTOR_UID_EVEMT: NOTIFY_DIRECTOR_UID(ePacketType); return true;
        case P::A_BSERVER_RTPLAY_DIRECTOR_UID_LOST: NOTIFY_DIRECTOR_UID_LOST(); return true;
        case P::N_BSERVER_RTPLAY_INGAME_START1:
            WatchRecv("N_BSERVER_RTPLAY_INGAME_START1");
            // The two start notices differ only in the inning and the flag they pass; without a
            // play there is nothing to start, yet the watch has been told of the arrival.
            if (m_PlayInfo) StartHalfInning(kFirstNinthInning, true);
            return true;
        case P::N_BSERVER_RTPLAY_INGAME_START2:
            WatchRecv("N_BSERVER_RTPLAY_INGAME_START2");
            if (m_PlayInfo) StartHalfInning(kSecondNinthInning, false);
            return true;
        case P::A_BSERVER_RTPLAY_TURN_READY:
        case P::A_BSERVER_RTPLAY_ATTACK_TURN_COMPLETE:
        case P::A_BSERVER_RTPLAY_DEFENCE_STURN_COMPLETE:
        // These answers only acknowledge, so nothing is read or changed. They are listed because
        // the default would report them as not handled.
        case P::A_BSERVER_RTPLAY_THROWPOS_TURN_COMPLETE: return true;
        case P::N_BSERVER_RTPLAY_STRATEGY_TURN:
            WatchRecv("N_BSERVER_RTPLAY_STRATEGY_TURN");
            PushState(S::eTPS_QRB9_RTPLAY_STRATEGY_TURN);
            return true;
        case P::D_BSERVER_RTPLAY_ATTACK_TURN_COMPLETE: NOTIFY_ATTACK_TURN_COMPLETE(); return true;
        case P::N_BSERVER_RTPLAY_THROWPOS_TURN:
            WatchRecv("N_BSERVER_RTPLAY_THROWPOS_TURN");
            // The defence chooses the throw position while the attacking client goes into the
            // waiting state.
            PushState(MyTeamAttack() ? S::eTPS_QRB9_RTPLAY_THROWPOS_WAIT : S::eTPS_QRB9_RTPLAY_THROWPOS_TURN);
            return true;
        case P::N_BSERVER_RTPLAY_PICKOFF_TURN_START: NOTIFY_PICKOFF_TURN_START(); return true;
        case P::N_BSERVER_RTPLAY_HITBYPITCH_TURN_START: PushState(S::eTPS_QRB9_RTPLAY_DBALL_THROW_START); return true;
        case P::N_BSERVER_RTPLAY_PITCHOUT_TURN_START:
            WatchRecv("N_BSERVER_RTPLAY_PITCHOUT_TURN_START");
            PushState(S::eTPS_QRB9_RTPLAY_POUT_THROW_START);
            return true;
        case P::N_BSERVER_RTPLAY_THROWBALL_TURN_START: NOTIFY_THROWBALL_TURN_START(); return true;
        case P::D_BSERVER_RTPLAY_BUNT_CANCEL: DELIVERY_BSERVER_RTPLAY_BUNT_CANCEL(); return true;
        case P::D_BSERVER_RTPLAY_SUDDEN_BUNT_START: DELIVERY_BSERVER_RTPLAY_SUDDEN_BUNT_START(); return true;
        case P::D_BSERVER_RTPLAY_CHECK_SWING: DELIVERY_BSERVER_RTPLAY_CHECK_SWING(); return true;
        case P::D_BSERVER_RTPLAY_AHIT:
        case P::D_BSERVER_RTPLAY_AHUTSWING:
        case P::D_BSERVER_RTPLAY_ATHROW_END:
        // The four pitch deliveries share one handler, which gets the type to tell them apart.
        case P::D_BSERVER_RTPLAY_SIM_HIT: OnPitchDelivery(ePacketType); return true;
        case P::A_BSERVER_RTPLAY_TURN_RESULT: return true;
        case P::D_BSERVER_RTPLAY_TURN_RESULT: NOTIFY_TURN_RESULT(); return true;
        case P::N_BSERVER_RTPLAY_GAME_END:
        case P::N_BSERVER_RTPLAY_EVENT_GAME_END:
        case P::N_BSERVER_RTPLAY_FRIEND_GAME_END: NOTIFY_GAME_END(ePacketType); return true;
        case P::A_BSERVER_RTPLAY_LOST_GAMEEND:
        case P::A_BSERVER_RTPLAY_EVENT_LOST_GAMEEND:
        case P::A_BSERVER_RTPLAY_FRIEND_LOST_GAMEEND: ANS_LOST_GAMEEND(ePacketType); return true;
        case P::D_BSERVER_RTPLAY_CHANGE_FORMATION: NOTIFY_CHANGE_FORMATION(); return true;
        case P::D_BSERVER_RTPLAY_RUNNER_LEAD: NOTIFY_RUNNER_LEAD(); return true;
        case P::D_BSERVER_RTPLAY_MY_EMOTICON: NOTIFY_MY_EMOTICON(); return true;
        case P::D_BSERVER_RTPLAY_ACTION:
            // The action body is read by the realtime manager itself, straight from the shared
            // reader.
            if (RTPlayManager* rt = RT()) rt->RECV_RTPLAY_ACTION(r);
            return true;
        case P::A_BSERVER_RTPLAY_GAME_GIVEUP: ANS_GAME_GIVEUP(false); return true;
        case P::A_BSERVER_RTPLAY_FRIEND_GAME_GIVEUP: ANS_GAME_GIVEUP(true); return true;
        case P::D_BSERVER_RTPLAY_GAME_GIVEUP: NOTIFY_GAME_GIVEUP(); return true;
        case P::A_BSERVER_RTPLAY_REMATCH_REQUEST: ANS_REMATCH_REQUEST(); return true;
        case P::D_BSERVER_RTPLAY_REMATCH_REQUEST: ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_REMATCH_OUSER_READY)); return true;
        case P::N_BSERVER_RTPLAY_REMATCH_OTHERUSER_EXIT: ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_REMATCH_OUSER_EXIT)); return true;
        case P::N_BSERVER_RTPLAY_REMATCH_START: NOTIFY_REMATCH_START(); return true;
        case P::A_BSERVER_RTPLAY_CSPING:
        // The float is taken off the body and dropped; no delay is computed from it here.
        case P::A_BSERVER_RTPLAY_CCPING: r.ReadFloat(); return true;
        case P::Q_BSERVER_RTPLAY_CCPING_REP: Q_CCPING_REP(); return true;
        case P::A_GSERVER_CHANNEL_INFO:
            if (net) net->ANS_GSERVER_CHANNEL_INFO(true);
            return true;
        default: return false;
    }
}

// ---------------------------------------------------------------- the road

void TMatchPlayQRB9RTPlay::ANS_RTPLAY_ERROR() {
    PacketReader& r = Reader();
    // The body names the packet that failed in two bytes, followed by the error code in one.
    const uint16_t packet = r.ReadUInt16();
    const uint8_t error = r.ReadByte();
    WatchRecv("A_BSERVER_RTPLAY_ERROR");
    // The answer also comes for success. The watch has been told by then, so the only thing left
    // out is the popup.
    if (error == static_cast<uint8_t>(E_RTPLAY_ERROR::eRE_SUCCESS)) return;
    // This text and case stand for every error without a branch of its own in the switch below.
    uint32_t text = 1101367;
    POPUP_CASE eCase = POPUP_CASE::ePC_RTPLAY_PACKET_BLOCKED;
    switch (static_cast<E_RTPLAY_ERROR>(error)) {
        case E_RTPLAY_ERROR::eRE_USER_DATA_NOT_FOUND:
            text = 1101364;
            eCase = POPUP_CASE::ePC_RTPLAY_USERDATA_NOT_FOUND;
            break;
        case E_RTPLAY_ERROR::eRE_INVALID_MATCHUID:
        case E_RTPLAY_ERROR::eRE_MATCH_NOT_EXIST:
            text = 1101366;
            eCase = POPUP_CASE::ePC_RTPLAY_MATCH_NOT_EXIST;
            break;
        case E_RTPLAY_ERROR::E_USER_NOT_EXIST:
            text = 1101365;
            eCase = POPUP_CASE::ePC_RTPLAY_ERROR;
            break;
        default: break;
    }
    const auto packetName = static_cast<P>(packet);
    // A number outside the enum has no name, so the popup shows it in digits; the error code below
    // is treated alike.
    const std::string packetText = Enum<P>::IsDefined(packetName) ? Enum<P>::ToString(packetName) : std::to_string(packet);
    const auto errorName = static_cast<E_RTPLAY_ERROR>(error);
    const std::string errorText =
        Enum<E_RTPLAY_ERROR>::IsDefined(errorName) ? Enum<E_RTPLAY_ERROR>::ToString(errorName) : std::to_string(error);
    std::string line;
    // The line reads as the text, then "No.", the packet and the error joined by a dash. If
    // formatting fails, the text is shown alone.
    if (!TryFormat(line, "{0} No.{1}-{2}", SystemString(text), packetText, errorText)) line = SystemString(text);
    ShowPopup(line, eCase);
}

void TMatchPlayQRB9RTPlay::NOTIFY_DIRECTOR_UID(PACKET_TYPE ePacketType) {
    PacketReader& r = Reader();
    const uint32_t sceneID = r.ReadUInt32();
    const bool event = ePacketType == P::N_BSERVER_RTPLAY_DIRECTOR_UID_EVEMT;
    // The event notice is read without a batting order. The 0 is only a placeholder: BAT_ORDER is
    // skipped for events, so the order already kept stays.
    const uint8_t order = event ? 0 : r.ReadByte();
    RTPlayManager* rt = RT();
    const bool second = ePacketType == P::N_BSERVER_RTPLAY_DIRECTOR_UID2;
    // Both skip votes start anew with the second scene; a mark left from before would make OnClick
    // ignore the skip button.
    if (second && rt) rt->ClearReady();
    if (second) {
        if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->SkipEnable(true);
    }
    if (!event) WatchRecv(Enum<P>::ToString(ePacketType).c_str());
    if (rt) {
        rt->DIRECTOR_UID(static_cast<int32_t>(sceneID));
        if (!event) rt->BAT_ORDER(order);
        rt->BATTLE_STATUS(event    ? E_BATTLE_STATUS::eBS_DIRECTING_EVENT
                          : second ? E_BATTLE_STATUS::eBS_DIRECTING2
                                   : E_BATTLE_STATUS::eBS_DIRECTING1);
    }
    // The director gets the scene id before PrepareDirectorScene below, which would otherwise
    // prepare without the new id.
    if (m_MatchDirector) m_MatchDirector->SendParameter(IPARAM_TYPE::eIPT_DIRECTOR_LOADTBL_UID, static_cast<int32_t>(sceneID));
    // Only the second scene leads into the transition out; the first scene and the event both go
    // to the start preparation.
    if (second) {
        if (m_PlayInfo && m_MatchDirector) PrepareDirectorScene(false);
        PushState(S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_OUT);
        return;
    }
    PushState(S::eTPS_QRB9_RTPLAY_START_PREPARE);
}

void TMatchPlayQRB9RTPlay::NOTIFY_DIRECTOR_UID_LOST() {
    // Read before the checks, so the body is consumed even when there is no director or play to
    // use it.
    const uint32_t sceneID = Reader().ReadUInt32();
    if (!m_MatchDirector || !m_PlayInfo) return;
    TBAEPlayInfo& play = *m_PlayInfo;
    // Rebuilds the scene in one go instead of pushing a state: the director gets the id and is
    // initialized with the play, then its camera and start table are applied, all before the
    // players are moved.
    m_MatchDirector->SendParameter(IPARAM_TYPE::eIPT_DIRECTOR_LOADTBL_UID, static_cast<int32_t>(sceneID));
    m_MatchDirector->Initialize(&play);
    m_MatchDirector->PrepareBuild();
    m_MatchDirector->APPLY_CAMERA(true);
    m_MatchDirector->ApplyStartTBL();
    // The next batter is called up before the positions are reset, so the resets apply to the new
    // line-up, and Build comes last with everyone in place.
    play.NextBatter();
    TBAETeam* attack = play.ATTACK_TEAM();
    play.DEFENSE_TEAM()->ResetDefensePosition(attack);
    attack->RunnerPrepare();
    attack->BatterResetPosition();
    m_MatchDirector->Build();
}

void TMatchPlayQRB9RTPlay::NOTIFY_SKIP() {
    PacketReader& r = Reader();
    const uint8_t away = r.ReadByte();
    const uint8_t home = r.ReadByte();
    if (RTPlayManager* rt = RT()) {
        // Only a 1 sets a mark and a 0 leaves it as it is, so a vote already shown is not
        // withdrawn by this packet; ClearReady alone removes the marks in these handlers.
        if (away == 1) rt->SetReady(TEAM_TYPE::eTM_AWAY);
        if (home == 1) rt->SetReady(TEAM_TYPE::eTM_HOME);
    }
}

// ---------------------------------------------------------------- turns

void TMatchPlayQRB9RTPlay::NOTIFY_ATTACK_TURN_COMPLETE() {
    const std::vector<uint8_t> bytes = CommandStatusBytes(Reader());
    // The seven bytes are off the reader by now; without a play they are dropped.
    if (!m_PlayInfo) return;
    TBAEPlayInfo& play = *m_PlayInfo;
    AttackCommandParam& command = PARAM()->ATK_COMMAND_PARAM();
    engine::BinaryReader status(bytes);
    if (!command.ReadCommandStatus(status))
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "D_BSERVER_RTPLAY_ATTACK_TURN_COMPLETE: the ready type is not a swing mode");
    command.ApplyCommandStatus(play);
    // The bunt was chosen on the other client, so its starting motion has to be played here too,
    // with the same cross-fade as the button in OnClick.
    if (play.BSWING_MODE() == BATTER_SWING_MODE::eBST_BUNT_SWING)
        if (TBAEPlayer* batter = play.ATTACK_TEAM()->CURR_BATTER())
            batter->CrossFade(PLAYER_MOTION_TYPE::ePMT_B_BUNT_START, 0.1f, 0.0f);
}

void TMatchPlayQRB9RTPlay::NOTIFY_PICKOFF_TURN_START() {
    const uint8_t base = Reader().ReadByte();
    WatchRecv("N_BSERVER_RTPLAY_PICKOFF_TURN_START");
    // Bases count from 1. A 0 is logged and ignored, since the subtraction below would lead to the
    // state before the first pick-off; values above 3 are ignored as well.
    if (base == 0) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "NOTIFTY_BSERVER_RTPLAY_PICKOFF_TURN_START pickOffBase == 0");
        return;
    }
    if (base > 3) return;
    const S first = MyTeamAttack() ? S::eTPS_QRB9_RTPLAY_PICKOFF_1B : S::eTPS_QRB9_RTPLAY_PICKOFF_1B_D_WAIT;
    // Works only while the three pick-off states of each group follow one another in the enum.
    // Base 1 gives the first state itself, and base 3 gives first + 2, the one for third base.
    PushState(static_cast<S>(static_cast<int32_t>(first) + base - 1));
}

void TMatchPlayQRB9RTPlay::NOTIFY_THROWBALL_TURN_START() {
    PacketReader& r = Reader();
    // The layout is two floats for the position, two signed ints for the ball type and its id, the
    // formation in four bytes and the release in one, 21 bytes in all.
    const float x = r.ReadFloat();
    const float y = r.ReadFloat();
    const int32_t ballType = r.ReadInt32();
    const int32_t ballTypeID = r.ReadInt32();
    const uint32_t formation = r.ReadUInt32();
    const uint8_t release = r.ReadByte();
    WatchRecv("N_BSERVER_RTPLAY_THROWBALL_TURN_START");
    if (!m_PlayInfo) return;
    // Thrown before the pitch parameters are touched, so a release above the highest grade drops
    // the whole packet and leaves the previous pitch values in place.
    if (release > static_cast<uint8_t>(PITCHER_RELEASE::ePR_PERFECT))
        throw PacketReadError("N_BSERVER_RTPLAY_THROWBALL_TURN_START: release " + std::to_string(release) + " is no grade");
    TBAEPlayInfo& play = *m_PlayInfo;
    TBParameter* param = PARAM();
    // The pitch values must all be set before CalcThrowRTPlayRecv, which works on this parameter
    // object.
    param->PITCH_POS(Vector2(x, y));
    param->BALL_TYPE(ballType);
    param->BALL_TYPE_ID(ballTypeID);
    param->PITCH_RELEASE(static_cast<PITCHER_RELEASE>(release));
    TBAETeam* attack = play.ATTACK_TEAM();
    TBAETeam* defense = play.DEFENSE_TEAM();
    if (TBAEPlayer* pitcher = defense->CURR_PITCHER()) pitcher->CalcPitcherThrowPos(false);
    // With at least one runner on base, the batter not counted, the throw is calculated for the
    // second throwing motion, otherwise for the first.
    param->CalcThrowRTPlayRecv(play, attack->CalcRunnerCountExceptBatter() > 0 ? PLAYER_MOTION_TYPE::ePMT_P_THROW_2
                                                                               : PLAYER_MOTION_TYPE::ePMT_P_THROW_1);
    // A formation the peer could not have chosen is not taken.
    if (formation >= kFirstFormation && formation <= kLastFormation &&
        formation != static_cast<uint32_t>(param->DFS_COMMAND_PARAM().FORMATION())) {
        param->DFS_COMMAND_PARAM().FORMATION(static_cast<E_DFORMATION>(formation));
        defense->ChangeFormation(formation, attack, true);
    }
    // FIN_POS is read only after the throw has been calculated, so the marker stands where this
    // pitch ends.
    if (PitchTrack* track = TINFO::PITCH_TRACK()) track->SetObjectPosition(E_SZONE_OBJECT::PitcherBallPos, param->FIN_POS());
    PushState(S::eTPS_QRB9_RTPLAY_THROW_START);
}

void TMatchPlayQRB9RTPlay::NOTIFY_TURN_RESULT() {
    // Both lists and both received snapshots are read whole before anything is kept.
    std::vector<uint8_t> body = Reader().ReadBytes(static_cast<int32_t>(Reader().Remaining()));
    engine::BinaryReader br(body);
    RTPlayManager* rt = RT();
    // The last turn's data goes before the parse, so a body that turns out malformed does not
    // leave old results behind to be taken for this turn's.
    if (rt) {
        rt->ClearRecordList();
        rt->RTPLAY_RECV_TURN_START().ClearResult();
        rt->RTPLAY_RECV_TURN_RESULT().ClearResult();
    }
    RTPlayTurnResult start;
    RTPlayTurnResult result;
    std::vector<RTPlayTurnRecord> records;
    std::vector<RTPlayTurnAchievement> achievements;
    // Everything is parsed into locals first; the manager receives the new turn only after the
    // last achievement has been read.
    try {
        start = RTPlayTurnResult::ReadStart(br);
        result = RTPlayTurnResult::ReadResult(br);
        const uint8_t recordCount = br.ReadByte();
        // A record takes 11 bytes: two ids of four and three single bytes, so a count of 2 reads
        // 22. The count is one byte, which limits the list to 255 records.
        for (uint8_t i = 0; i < recordCount; ++i) {
            RTPlayTurnRecord line;
            line.m_TeamIndex = br.ReadUInt32();
            line.m_CardUID = br.ReadUInt32();
            line.m_CardType = br.ReadByte();
            line.m_Type = br.ReadByte();
            line.m_AddCount = br.ReadByte();
            records.push_back(line);
        }
        const uint8_t achievementCount = br.ReadByte();
        // An achievement has no card, so it takes 6 bytes: the team index in four, then type and
        // count.
        for (uint8_t i = 0; i < achievementCount; ++i) {
            RTPlayTurnAchievement line;
            line.m_TeamIndex = br.ReadUInt32();
            line.m_Type = br.ReadByte();
            line.m_AddCount = br.ReadByte();
            achievements.push_back(line);
        }
    } catch (const std::exception& e) {
        // Errors of the binary reader are turned into the packet reader's error, the one the
        // dispatch knows as a malformed packet; the prefix tells which packet it was.
        throw PacketReadError(std::string("D_BSERVER_RTPLAY_TURN_RESULT: ") + e.what());
    }
    if (!rt) return;
    rt->RTPLAY_RECV_TURN_START() = start;
    rt->RTPLAY_RECV_TURN_RESULT() = result;
    rt->SetRecvTurnLists(std::move(records), std::move(achievements));
    // Set after the assignment above, which replaces the whole result and its flag with it.
    rt->RTPLAY_RECV_TURN_RESULT().m_bRecv = true;
    // The records count on arrival; the result is taken over in the turn-result wait (on its entry
    // when it came first).
    if (!m_PlayInfo) return;
    ApplyTurnRecord();
    if (State() == S::eTPS_QRB9_RTPLAY_TURN_RESULT_WAIT) ProcessRecvTurnResult();
}

// ---------------------------------------------------------------- mirrors

void TMatchPlayQRB9RTPlay::NOTIFY_CHANGE_FORMATION() {
    const uint32_t formation = Reader().ReadUInt32();
    // The range is tested before the cast, so only a defined formation reaches the parameters and
    // the team.
    if (formation < kFirstFormation || formation > kLastFormation) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              "D_BSERVER_RTPLAY_CHANGE_FORMATION: formation " + std::to_string(formation) + " ignored");
        return;
    }
    if (!m_PlayInfo) return;
    // Parameters and team change together. NOTIFY_THROWBALL_TURN_START compares its formation with
    // this parameter, and with an old value there it would move the fielders again.
    PARAM()->DFS_COMMAND_PARAM().FORMATION(static_cast<E_DFORMATION>(formation));
    m_PlayInfo->DEFENSE_TEAM()->ChangeFormation(formation, m_PlayInfo->ATTACK_TEAM(), true);
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_FORMATION_CHANGE));
}

void TMatchPlayQRB9RTPlay::NOTIFY_RUNNER_LEAD() {
    const uint8_t value = Reader().ReadByte();
    // The limit keeps the cast within the four leads 0 to 3. Without a play the manager below
    // still records the value received.
    if (m_PlayInfo && value <= 3)
        m_PlayInfo->ATTACK_TEAM()->ATTACK_RUNNER()->SetRunnerAllLeadDist(static_cast<RUNNER_LEAD_DIST>(value));
    if (RTPlayManager* rt = RT()) rt->SetRunnerLeadReceived(value);
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_UPDATE_UI_RUNNER_LEAD));
}

void TMatchPlayQRB9RTPlay::NOTIFY_MY_EMOTICON() {
    const uint8_t emoticon = Reader().ReadByte();
    // The player can turn emoticons off; the byte has been read by then and is simply dropped.
    if (!GAME_OPTION_MANAGER::USE_EMOTICON()) return;
    if (emoticon < static_cast<uint8_t>(E_EMOTICON_TYPE::eET_1) || emoticon > static_cast<uint8_t>(E_EMOTICON_TYPE::eET_8)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "D_BSERVER_RTPLAY_MY_EMOTICON: emoticon " + std::to_string(emoticon) + " ignored");
        return;
    }
    RTPlayManager* rt = RT();
    if (!rt) return;
    // The packet carries no side: what arrives here was sent by the opponent, so it goes into the
    // opponent's entry and raises that side's UI event.
    const TEAM_TYPE other = rt->GetVsTeamType();
    rt->SetEmoticonType(other, static_cast<E_EMOTICON_TYPE>(emoticon));
    ToUI(static_cast<int32_t>(other == TEAM_TYPE::eTM_AWAY ? PLAY_EVENT::ePE_UPDATE_AWAY_EMOTICON_TYPE
                                                           : PLAY_EVENT::ePE_UPDATE_HOME_EMOTICON_TYPE));
}

void TMatchPlayQRB9RTPlay::Q_CCPING_REP() {
    // The time is echoed unchanged, because only the asking client can compare it with its own
    // clock. This client's time must not enter the answer.
    const float t = Reader().ReadFloat();
    NetworkClient* net = TINFO::NET_CLIENT();
    if (!net || !net->IsConnected()) return;
    engine::BinaryWriter body;
    body.WriteUInt32(RT() ? RT()->GetMatchUID() : 0);
    body.WriteSingle(t);
    Send(P::A_BSERVER_RTPLAY_CCPING_REP, body.ToArray());
}

// ---------------------------------------------------------------- game end

void TMatchPlayQRB9RTPlay::ReportGameEnd() {
    NetworkClient* net = TINFO::NET_CLIENT();
    // Without the connection the report waits in 151 and goes out once the connection is back.
    if (!net || !net->IsConnected()) return;
    // The flag falls only when the request went out; after a failed send the report stays pending
    // and can be tried again.
    if (net->_REQ_BSERVER_RTPLAY_GAMEEND()) m_bGameEndPending = false;
}

void TMatchPlayQRB9RTPlay::EndGame() {
    if (m_PlayInfo) m_PlayInfo->EndGame();
}

void TMatchPlayQRB9RTPlay::SetGameEnd(PLAY_END_TYPE eEnd, uint8_t result) {
    // Cleared even when there is no match info to fill: the server's verdict is in, so no report
    // is owed any more.
    m_bGameEndPending = false;
    MATCH_INFO* info = m_Match ? m_Match->MINFO() : nullptr;
    if (!info) return;
    info->GAME_END_TYPE(eEnd);
    info->GAME_END_RESULT(result);
}

void TMatchPlayQRB9RTPlay::ApplyAccountPoints(uint32_t points, uint32_t balls) {
    TAccountManager* account = TINFO::ACCOUNT();
    if (!account) return;
    // The totals replace the account's values and are not added to them.
    account->ACCOUNT_INFO().m_Point = points;
    account->ACCOUNT_INFO().m_Ball = balls;
}

// Reads what follows the result byte: points and balls in four bytes each and the reward byte,
// and, if that is not 0, state, level and item id. That makes 9 bytes without a reward and 15 with
// one.
void TMatchPlayQRB9RTPlay::ApplyOfficialPoints(PLAY_END_TYPE eEnd, uint8_t result, PacketReader& r) {
    const uint32_t points = r.ReadUInt32();
    const uint32_t balls = r.ReadUInt32();
    const uint8_t reward = r.ReadByte();
    uint8_t state = 0, level = 0;
    uint32_t itemID = 0;
    if (reward != 0) {
        state = r.ReadByte();
        level = r.ReadByte();
        itemID = r.ReadUInt32();
    }
    // Applied only now that the optional reward fields are read as well, and before
    // ApplyOfficialEnd, so the league and grade work there finds the new points.
    ApplyAccountPoints(points, balls);
    ApplyOfficialEnd(eEnd, result);
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    // Without an item manager the points and the end are still kept; only the packages are left
    // out.
    if (!items) return;
    // A reward byte past the seven slots names none; the item manager ignores it.
    if (reward != 0) items->InsertRewardPackage(reward - 1, static_cast<PACKAGE_SLOT_STATE>(state), itemID, level);
    // Result 0 is the one that earns the win ball slot, independent of the reward package above.
    if (result == 0) items->AddWinBallPackageSlot();
}

// For the ends that count for the league. Event and friend games of NOTIFY_GAME_END and
// ANS_LOST_GAMEEND call SetGameEnd directly and leave league level and grade alone.
void TMatchPlayQRB9RTPlay::ApplyOfficialEnd(PLAY_END_TYPE eEnd, uint8_t result) {
    if (TAccountManager* account = TINFO::ACCOUNT()) {
        account->CheckLeagueLevelVar();
        account->BuildMatchGrade();
    }
    SetGameEnd(eEnd, result);
}

void TMatchPlayQRB9RTPlay::NOTIFY_GAME_END(PACKET_TYPE ePacketType) {
    EndGame();
    PacketReader& r = Reader();
    const uint8_t objection = r.ReadByte();
    // Read only to move past it; the fields after it would be misread otherwise.
    r.ReadUInt32();
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    if (ePacketType == P::N_BSERVER_RTPLAY_GAME_END) {
        if (objection != 0) {
            // With an objection the result byte is consumed but does not count: the game is stored
            // as a draw with result 2, and no points are read.
            r.ReadByte();
            ApplyOfficialEnd(PLAY_END_TYPE::E_PET_LOST_DRAW, 2);
        } else {
            const uint8_t result = r.ReadByte();
            ApplyOfficialPoints(PLAY_END_TYPE::E_PET_NETWORK, result, r);
        }
    } else if (ePacketType == P::N_BSERVER_RTPLAY_EVENT_GAME_END) {
        const uint8_t result = r.ReadByte();
        if (objection != 0) {
            SetGameEnd(PLAY_END_TYPE::E_PET_LOST_DRAW, 2);
        } else {
            SetGameEnd(PLAY_END_TYPE::E_PET_NETWORK, result);
            // An event game earns the win ball slot like an official one, but its body has no
            // points or reward to apply.
            if (result == 0 && items) items->AddWinBallPackageSlot();
        }
    } else {
        const int32_t winner = r.ReadInt32();
        const int32_t loser = r.ReadInt32();
        const uint8_t result = r.ReadByte();
        // A friend game under objection stores no end and tells the friend manager nothing; the
        // change of state below still follows.
        if (objection == 0) {
            SetGameEnd(PLAY_END_TYPE::E_PET_NETWORK, result);
            if (FriendManager* friends = TINFO::friend_()) friends->NOTIFY_BSERVER_FRIEND_GAME_END(winner, loser, result);
        }
    }
    // Time may still stand still from a give-up notice, so it is set running before the end state.
    NormalTimeScale();
    // Pushed last, so the end type and result are stored before the end state starts.
    PushState(S::eTPS_QRB9_RTPLAY_GAME_END);
}

void TMatchPlayQRB9RTPlay::ANS_LOST_GAMEEND(PACKET_TYPE ePacketType) {
    NormalTimeScale();
    WatchRecv(Enum<P>::ToString(ePacketType).c_str());
    EndGame();
    PacketReader& r = Reader();
    const uint8_t objection = r.ReadByte();
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    if (ePacketType == P::A_BSERVER_RTPLAY_FRIEND_LOST_GAMEEND) {
        // In the friend answer an objection ends the body after its first byte, so the ids and the
        // result are read only in the other branch.
        if (objection != 0) {
            ShowPopup("심판이 게임결과에 이의를 제기하였습니다.", POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        } else {
            r.ReadUInt32();
            const int32_t winner = r.ReadInt32();
            const int32_t loser = r.ReadInt32();
            const uint8_t result = r.ReadByte();
            if (FriendManager* friends = TINFO::friend_()) friends->NOTIFY_BSERVER_FRIEND_GAME_END(winner, loser, result);
        }
    } else {
        // The official and event answers have the same start with or without an objection, so
        // match id field and result are read before the case is chosen.
        r.ReadUInt32();
        const uint8_t result = r.ReadByte();
        const bool normal = ePacketType == P::A_BSERVER_RTPLAY_LOST_GAMEEND;
        if (objection != 0) {
            // Both kinds become a draw with result 2, but only the official game also updates
            // league level and grade.
            if (normal)
                ApplyOfficialEnd(PLAY_END_TYPE::E_PET_LOST_DRAW, 2);
            else
                SetGameEnd(PLAY_END_TYPE::E_PET_LOST_DRAW, 2);
        } else if (normal) {
            // The end type tells this win apart from a game ended by NOTIFY_GAME_END, which stores
            // E_PET_NETWORK; points and reward are read the same way.
            ApplyOfficialPoints(PLAY_END_TYPE::E_PET_LOST_WIN, result, r);
        } else {
            SetGameEnd(PLAY_END_TYPE::E_PET_LOST_WIN, result);
            if (result == 0 && items) items->AddWinBallPackageSlot();
        }
    }
    PushState(S::eTPS_QRB9_RTPLAY_GAME_END);
}

// ---------------------------------------------------------------- give-up and rematch

void TMatchPlayQRB9RTPlay::ANS_GAME_GIVEUP(bool bFriend) {
    PacketReader& r = Reader();
    const uint8_t result = r.ReadByte();
    // Only 0 carries the end data. Any other answer has no further fields to read, and the account
    // and match info stay as they are.
    if (result == 0) {
        r.ReadUInt32();
        const uint8_t gameResult = r.ReadByte();
        const uint32_t points = r.ReadUInt32();
        const uint32_t balls = r.ReadUInt32();
        // Points first, then the official end, the same order as in ApplyOfficialPoints.
        ApplyAccountPoints(points, balls);
        ApplyOfficialEnd(PLAY_END_TYPE::E_PET_GIVE_UP, gameResult);
    }
    // Runs for every answer, refused or not: the loading window covers the screen while the
    // channel information is requested.
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->ShowFullLoadingWin(true);
    if (bFriend) NormalTimeScale();
    if (NetworkClient* net = TINFO::NET_CLIENT()) net->REQ_GSERVER_CHANNEL_INFO();
}

void TMatchPlayQRB9RTPlay::NOTIFY_GAME_GIVEUP() {
    ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_GIVEUP_ALARM));
    if (m_PlayInfo) m_PlayInfo->GiveUpGameReady();
    // Stops the match after the opponent has given up; NOTIFY_GAME_END and ANS_LOST_GAMEEND set
    // the normal scale again.
    if (TimeScaleOutlet* scale = TINFO::TIME_SCALE_OUTLET()) scale->ApplyTimeScale(E_TIME_SCALE::eTS_STOP);
}

void TMatchPlayQRB9RTPlay::ANS_REMATCH_REQUEST() {
    const uint8_t result = Reader().ReadByte();
    // A 0 means the request was taken, and the UI shows this player as ready; the opponent's
    // readiness comes in a packet of its own.
    if (result == 0) {
        ToUI(static_cast<int32_t>(PLAY_EVENT::ePE_RTPLAY_REMATCH_IAM_READY));
        return;
    }
    std::string line;
    // The system string is itself the format and takes the result code. If it cannot be formatted,
    // it is shown as it stands.
    if (!TryFormat(line, SystemString(8310), static_cast<int32_t>(result))) line = SystemString(8310);
    ShowPopup(line, POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
}

void TMatchPlayQRB9RTPlay::NOTIFY_REMATCH_START() {
    TMatch* match = m_Match;
    if (!match) return;
    // The recorded replay belongs to the finished game and must be gone before the new one starts.
    if (m_Replayer) m_Replayer->Clear();
    WatchRecv("NOTIFY_BSERVER_RTPLAY_REMATCH_START");
    // Goes through every channel below eST_MAX, so nothing of the old game sounds on into the
    // rematch.
    if (SoundOutlet* sound = TINFO::SOUND())
        for (int i = 0; i < static_cast<int>(SOUND_TYPE::eST_MAX); ++i) sound->Stop(static_cast<SOUND_TYPE>(i), 0.0f);
    if (ScoreBoardOutlet* board = TINFO::SCORE_BOARD_OUTLET()) board->Destory();
    // The match is reset before its infos are fetched for Initialize; in the other order the play
    // would be set up before the reset.
    match->ReMatch();
    Initialize(match, match->MINFO(), match->GINFO());
    // Used without a test, so it relies on Initialize having provided the play info.
    m_PlayInfo->InitializeInning();
    if (MatchUIOutlet* ui = TINFO::UI_OUTLET()) ui->LoadTransition();
    // The watch for the answer starts through the callback, after the packet has gone out. If Send
    // keeps the packet, the callback goes with it and the watch does not start here.
    Send(P::R_BSERVER_RTPLAY_LOAD_READY, MatchIdBody(), [] { WatchSend(P::R_BSERVER_RTPLAY_LOAD_READY); });
    // The rematch enters the same preparation state as a first directing scene.
    PushState(S::eTPS_QRB9_RTPLAY_START_PREPARE);
}

}  // namespace ballpark
