// TMatchPlayQRB9RTPlay: the play events of the mode, the turn result of both clients and their
// agreement: the batting client sends its result with the play's records, the fielding client
// checks it, takes it over where the two differ and reports a difference other than the points.
#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "cards/RecordManager.h"
#include "engine/io/Binary.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/MatchRecordBuilder.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/framework/TMatchReplayer.h"
#include "match/framework/UmpireCrew.h"
#include "match/modes/InGameUIOutlet.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/RTPlayTurnResult.h"
#include "match/realtime/TMatchPlayQRB9RTPlay.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/TAccountManager.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using E = PLAY_EVENT;
using TR = TURN_RESULT;

// ---------------------------------------------------------------- play events

void TMatchPlayQRB9RTPlay::OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) {
    // May be null, so events that touch the play state test it first.
    TBAEPlayInfo* play = m_PlayInfo.get();
    const S state = State();
    switch (static_cast<E>(ePlayEvent)) {
        case E::ePE_TBO_BASE_SAFE: CallBaseSafe(ePlayEvent, tbeObj); return;
        case E::ePE_TBO_BASE_OUT:
            // The out is added before the call, so whatever CallBaseOut shows or decides already
            // sees the new count.
            if (play) play->AddOutCount();
            CallBaseOut(ePlayEvent, tbeObj);
            return;
        case E::ePE_TBA_PITCHER_THROW:
            // The release of the ball means a different flight state for each kind of pitch. The
            // start state tells which: a pitch-out start leads to the pitch-out flight, a
            // dead-ball start to its own, and any other state to the normal pitch.
            PushState(state == S::eTPS_QRB9_RTPLAY_POUT_THROW_START  ? S::eTPS_QRB9_RTPLAY_POUT_THROW
                      : state == S::eTPS_QRB9_RTPLAY_DBALL_THROW_START ? S::eTPS_QRB9_RTPLAY_DBALL_THROW
                                                                        : S::eTPS_QRB9_RTPLAY_THROW);
            return;
        case E::ePE_TBA_BATTER_HIT_START:
        case E::ePE_TBA_BATTER_BUNT_HIT:
            // The contact event of the motion arrives here on both clients. The event's number
            // alone tells a bunt from a full swing.
            if (play) OnBatterSwingEvent(ePlayEvent == static_cast<int32_t>(E::ePE_TBA_BATTER_BUNT_HIT));
            return;
        case E::ePE_TBA_PTHROW_UPDATE:
            // The automatic bunt contact is the batting client's; the fielding client's batter
            // makes his from the received message.
            if (!play || !MyTeamAttack()) return;
            // The condition is constant; the form only limits the old swing type to this block. It
            // is read before the update so that a swing started by the update can be noticed.
            if (BATTER_SWING_TYPE before = play->BSWING_TYPE(); true) {
                PthrowUpdateMyTeamHit();
                // The stick is hidden only in the frame in which the swing type changed, not on
                // each update of the flying ball.
                if (before != play->BSWING_TYPE()) ToUI(static_cast<int32_t>(E::ePE_STICK_HIDE_BY_SWING));
            }
            return;
        case E::ePE_TBA_HOMERUN_END:
            // Once true it stays true for this play. It is noted before the base class handles the
            // event, so the ball-end event that follows does not call the same home run again.
            m_bHomeRunCalled = m_bHomeRunCalled || (m_ePlayerMode == E_MATCHPLAYER_MODE::eMM_NATIVE && m_SIResult == SI_RESULT::eSIH_HOMERUN);
            TMatchPlayQRB9AIPlay::OnPlayEvent(ePlayEvent, tbeObj);
            return;
        case E::ePE_TBA_BALL_END:
            // A ball the fielders judged a home run whose flight ends without its over-the-fence
            // report (it clears the fence on a bounce) is called at its end: the play would
            // otherwise wait in the hit play for a call that never comes.
            if (state == S::eTPS_QRB9_RTPLAY_HIT_PLAY && m_SIResult == SI_RESULT::eSIH_HOMERUN && !m_bHomeRunCalled &&
                m_UmpireManager) {
                // Set before the call, so a second ball-end event of the same play finds it
                // already made.
                m_bHomeRunCalled = true;
                m_UmpireManager->UmpireCallHomeRun();
            }
            return;
        // The offline camera follow-ups are not this mode's.
        case E::ePE_CAMERA_LERP_COMPLETE:
        // Swallowed here, because the default below would pass them on to the base class and its
        // camera steps.
        case E::ePE_CAMERA_TIMER_COMPLETE: return;
        default: TMatchPlayQRB9AIPlay::OnPlayEvent(ePlayEvent, tbeObj); return;
    }
}

// ---------------------------------------------------------------- turn results

void TMatchPlayQRB9RTPlay::CalcOwnTurnResult() {
    TBAEPlayInfo& play = *m_PlayInfo;
    // The order of these steps matters: the replay state is cleared, the records are counted, the
    // pitcher change is marked, the turn is closed, and only then is the snapshot for the
    // comparison taken.
    ClearReplayStatus();
    if (InGameUIOutlet* ui = TINFO::INGAME_UI_OUTLET()) ui->ClearFielderInfoLabel();
    // If the count below fails on the fielding client, this empty summary is what closes the turn.
    // On the batting client a failure is not caught here, since its records are the ones that
    // count.
    TURN_RECORD_SUMMARY record;
    if (MyTeamAttack()) {
        record = MatchRecordBuilder::CalcTurnRecord(play, static_cast<uint8_t>(m_CurrentOutCount));
    } else {
        // The fielding client's own records are never applied or sent (the batting client's come
        // with its result): one its play state cannot give is only logged.
        try {
            record = MatchRecordBuilder::CalcTurnRecord(play, static_cast<uint8_t>(m_CurrentOutCount));
        } catch (const std::exception& e) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("the fielding client's own turn record: ") + e.what());
        }
    }
    // Both clients mark the pitcher change by the same rule, so both play states keep the same
    // pitcher.
    CheckPitcherChange();
    CloseTurn(record);
    // Comes last, so the snapshot holds the state the closed turn has left. It is taken before
    // ApplyRTTurnResult, which would set the count of a finished batter back to 0-0.
    if (RTPlayManager* rt = RT()) rt->MakeMyResult(play, m_eLastTurnResult);
}

void TMatchPlayQRB9RTPlay::OnEnterRTTurnResult() {
    // The result is sent before it is applied here. The message uses the snapshot taken in this
    // step, so the changes made by the two calls at the end do not show in it.
    CalcOwnTurnResult();
    REQ_BSERVER_RTPLAY_TURN_RESULT();
    ApplyTurnRecord();
    ApplyRTTurnResult();
}

void TMatchPlayQRB9RTPlay::OnEnterTurnResultWait() {
    // This client's own result must exist before the other's is looked at: it is what the other is
    // compared with, and the one to go on with if the other fails.
    CalcOwnTurnResult();
    // Opens the turn for one adoption. Whichever comes first, the peer's result or the watchdog,
    // sets it, and the other one is then ignored.
    m_bTurnResultAdopted = false;
    RTPlayManager* rt = RT();
    // The batting client may have finished first, in which case its result is already here and no
    // watchdog is started.
    if (rt && rt->RTPLAY_RECV_TURN_RESULT().m_bRecv) {
        ProcessRecvTurnResult();
        return;
    }
    // The batting client's result is awaited under the watchdog; when it never comes this client
    // goes on with its own, which the same simulation of the same inputs gave.
    if (MatchCheckManager* watch = TINFO::match_check())
        watch->Send(PACKET_TYPE::R_BSERVER_RTPLAY_TURN_RESULT, [this] { GoOnWithOwnResult(); });
}

void TMatchPlayQRB9RTPlay::GoOnWithOwnResult() {
    // The watchdog may fire after the state has been left or the result taken over. In both cases
    // the turn has already moved on and must not be applied a second time.
    if (State() != S::eTPS_QRB9_RTPLAY_TURN_RESULT_WAIT || m_bTurnResultAdopted) return;
    // From here on a result that arrives late is dropped at the top of ProcessRecvTurnResult.
    m_bTurnResultAdopted = true;
    if (MatchCheckManager* watch = TINFO::match_check()) watch->Recv("TURN_RESULT_WAIT");
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "D_BSERVER_RTPLAY_TURN_RESULT did not arrive: the turn goes on with this client's own result " +
                                                   Enum<TR>::ToString(m_eLastTurnResult));
    // Clears the turn's leftovers, the dead players and the attack command, just as the refused
    // result does. They must be gone before the next state is pushed.
    if (TBAETeam* attack = m_PlayInfo->ATTACK_TEAM()) attack->ClearDeadPlayer();
    PARAM()->ATK_COMMAND_PARAM().Initialize();
    ApplyRTTurnResult();
}

// Returns an empty string when the result can be taken over, and otherwise the reason for the log.
// It changes nothing, so a refused result leaves the play state as it was.
std::string TMatchPlayQRB9RTPlay::CheckRecvTurnResult() const {
    RTPlayManager* rt = RT();
    if (!rt) return "no real-time match manager";
    const RTPlayTurnResult& recv = rt->RTPLAY_RECV_TURN_RESULT();
    const RTPlayTurnResult& start = rt->RTPLAY_MY_TURN_START();
    if (const std::string why = recv.Check(true); !why.empty()) return why;
    // A score cannot fall during a turn. With a start of 2-3 a received 1-3 is refused, while 2-3
    // and 3-3 pass this test.
    if (recv.m_AwayPoint < start.m_AwayPoint || recv.m_HomePoint < start.m_HomePoint)
        return "its score " + std::to_string(recv.m_AwayPoint) + "-" + std::to_string(recv.m_HomePoint) +
               " is below the turn's start " + std::to_string(start.m_AwayPoint) + "-" + std::to_string(start.m_HomePoint);
    const TBAETeam* attack = m_PlayInfo->ATTACK_TEAM();
    if (!attack) return "no batting team";
    // Looks through the whole batting order by card id. Empty places and players without a card
    // are passed over.
    const auto bats = [attack](uint32_t id) {
        for (int32_t order = 0; order < TBAETeam::kLineupCount; ++order)
            if (const TBAEPlayer* batter = attack->GetBatterLineup(order); batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->UNIQUE_ID() == id)
                return true;
        return false;
    };
    // Runners and dead players can only come from the team at bat. An id of 0 names nobody and is
    // skipped, so empty bases pass.
    for (const auto* ids : {&recv.m_RunnerUID, &recv.m_DeadPlayerList})
        for (uint32_t id : *ids)
            if (id != 0 && !bats(id)) return "player " + std::to_string(id) + " does not bat for this team";
    return std::string();
}

void TMatchPlayQRB9RTPlay::ProcessRecvTurnResult() {
    // The result can be offered again after it was taken over or after the watchdog gave up on it;
    // a turn is applied only once.
    if (m_bTurnResultAdopted) return;
    m_bTurnResultAdopted = true;
    if (MatchCheckManager* watch = TINFO::match_check()) watch->Recv("D_BSERVER_RTPLAY_TURN_RESULT");
    RTPlayManager* rt = RT();
    TBAEPlayInfo& play = *m_PlayInfo;
    if (const std::string why = CheckRecvTurnResult(); !why.empty()) {
        // Not taken over: this client goes on with its own result, and the peer's is reported.
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "D_BSERVER_RTPLAY_TURN_RESULT refused: " + why);
        ++m_TurnResultsDiffered;
        // Nothing was compared, so all four parts are reported as not agreed.
        REQ_BSERVER_RTPLAY_TURN_RESULT_MISS_MATCH(RTPlayTurnAgreement{false, false, false, false});
        if (NetworkClient* net = TINFO::NET_CLIENT()) net->REQ_BSERVER_MATCH_ERROR(kTurnResultMatchError);
        if (TBAETeam* attack = play.ATTACK_TEAM()) attack->ClearDeadPlayer();
        PARAM()->ATK_COMMAND_PARAM().Initialize();
        // The turn still goes on, with this client's own result, so a refused message does not
        // leave the match waiting.
        ApplyRTTurnResult();
        return;
    }
    // Here rt cannot be null, because CheckRecvTurnResult gives a reason without it and the branch
    // above returns. The take-over must come before ApplyRTTurnResult, so that the next state is
    // entered with the play state agreed on.
    const RTPlayTurnAgreement agreed = rt->RTPLAY_RECV_TURN_RESULT().ProcessRecvTurnResult(play, m_eLastTurnResult);
    ApplyRTTurnResult();
    if (agreed.AllAgreed()) {
        ++m_TurnResultsAgreed;
        return;
    }
    ++m_TurnResultsDiffered;
    // The report is sent after the turn has been applied and nothing waits for an answer, so a
    // difference does not hold up play.
    REQ_BSERVER_RTPLAY_TURN_RESULT_MISS_MATCH(agreed);
}

void TMatchPlayQRB9RTPlay::ApplyTurnRecord() {
    const RTPlayManager* rt = RT();
    RecordManager* records = R27_GLOBAL::RECORD_MANAGER();
    if (!rt || !records) return;
    const TAccountManager* account = TINFO::ACCOUNT();
    // Without an account the key is 0, and lines of any other team index then count as the
    // opponent's.
    const uint32_t myTeam = account ? account->ACCOUNT_INFO().m_TeamDBKey : 0;
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    for (const RTPlayTurnRecord& entry : rt->RECORD_LIST()) {
        const bool mine = entry.m_TeamIndex == myTeam;
        // The two teams' cards are kept in different places: the user's own in the card manager,
        // the opponent's in the real-time manager. A line whose card is not found is skipped and
        // the others still count.
        const PlayerCard* card = mine ? (cards ? cards->GetPlayerCard(entry.m_CardUID) : nullptr) : rt->GetVsTeamPlayerCard(entry.m_CardUID);
        if (!card) continue;
        const bool pitcher = card->IsMainPitcher();
        // Side and kind of card pick one of four sets for today. An opposing pitcher's line, for
        // example, goes to E_VSTEAM_TODAY_PITCHER. The kind is read from the card, not from the
        // role in this play.
        const RECORD_DATA_TYPE set = mine ? (pitcher ? RECORD_DATA_TYPE::E_TODAY_PITCHER : RECORD_DATA_TYPE::E_TODAY_BATTER)
                                          : (pitcher ? RECORD_DATA_TYPE::E_VSTEAM_TODAY_PITCHER : RECORD_DATA_TYPE::E_VSTEAM_TODAY_BATTER);
        records->AddRecord(set, entry.m_CardUID, entry.m_Type, entry.m_AddCount);
    }
}

// Turns m_eLastTurnResult into the next state. All ways to end a turn on both clients come through
// here, so any take-over of the peer's result must be finished before the call.
void TMatchPlayQRB9RTPlay::ApplyRTTurnResult(bool bStoreNextBall) {
    TBAEPlayInfo& play = *m_PlayInfo;
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Stop(SOUND_TYPE::eST_CHEER_SONG2, 0.0f);
    S next = S::eTPS_NONE;
    switch (m_eLastTurnResult) {
        case TR::eTR_CHANGE_INNING: {
            TBAETeam* attack = play.ATTACK_TEAM();
            const TBAEPlayer* batter = attack->CURR_BATTER();
            // The inning can end while the batter is still at the plate, for instance when a
            // runner makes the third out. He has not finished his turn, so the batting order is
            // left standing at him.
            if (batter && batter->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_BATTER && batter->RUN_STATE() == RUNNER_STATE::eRRE_BATTER)
                attack->SetBattingOrderSattus(BATTING_ORDER_STATUS::eBOS_CURR_BATTER);
            next = S::eTPS_QRB9_RTPLAY_CHANGE_INNING;
            break;
        }
        case TR::eTR_GAME_END: next = S::eTPS_QRB9_RTPLAY_GAME_END_READY; break;
        case TR::eTR_NEXT_BATTER:
            // The new batter starts at 0-0, and the display is told at once so that it does not
            // show the old count while he walks up.
            play.SetBallCount(0, 0);
            ToUI(static_cast<int32_t>(E::ePE_TBA_FROCE_UPDATE));
            next = S::eTPS_QRB9_RTPLAY_BATTER_APP;
            break;
        case TR::eTR_GET_POINT: next = S::eTPS_QRB9_RTPLAY_GET_POINT; break;
        case TR::eTR_NEXT_BALL: next = S::eTPS_QRB9_RTPLAY_CHECK_TURN; break;
        // An unknown result is only logged: no replay is stored and no state is pushed.
        default:
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "여기로 들어오면 안됨 ApplyTurnResult, 결과 = " + Enum<TR>::ToString(m_eLastTurnResult));
            return;
    }
    // Unlike the match against the computer, a plate appearance that goes on (the next ball) is
    // stored too, unless the caller says otherwise.
    if (m_Replayer && (bStoreNextBall || m_eLastTurnResult != TR::eTR_NEXT_BALL)) m_Replayer->SaveReplayData(static_cast<int32_t>(m_SIResult), static_cast<int32_t>(m_eLastTurnResult));
    // Pushed last, after the batting order, the count and the replay have been dealt with.
    PushState(next);
}

void TMatchPlayQRB9RTPlay::OnEnterRTGetPoint() {
    const TBAEPlayInfo& play = *m_PlayInfo;
    Camera(E_CAMERA_TYPE::eCT_SCORE);
    // Slots 0 to 2 take the away score, the home score and the side at bat. They must be filled
    // before the line is played.
    Commentary(0, play.AWAY_TEAM()->TOTAL_SCORE());
    Commentary(1, play.HOME_TEAM()->TOTAL_SCORE());
    Commentary(2, static_cast<int32_t>(play.CURR_ATTACK_TEAM_TYPE()));
    PlayCommentary(COMMENTARY_TYPE::E_ADD_SCORE);
}

// ---------------------------------------------------------------- the requests

bool TMatchPlayQRB9RTPlay::REQ_BSERVER_RTPLAY_TURN_RESULT() {
    // Returns false without sending when there is no real-time manager; otherwise it returns what
    // Send reports.
    const RTPlayManager* rt = RT();
    if (!rt) return false;
    engine::BinaryWriter body;
    // The message has a fixed order with no marks between its parts: start of turn, result,
    // records, achievements. The reader has to follow the same order, so a change here must be
    // made on both ends.
    rt->RTPLAY_MY_TURN_START().WriteStart(body);
    rt->RTPLAY_MY_TURN_RESULT().WriteResult(body);
    WriteTurnLists(body, *rt);
    return Send(PACKET_TYPE::R_BSERVER_RTPLAY_TURN_RESULT, body.ToArray());
}

void TMatchPlayQRB9RTPlay::WriteTurnLists(engine::BinaryWriter& body, const RTPlayManager& rt) {
    const auto& records = rt.RECORD_LIST();
    const auto& achievements = rt.ACHIEVEMENT_LIST();
    // The counts are bytes: a turn writes at most 255 lines of each.
    const std::size_t recordCount = std::min<std::size_t>(records.size(), 255);
    body.WriteByte(static_cast<uint8_t>(recordCount));
    for (std::size_t i = 0; i < recordCount; ++i) {
        const RTPlayTurnRecord& line = records[i];
        // Each record takes 11 bytes: two ids of four bytes and three single bytes.
        body.WriteUInt32(line.m_TeamIndex);
        body.WriteUInt32(line.m_CardUID);
        body.WriteByte(line.m_CardType);
        body.WriteByte(line.m_Type);
        body.WriteByte(line.m_AddCount);
    }
    const std::size_t achievementCount = std::min<std::size_t>(achievements.size(), 255);
    body.WriteByte(static_cast<uint8_t>(achievementCount));
    for (std::size_t i = 0; i < achievementCount; ++i) {
        // An achievement line is shorter, 6 bytes, as it names a team but no card.
        body.WriteUInt32(achievements[i].m_TeamIndex);
        body.WriteByte(achievements[i].m_Type);
        body.WriteByte(achievements[i].m_AddCount);
    }
}

namespace {

// A snapshot as the mismatch report carries it: without the points.
void WriteReportStart(engine::BinaryWriter& bw, const RTPlayTurnResult& r) {
    // Three count bytes, then the runner ids at four bytes each. An empty base is written too, so
    // the length stays the same.
    bw.WriteByte(r.m_BallCount);
    bw.WriteByte(r.m_StrikeCount);
    bw.WriteByte(r.m_OutCount);
    for (uint32_t id : r.m_RunnerUID) bw.WriteUInt32(id);
}

// Like the start snapshot, with the turn result after the counts and the dead players after the
// runners.
void WriteReportResult(engine::BinaryWriter& bw, const RTPlayTurnResult& r) {
    bw.WriteByte(r.m_BallCount);
    bw.WriteByte(r.m_StrikeCount);
    bw.WriteByte(r.m_OutCount);
    bw.WriteByte(static_cast<uint8_t>(r.m_eTurnResult));
    for (uint32_t id : r.m_RunnerUID) bw.WriteUInt32(id);
    for (uint32_t id : r.m_DeadPlayerList) bw.WriteUInt32(id);
}

}  // namespace

bool TMatchPlayQRB9RTPlay::REQ_BSERVER_RTPLAY_TURN_RESULT_MISS_MATCH(const RTPlayTurnAgreement& agreed) {
    RTPlayManager* rt = RT();
    if (!rt) return false;
    engine::BinaryWriter body;
    // One byte for each part compared, 1 for agreed and 0 for different, in the order turn result,
    // count, dead players, runners.
    for (bool flag : {agreed.m_bTurnResult, agreed.m_bCount, agreed.m_bDeadPlayer, agreed.m_bRunner}) body.WriteByte(flag ? 1 : 0);
    // This client's own pair comes first and the received pair second, so the report shows both
    // views of the same turn.
    WriteReportStart(body, rt->RTPLAY_MY_TURN_START());
    WriteReportResult(body, rt->RTPLAY_MY_TURN_RESULT());
    WriteReportStart(body, rt->RTPLAY_RECV_TURN_START());
    WriteReportResult(body, rt->RTPLAY_RECV_TURN_RESULT());
    const TBParameter* param = PARAM();
    body.WriteByte(static_cast<uint8_t>(m_NetBatterResult));
    // Without parameters zeros are written in place of the hit values, so the message keeps its
    // length and the reader needs no special case.
    const Vector3 pos = param ? param->HIT_POS() : Vector3::zero();
    // Six floats close the report: the three coordinates of the hit point, the two angle values
    // and the power.
    for (float v : {pos.x, pos.y, pos.z, param ? param->HIT_LHVALUE() : 0.0f, param ? param->HIT_LRVALUE() : 0.0f,
                    param ? param->HIT_POWER() : 0.0f})
        body.WriteSingle(v);
    return Send(PACKET_TYPE::R_BSERVER_RTPLAY_TURN_RESULT_MISS_MATCH, body.ToArray());
}

}  // namespace ballpark
