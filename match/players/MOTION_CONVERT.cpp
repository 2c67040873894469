/*
 * Turns logical motion numbers into clip ids through number ranges, then uses those ids to look up
 * how long a motion lasts and where the ball leaves the hand. The mapping functions depend only on
 * their arguments, while the two lookups also read the player's card, his own motion data and the
 * tables. Both lookups pass ids through the arm-angle replacement before searching, because the
 * rows are keyed by the final clip id. A missing player or row gives zero instead of an error, so
 * callers can't tell it from a real zero.
 */
#include "match/players/MOTION_CONVERT.h"

#include "engine/context/EngineContext.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/PlayerTables.h"
#include "match/players/TBAEPlayer.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

// Fetched anew on each call, so a table set under one client's context is not seen by another's.
MOTION_CONVERT::State& MOTION_CONVERT::S() { return EngineContext::Current().Get<State>(); }

namespace {

// Runs of consecutive motions that map to consecutive clip ids: first motion, last motion, first id.
struct MotionRun {
    int first;
    int last;
    int32_t id;
};

// The runs are ascending, do not overlap and leave no gap from 25 to 337. Keep it so when editing:
// the search takes the first run that fits, and a gap would give id 0. Motion 127 falls in {126,
// 128, 500000} and gives 500000 + (127 - 126) = 500001.
constexpr MotionRun kDefenderRuns[] = {
    {25, 95, 300000},   {96, 120, 400000},  {121, 122, 500030}, {123, 123, 500008}, {124, 125, 500028},
    {126, 128, 500000}, {129, 129, 500020}, {130, 134, 500003}, {135, 136, 500025}, {137, 140, 500021},
    {141, 144, 500009}, {145, 146, 500015}, {147, 148, 500013}, {149, 150, 500017}, {151, 162, 500032},
    {163, 163, 500019}, {164, 187, 500044}, {188, 190, 600012}, {191, 193, 600009}, {194, 194, 600000},
    {195, 195, 600003}, {196, 196, 600007}, {197, 197, 600004}, {198, 198, 600008}, {199, 204, 600020},
    {205, 208, 600015}, {209, 212, 600026}, {213, 213, 600001}, {214, 214, 600005}, {215, 215, 600002},
    {216, 216, 600006}, {217, 217, 600019}, {218, 295, 600030}, {296, 337, 700000},
};

// Fielder motions that always play at speed 1 and keep their clip length.
constexpr MotionRun kStatFree[] = {
    {31, 42, 0},   {45, 77, 0},   {79, 86, 0},   {90, 123, 0},  {129, 129, 0}, {151, 151, 0}, {159, 162, 0},
    {170, 170, 0}, {175, 175, 0}, {178, 190, 0}, {195, 195, 0}, {251, 252, 0}, {292, 298, 0},
};

// The batting side matters only for 0 to 24; runner motions give the same id from either base, so
// 340 is 800002 for both.
int32_t Attacker(PLAYER_MOTION_TYPE ePMType, int32_t batterBase) {
    const int n = static_cast<int>(ePMType);
    if (n >= 0 && n <= 24) return batterBase + n;
    if (n >= 338 && n <= 364) return 800000 + (n - 338);
    return 0;
}

}  // namespace

int32_t MOTION_CONVERT::ATTACKER_L_MOTION(PLAYER_MOTION_TYPE ePMType) { return Attacker(ePMType, 100000); }

int32_t MOTION_CONVERT::ATTACKER_R_MOTION(PLAYER_MOTION_TYPE ePMType) { return Attacker(ePMType, 200000); }

int32_t MOTION_CONVERT::DEFENDER_MOTION(PLAYER_MOTION_TYPE ePMType) {
    const int n = static_cast<int>(ePMType);
    for (const MotionRun& run : kDefenderRuns)
        if (n >= run.first && n <= run.last) return run.id + (n - run.first);
    return 0;
}

// The pairs are symmetric, so a second call restores the first motion. 200 and 203 lie between
// swapped numbers but have no partner and stay.
PLAYER_MOTION_TYPE MOTION_CONVERT::CheckSWAPMotion(PLAYER_MOTION_TYPE eCheckMotion) {
    switch (static_cast<int>(eCheckMotion)) {
        case 104: return static_cast<PLAYER_MOTION_TYPE>(108);
        case 108: return static_cast<PLAYER_MOTION_TYPE>(104);
        case 105: return static_cast<PLAYER_MOTION_TYPE>(109);
        case 109: return static_cast<PLAYER_MOTION_TYPE>(105);
        case 199: return static_cast<PLAYER_MOTION_TYPE>(202);
        case 202: return static_cast<PLAYER_MOTION_TYPE>(199);
        case 201: return static_cast<PLAYER_MOTION_TYPE>(204);
        case 204: return static_cast<PLAYER_MOTION_TYPE>(201);
        default: return eCheckMotion;
    }
}

int32_t MOTION_CONVERT::CHECK_D_STAT_MOTION(PLAYER_MOTION_TYPE ePMotion) {
    const int n = static_cast<int>(ePMotion);
    // Needed before the search: a number outside the fielder range matches no run and would
    // otherwise be reported as 1.
    if (n < 29 || n > 337) return 0;
    for (const MotionRun& run : kStatFree)
        if (n >= run.first && n <= run.last) return 0;
    return 1;
}

const SIAnimationNameTBL* MOTION_CONVERT::AnimationTable() {
    if (S().s_AnimationTable) return S().s_AnimationTable;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<SIAnimationNameTBL>(TBL::eTBL_SIANIMATION_NAME_TBL) : nullptr;
}

// On false the output is left untouched, so the caller's initial value stands.
bool MOTION_CONVERT::PositionTypeOf(PITCHER_HAND eHand, MOTION_POSTYPE& eMPosType) {
    switch (eHand) {
        case PITCHER_HAND::ePH_RP_SIDE:
        case PITCHER_HAND::ePH_LP_SIDE: eMPosType = MOTION_POSTYPE::eMP_PITCHER_SIDE; return true;
        case PITCHER_HAND::ePH_RP_UNDER:
        case PITCHER_HAND::ePH_LP_UNDER: eMPosType = MOTION_POSTYPE::eMP_PITCHER_UNDER; return true;
        default: return false;
    }
}

// Every type except under-arm takes the side-arm ids, so call it only once a replacement is known
// to apply. Clip 400003 becomes 2000003 for side-arm and 2000011 for under-arm; ids already
// replaced are out of range and pass unchanged.
int32_t MOTION_CONVERT::OverrideMotion(MOTION_POSTYPE eMPosType, int32_t ePMotion) {
    const int32_t k = ePMotion - 400000;
    if (k < 0 || k > 7) return ePMotion;
    return (eMPosType == MOTION_POSTYPE::eMP_PITCHER_UNDER ? 2000008 : 2000000) + k;
}

int32_t MOTION_CONVERT::HandClip(const TBAEPlayer& tPlayer, int32_t iClipID) {
    const PlayerCard* card = tPlayer.PLAYER_CARD();
    MOTION_POSTYPE type = MOTION_POSTYPE::eMP_PITCHER_OVER;
    if (card && PositionTypeOf(card->GetPitcherHand(), type)) return OverrideMotion(type, iClipID);
    return iClipID;
}

Vector3 MOTION_CONVERT::GetThrowPosition(const TBAEPlayer* tPlayer, PLAYER_MOTION_TYPE motionType) {
    if (!tPlayer) return Vector3::zero();
    const SIThrowCatchTBL* table = PlayerTables::ThrowCatch();
    const int32_t id = HandClip(*tPlayer, tPlayer->GetMotionData(motionType));
    const SIThrowCatchData* row = nullptr;
    if (!table || !table->FindFromTBL(id, row) || !row) return Vector3::zero();
    const PlayerCard* card = tPlayer->PLAYER_CARD();
    // Without a card the right-hand offset is used.
    return card && card->IS_LEFT_PITCHER() ? row->v3LPos : row->v3RPos;
}

float MOTION_CONVERT::GetMotionTime(const TBAEPlayer* tPlayer, PLAYER_MOTION_TYPE ePMType) {
    if (!tPlayer) return 0.0f;
    const PlayerCard* card = tPlayer->PLAYER_CARD();
    PLAYER_MOTION_TYPE motion = ePMType;
    float ratio = 1.0f;
    bool swapped = false;
    if (card && card->IS_LEFT_DEFENDER()) {
        switch (static_cast<int>(ePMType)) {
            case 104: case 105: case 108: case 109:  // mirrored pick-offs keep their speed
                motion = CheckSWAPMotion(ePMType);
                swapped = true;
                break;
            case 199: case 201: case 202: case 204:  // mirrored base-catch tags
                motion = CheckSWAPMotion(ePMType);
                ratio = tPlayer->CalcDEFMotionRatio();
                swapped = true;
                break;
            default: break;
        }
    }
    // A swapped motion has its ratio settled above; the rest are tested by the motion asked for.
    if (!swapped && CHECK_D_STAT_MOTION(ePMType)) ratio = tPlayer->CalcDEFMotionRatio();

    int32_t id = tPlayer->GetMotionData(motion);
    // Only the pitcher role gets the arm-angle clip here, whereas the release point applies it for
    // any role.
    if (tPlayer->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_PITCHER) id = HandClip(*tPlayer, id);
    // These fixed times return before the table search, so they hold even with no clip table
    // loaded; other forms go on to the lookup.
    if (ePMType == PLAYER_MOTION_TYPE::ePMT_B_READY && card) {
        if (card->COSTUME_INFO()->m_FormType == 1) return 0.733f;
        if (card->COSTUME_INFO()->m_FormType == 2) return 1.0f;
    }

    const SIAnimationNameTBL* table = AnimationTable();
    const SIAnimationNameData* row = nullptr;
    if (!table || !table->FindFromAnimIDTBL(id, row) || !row) return 0.0f;
    // StartRate is the fraction of the clip skipped at its start. With length 2.0, start rate 0.25
    // and ratio 0.8 the result is 0.8 * (2.0 - 0.5) = 1.2 seconds.
    return ratio * (row->Length - row->Length * row->StartRate);
}

}  // namespace ballpark
