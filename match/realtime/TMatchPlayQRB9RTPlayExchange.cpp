// TMatchPlayQRB9RTPlay: the messages of the pitch exchange. The batting client sends what its
// batter did (a miss, the end of an unhit pitch, an action hit, a simulated hit with its timeline,
// a bunt cancel or a sudden bunt); the server relays each to the fielding client without its match
// id, and the readers below replay it there.
//
// A received body is read whole and checked before it changes anything: a cut body, a value that
// is not a number, a swing mode outside its five values or a timeline that does not load is refused
// with its error line. A refused hit ends the play by the turn-result agreement: the fielding client
// goes to its turn result at once and takes the batting client's result over.
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchDirector.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/TMatchPlayQRB9RTPlay.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBE_Recorder.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"

namespace ballpark {

using S = TMATCHPLAYER_STATE;
using P = PACKET_TYPE;
using BSM = BATTER_SWING_MODE;
using NBR = NETWORK_BATTER_RESULT;
using PMT = PLAYER_MOTION_TYPE;

namespace {

// The nine hit values of a hit message, in their wire order.
struct HitValues {
    Vector3 pos;
    float lh = 0.0f, lr = 0.0f, power = 0.0f;
    Vector3 eforce;
};

float FiniteFloat(PacketReader& r, const char* what) {
    const float v = r.ReadFloat();
    if (!std::isfinite(v)) throw PacketReadError(std::string(what) + " is not a number");
    return v;
}

HitValues ReadHitValues(PacketReader& r) {
    HitValues h;
    h.pos.x = FiniteFloat(r, "the hit position");
    h.pos.y = FiniteFloat(r, "the hit position");
    h.pos.z = FiniteFloat(r, "the hit position");
    h.lh = FiniteFloat(r, "the vertical angle");
    h.lr = FiniteFloat(r, "the horizontal angle");
    h.power = FiniteFloat(r, "the force");
    h.eforce.x = FiniteFloat(r, "the extra force");
    h.eforce.y = FiniteFloat(r, "the extra force");
    h.eforce.z = FiniteFloat(r, "the extra force");
    return h;
}

BSM ReadSwingMode(PacketReader& r) {
    const uint8_t mode = r.ReadByte();
    if (mode > static_cast<uint8_t>(BSM::eBST_BUNT_RETURN_SWING))
        throw PacketReadError("swing mode " + std::to_string(mode) + " is none of the five");
    return static_cast<BSM>(mode);
}

void WriteHitValues(engine::BinaryWriter& bw, const TBParameter& param) {
    const Vector3 pos = param.HIT_POS();
    const Vector3 eforce = param.HIT_EFORCE();
    for (float v : {pos.x, pos.y, pos.z, param.HIT_LHVALUE(), param.HIT_LRVALUE(), param.HIT_POWER(), eforce.x, eforce.y, eforce.z})
        bw.WriteSingle(v);
}

void ApplyHitValues(TBParameter& param, const HitValues& h) {
    param.HIT_POS(h.pos);
    param.HIT_LHVALUE(h.lh);
    param.HIT_LRVALUE(h.lr);
    param.HIT_POWER(h.power);
    param.HIT_EFORCE(h.eforce);
}

PacketReader& Reader() { return *NetworkClient::READER(); }

// Before its pitch flies, the fielding client keeps the batting client's messages of the pitch:
// a client that is late (its pitch notice came again after a resend) plays them in their order
// once its own pitch is in flight.
bool BeforePitchFlight(S eState) {
    const auto s = static_cast<int32_t>(eState);
    return (s >= static_cast<int32_t>(S::eTPS_QRB9_RTPLAY_CHECK_TURN) && s <= static_cast<int32_t>(S::eTPS_QRB9_RTPLAY_THROWPOS_TURN_COMPLETE)) ||
           eState == S::eTPS_QRB9_RTPLAY_POUT_THROW_START || eState == S::eTPS_QRB9_RTPLAY_THROW_START ||
           eState == S::eTPS_QRB9_RTPLAY_BUNT_THROW_START;
}

}  // namespace

// ---------------------------------------------------------------- sending

bool TMatchPlayQRB9RTPlay::NOTIFY_BSERVER_RTPLAY_AHIT() {
    engine::BinaryWriter body;
    body.WriteUInt32(RT() ? RT()->GetMatchUID() : 0);
    WriteHitValues(body, *PARAM());
    body.WriteSingle(R27_GLOBAL::FIXED_TIME());
    body.WriteByte(static_cast<uint8_t>(m_PlayInfo->BSWING_MODE()));
    return Send(P::N_BSERVER_RTPLAY_AHIT, body.ToArray());
}

bool TMatchPlayQRB9RTPlay::NOTIFY_BSERVER_RTPLAY_SHIM_HIT(BATTER_SWING_MODE eSwingMode) {
    // The simulated play's message list, written into the sync buffer. A list longer than the
    // buffer is never sent cut: the message goes with no timeline, and the fielding client ends
    // the play by the turn-result agreement without a replay.
    m_SyncStream = std::make_unique<MemoryStream>(MemoryStream::FixedSize(kSyncBufferSize));
    std::vector<uint8_t> timeline;
    try {
        if (TBE_Recorder* recorder = TINFO::TBE_RECORDER()) recorder->SaveMsg(*m_SyncStream);
        const auto& written = m_SyncStream->buffer();
        timeline.assign(written.begin(), written.begin() + m_SyncStream->Position());
    } catch (const std::exception& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("N_BSERVER_RTPLAY_SIM_HIT: the play's timeline does not fit ") +
                                                       std::to_string(kSyncBufferSize) + " bytes (" + e.what() + "); sent without it");
        timeline.clear();
    }
    engine::BinaryWriter body;
    body.WriteUInt32(RT() ? RT()->GetMatchUID() : 0);
    WriteHitValues(body, *PARAM());
    body.WriteByte(static_cast<uint8_t>(eSwingMode));
    body.WriteUInt16(static_cast<uint16_t>(timeline.size()));
    body.WriteBytes(timeline);
    return Send(P::N_BSERVER_RTPLAY_SIM_HIT, body.ToArray());
}

bool TMatchPlayQRB9RTPlay::NOTIFY_BSERVER_RTPLAY_AHUTSWING() {
    const PitchTrack* track = TINFO::PITCH_TRACK();
    const Vector3 contact = track ? track->GetObjectPosition(E_SZONE_OBJECT::BContact) : Vector3::zero();
    engine::BinaryWriter body;
    body.WriteUInt32(RT() ? RT()->GetMatchUID() : 0);
    body.WriteSingle(contact.x);
    body.WriteSingle(contact.y);
    body.WriteSingle(R27_GLOBAL::FIXED_TIME());
    body.WriteByte(static_cast<uint8_t>(m_PlayInfo->BSWING_MODE()));
    return Send(P::N_BSERVER_RTPLAY_AHUTSWING, body.ToArray());
}

bool TMatchPlayQRB9RTPlay::NOTIFY_BSERVER_RTPLAY_ATHROW_END() {
    engine::BinaryWriter body;
    body.WriteUInt32(RT() ? RT()->GetMatchUID() : 0);
    body.WriteSingle(R27_GLOBAL::FIXED_TIME());
    return Send(P::N_BSERVER_RTPLAY_ATHROW_END, body.ToArray());
}

bool TMatchPlayQRB9RTPlay::NOTIFY_BSERVER_RTPLAY_BUNT_CANCLE() { return Send(P::N_BSERVER_RTPLAY_BUNT_CANCEL, MatchIdBody()); }

bool TMatchPlayQRB9RTPlay::NOTIFY_BSERVER_RTPLAY_SUDDEN_BUNT_START() {
    return Send(P::N_BSERVER_RTPLAY_SUDDEN_BUNT_START, MatchIdBody());
}

// ---------------------------------------------------------------- receiving

void TMatchPlayQRB9RTPlay::OnPitchDelivery(PACKET_TYPE ePacketType) {
    PacketReader& r = Reader();
    if (m_PlayInfo && !MyTeamAttack() && BeforePitchFlight(State())) {
        m_HeldDeliveries.emplace_back(ePacketType, r.ReadBytes(static_cast<int32_t>(r.Remaining())));
        return;
    }
    DeliverPitchMessage(ePacketType, r);
}

void TMatchPlayQRB9RTPlay::DeliverHeldPitchMessages() {
    for (auto& [type, body] : std::exchange(m_HeldDeliveries, {})) {
        PacketReader r;
        r.DeSerializeStart(body);
        DeliverPitchMessage(type, r);
        r.DeSerializeEnd();
    }
}

void TMatchPlayQRB9RTPlay::DeliverPitchMessage(PACKET_TYPE ePacketType, PacketReader& r) {
    switch (ePacketType) {
        case P::D_BSERVER_RTPLAY_AHIT: DELIVERY_BSERVER_RTPLAY_AHIT(r); return;
        case P::D_BSERVER_RTPLAY_SIM_HIT: DELIVERY_BSERVER_RTPLAY_SIM_HIT(r); return;
        case P::D_BSERVER_RTPLAY_AHUTSWING: DELIVERY_BSERVER_RTPLAY_AHUTSWING(r); return;
        case P::D_BSERVER_RTPLAY_ATHROW_END: DELIVERY_BSERVER_RTPLAY_ATHROW_END(r); return;
        default: return;
    }
}

void TMatchPlayQRB9RTPlay::RefuseHit(const std::string& why) {
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, why + ": refused; the play ends by the turn-result agreement");
    if (!m_PlayInfo || MyTeamAttack()) return;
    const S state = State();
    if (state == S::eTPS_QRB9_RTPLAY_TURN_RESULT_WAIT || PushedState() == S::eTPS_QRB9_RTPLAY_TURN_RESULT_WAIT) return;
    m_Match->ForceClearPushedState();
    PushState(S::eTPS_QRB9_RTPLAY_TURN_RESULT_WAIT);
}

void TMatchPlayQRB9RTPlay::DELIVERY_BSERVER_RTPLAY_AHIT(PacketReader& r) {
    HitValues hit;
    float clock = 0.0f;
    BSM mode{};
    try {
        hit = ReadHitValues(r);
        clock = FiniteFloat(r, "the clock");
        mode = ReadSwingMode(r);
    } catch (const std::exception& e) {
        RefuseHit(std::string("D_BSERVER_RTPLAY_AHIT: ") + e.what());
        return;
    }
    if (!m_PlayInfo) return;
    ApplyHitValues(*PARAM(), hit);
    R27_GLOBAL::SetFixedTime(clock);
    m_fSyncFixedTime = clock;
    m_PlayInfo->BSWING_MODE(mode);
    StartRecvSwing(hit.pos);
    m_NetBatterResult = NBR::eNBR_SWING;
    // The ball already reached the catcher here: the swing cannot meet it, the hit is played now.
    if (m_bPitchArrived) OnBatterSwingEvent(m_PlayInfo->BSWING_TYPE() == BATTER_SWING_TYPE::eBST_BUNT_SWING);
}

void TMatchPlayQRB9RTPlay::DELIVERY_BSERVER_RTPLAY_SIM_HIT(PacketReader& r) {
    HitValues hit;
    BSM mode{};
    std::vector<uint8_t> timeline;
    try {
        hit = ReadHitValues(r);
        mode = ReadSwingMode(r);
        const uint16_t n = r.ReadUInt16();
        if (n > kSyncBufferSize) throw PacketReadError("a timeline of " + std::to_string(n) + " bytes is longer than " +
                                                       std::to_string(kSyncBufferSize));
        // The reader hands out what is left of a cut body: the length is checked first.
        if (r.Remaining() < n) throw PacketReadError("the timeline of " + std::to_string(n) + " bytes is cut at " + std::to_string(r.Remaining()));
        if (r.Remaining() > n) throw PacketReadError(std::to_string(r.Remaining() - n) + " bytes follow the timeline");
        timeline = r.ReadBytes(n);
    } catch (const std::exception& e) {
        RefuseHit(std::string("D_BSERVER_RTPLAY_SIM_HIT: ") + e.what());
        return;
    }
    if (!m_PlayInfo || !m_MatchDirector) return;
    // A timeline that does not load leaves the director's play list empty: the swing and the hit
    // are still played, the replay shows nothing and the agreement ends the play.
    if (timeline.empty() || !m_MatchDirector->PreparePlayForLoadFromBuffer(timeline))
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "D_BSERVER_RTPLAY_SIM_HIT: no timeline to replay" +
                                                       (timeline.empty() ? std::string() : " (" + m_MatchDirector->LOAD_ERROR() + ")"));
    ApplyHitValues(*PARAM(), hit);
    m_PlayInfo->BSWING_MODE(mode);
    // Both clocks agree at contact: the received play's contact message carries the batting
    // client's clock (its time line from the pitch's start).
    if (const TBE_Recorder* recorder = TINFO::TBE_RECORDER())
        m_fSyncFixedTime = static_cast<float>(recorder->QUEUE().FindMessageTimeLine(TBE_MSG::eTMSG_HITBALL_CREATE)) * 0.001f;
    StartRecvSwing(hit.pos);
    m_NetBatterResult = NBR::eNBR_SIM_SWING;
    if (m_bPitchArrived) OnBatterSwingEvent(m_PlayInfo->BSWING_TYPE() == BATTER_SWING_TYPE::eBST_BUNT_SWING);
}

void TMatchPlayQRB9RTPlay::DELIVERY_BSERVER_RTPLAY_AHUTSWING(PacketReader& r) {
    float x = 0.0f, y = 0.0f, clock = 0.0f;
    BSM mode{};
    try {
        x = FiniteFloat(r, "the contact x");
        y = FiniteFloat(r, "the contact y");
        clock = FiniteFloat(r, "the clock");
        mode = ReadSwingMode(r);
    } catch (const std::exception& e) {
        // The throw end that follows ends the pitch as a strike all the same.
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("D_BSERVER_RTPLAY_AHUTSWING: ") + e.what() + ": refused");
        return;
    }
    if (!m_PlayInfo) return;
    R27_GLOBAL::SetFixedTime(clock);
    m_PlayInfo->BSWING_MODE(mode);
    m_NetBatterResult = NBR::eNBR_HUTSWING;
    StartRecvSwing(Vector3(x, y, 0.0f));
}

void TMatchPlayQRB9RTPlay::DELIVERY_BSERVER_RTPLAY_ATHROW_END(PacketReader& r) {
    float clock = 0.0f;
    bool read = true;
    try {
        clock = FiniteFloat(r, "the clock");
    } catch (const std::exception& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              std::string("D_BSERVER_RTPLAY_ATHROW_END: ") + e.what() + ": refused; the pitch ends at this client's clock");
        read = false;
    }
    if (!m_PlayInfo) return;
    if (read) R27_GLOBAL::SetFixedTime(clock);
    PushState(S::eTPS_QRB9_RTPLAY_THROW_END);
}

void TMatchPlayQRB9RTPlay::DELIVERY_BSERVER_RTPLAY_BUNT_CANCEL() {
    if (!m_PlayInfo) return;
    m_PlayInfo->BSWING_MODE(BSM::eBST_NORMAL_SWING);
    if (TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER()) batter->BatterBuntCancel();
}

void TMatchPlayQRB9RTPlay::DELIVERY_BSERVER_RTPLAY_SUDDEN_BUNT_START() {
    if (!m_PlayInfo) return;
    m_PlayInfo->BSWING_MODE(BSM::eBST_BUNT_SUDDEN_SWING);
    if (TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER()) {
        batter->BatterBuntStart();
        batter->CalcBatterHitTimming(PARAM());
    }
}

void TMatchPlayQRB9RTPlay::DELIVERY_BSERVER_RTPLAY_CHECK_SWING() {
    if (!m_PlayInfo) return;
    if (TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM()->CURR_BATTER()) batter->PlayerMotionStatus(PMT::ePMT_B_CHECKSWING, false);
}

}  // namespace ballpark
