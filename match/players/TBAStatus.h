#pragma once
// TBAStatus: one timed action status of a player in action mode: what to do (m_eStatus), from when
// until when on the fixed-step clock R27_GLOBAL::FIXED_TIME() (seconds), whose (the player's key;
// 100 for the umpire crew), how it is applied against the current one, and a payload in the same
// records as a timeline message. Statuses are pooled in the match object cache (eCT_TBA_STATUS); one
// taken from the cache has status none, key 0, a normal apply type and a zero payload.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "foundation/TBAECacheObject.h"
#include "match/players/TBA_STATUS.h"
#include "match/players/TBE_DATA.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
}  // namespace engine

namespace ballpark {

#define ENUM_TYPE TBA_STATUS_APPLY_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "match/players/TBA_STATUS_APPLY_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class TBAStatus : public TBAECacheObject {
public:
    // The player key of the umpire crew's statuses.
    static constexpr uint64_t kUmpireKey = 100;

    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    uint64_t PLAYER_KEY() const { return m_PlayerKey; }
    void PLAYER_KEY(uint64_t value) { m_PlayerKey = value; }
    TBA_STATUS_APPLY_TYPE APPLY_TYPE() const { return m_ApplyType; }
    void APPLY_TYPE(TBA_STATUS_APPLY_TYPE value) { m_ApplyType = value; }
    // Target minus start.
    float DURATION() const { return m_fTargetTime - m_fStartTime; }
    // How long the status has run on the fixed clock.
    float CURR_DELTA() const;

    // Status none, start and target 0; key, apply type and payload keep their values.
    void Initialize() {
        m_eStatus = TBA_STATUS::eTBA_NONE;
        m_fStartTime = 0.0f;
        m_fTargetTime = 0.0f;
    }
    // As taken from the cache: status none, key 0, normal apply type, no payload (every byte zero).
    void ResetFromCache();
    // Target = start + fDur.
    void SetDuration(float fDur) { m_fTargetTime = m_fStartTime + fDur; }
    // For a status built ahead of its start, whose target holds its duration: target = start + target.
    void RebuildDuration() { m_fTargetTime = m_fStartTime + m_fTargetTime; }
    // Status, times, key, apply type, payload type and the whole payload storage.
    void Copy(const TBAStatus& tStatus);

    // The byte form of one status record, as the status list and the hit-time dumps store it:
    //     uint16 status | float32 start (s) | float32 target (s) | uint64 player key |
    //     uint8 apply type | uint8 payload type | the payload's byte form (TBE_DATA)
    // Writing a status that cannot be stored throws InvalidDataError and writes nothing.
    void WriteRecord(BinaryWriter& bw) const;
    // Reads one record over this status (EndOfStream when cut); the values are not checked.
    void ReadRecord(BinaryReader& br);
    // Why the status cannot be stored or taken from outside (empty when it can): its kind, finite
    // times, apply type, payload type and the payload's values.
    std::string CheckRecord() const;

    TBA_STATUS m_eStatus = TBA_STATUS::eTBA_NONE;
    float m_fStartTime = 0.0f;
    float m_fTargetTime = 0.0f;
    uint64_t m_PlayerKey = 0;
    TBA_STATUS_APPLY_TYPE m_ApplyType = TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL;
    TBE_DATA_TYPE eDType = TBE_DATA_TYPE::eTDT_NONE;
    TBE_DATA D;
};

// A list of statuses in order: a recorder's final list, a list read or to be written.
using TBAStatusList = std::deque<std::unique_ptr<TBAStatus>>;

// A status from the shared object cache (a new one when there is no cache), and back to it.
std::unique_ptr<TBAStatus> PopStatusFromCache();
void PushStatusToCache(std::unique_ptr<TBAStatus> tStatus);

}  // namespace ballpark
