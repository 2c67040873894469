/*
 * Builds a fixed payload for a requested kind and turns the payload of a record into text, so that
 * a test can compare a record before and after a round trip as two strings. SamplePayload returns
 * the body alone. The caller puts it in a record and sets that record's eDType to the same kind,
 * because PayloadText relies on that tag to read the body. Neither function keeps state, so
 * repeated calls for one kind give the same values.
 */
#pragma once
// One payload of each kind with distinct values in every field (negative slots and -1 values
// where a field takes them), and the text of a payload's fields, for round trips of the message
// and status list formats.
#include <string>

#include "match/players/TBE_DATA.h"
#include "match/timeline/TBAMessageSave.h"

namespace ballpark::test {

// The switch has no default, so a kind without a case of its own comes back as a
// default-constructed TBE_DATA, just like the two bodiless kinds. A new kind needs a case here
// before a round trip of it proves anything.
inline TBE_DATA SamplePayload(TBE_DATA_TYPE eDType) {
    using PMT = PLAYER_MOTION_TYPE;
    using PR = PROCESS_ROLE;
    // No two of these vectors share a component, so swapped vectors or axes change the result.
    // Values such as 0.1f, 0.3f and 0.7f have no exact binary form, unlike -2.25f or 3.125f, so
    // they also exercise rounding in a text format.
    const Vector3 a(1.5f, -2.25f, 3.125f), b(-4.0f, 0.1f, 60.5f), c(7.0f, 8.0f, -9.0f), d(0.3f, 0.7f, 11.0f);
    TBE_DATA data;
    switch (eDType) {
        case TBE_DATA_TYPE::eTDT_MOVE: data.Set(TBE_MOVE(a, b, PR::ePR_BACKUP)); break;
        case TBE_DATA_TYPE::eTDT_MOTION_MOVE:
            data.Set(TBE_MOTION_MOVE(a, b, c, PR::ePR_RELAY_2B, PMT::ePMT_R_HOMEIN_1, AI_COMMAND::eAC_POSITION_TRACE));
            break;
        case TBE_DATA_TYPE::eTDT_MOTION_MOVE_SIM:
            data.Set(TBE_MOTION_MOVE_SIM(a, b, c, d, PR::ePR_CATCH_PLAYER, PMT::ePMT_NONE, AI_COMMAND::eAC_FLY_CATCH_RUN));
            break;
        case TBE_DATA_TYPE::eTDT_THROW:
            data.Set(TBE_THROW(-1, THROW_TYPE::eTT_WAIT, PMT::ePMT_B_READY, 31.75f, THROW_BALL_SPEED_TYPE::eTBS_MAX_SPEED));
            break;
        case TBE_DATA_TYPE::eTDT_BALL:
            data.Set(TBE_BALL(TMSG_BALL_TTYPE::eTBT_TIMEMACHINE, 22.5f, -13.0f, 41.0f, a, Vector3(9, 9, 9)));
            break;
        case TBE_DATA_TYPE::eTDT_TARGET: data.Set(TBE_TARGET(200, true, PMT::ePMT_MAX, c)); break;
        case TBE_DATA_TYPE::eTDT_RECV: data.Set(TBE_RECV(12, 17.5f, true, PMT::ePMT_NONE, 1.25f)); break;
        case TBE_DATA_TYPE::eTDT_RSTATE: data.Set(TBE_RSTATE(b, RUNNER_STATE::eRRE_OUT_3)); break;
        case TBE_DATA_TYPE::eTDT_REPOSITION: data.Set(TBE_REPOSITION(PMT::ePMT_B_HIT, d)); break;
        case TBE_DATA_TYPE::eTDT_UMPIRE: {
            TBE_UMPIRE u;
            u.eUType = UMPIRE_TYPE::eUPT_CALL;
            u.ePMotion = 4000021;
            u.v3Start = a;
            u.v3End = c;
            data.Set(u);
            break;
        }
        case TBE_DATA_TYPE::eTDT_BLEND_MOVE: {
            TBE_BLEND_MOVE m;
            m.BuildMinMaxData(a, b, PR::ePR_TO_HOME);
            // Assigned after BuildMinMaxData, so the payload carries -0.5 whatever the build
            // leaves in this field.
            m.fParam = -0.5f;
            data.Set(m);
            break;
        }
        case TBE_DATA_TYPE::eTDT_ROUND_MOVE: data.Set(TBE_ROUND_MOVE(a, b, 0.4f, 0.6f, true)); break;
        case TBE_DATA_TYPE::eTDT_TBPARAM: {
            TBE_TBPARAM p;
            p.BallType = 3;
            p.BallTypeID = 100042;
            p.ePitcherRelease = PITCHER_RELEASE::ePR_PERFECT;
            p.fSPMeter = 0.0213f;
            p.fBQuality = 0.875f;
            p.v2PitchPos = Vector2(-0.1f, 0.9f);
            data.Set(p);
            break;
        }
        case TBE_DATA_TYPE::eTDT_SETINFO: {
            TBE_SETINFO s;
            s.ePMotion = PMT::ePMT_B_HIT;
            s.v3Pos = d;
            s.v3Forward = Vector3(0, 0, -1);
            data.Set(s);
            break;
        }
        // Nothing is Set for these kinds; the payload stays as constructed.
        case TBE_DATA_TYPE::eTDT_NONE:
        case TBE_DATA_TYPE::eTDT_NO_BODY: break;
    }
    return data;
}

// Every field of the payload as text (the extra force of a hit ball is not among them).
template <class T>
std::string PayloadText(const T& record) {
    std::string text;
    // T can be any type with a D that offers AppendText and a matching eDType, so a message and a
    // saved record can share this code.
    record.D.AppendText(text, record.eDType, "|");
    return text;
}

}  // namespace ballpark::test
