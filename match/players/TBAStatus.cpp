/*
 * Keeps the timing, conversion and pooling of one timed status. Record writing goes through the
 * check first, while reading takes whatever values the stream holds and leaves the check to the
 * caller. Both hand the payload to TBE_DATA, which picks its layout by the payload type stored
 * just before it. The two free functions move statuses between their callers and the shared object
 * cache, with ownership passing along in the unique_ptr.
 */
#include "match/players/TBAStatus.h"

#include <cmath>
#include <string>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/TBAECache.h"

namespace ballpark {

// Negative while the start still lies ahead: start 12.0 at clock 11.5 gives -0.5.
float TBAStatus::CURR_DELTA() const { return R27_GLOBAL::FIXED_TIME() - m_fStartTime; }

// The start and target times keep their old values here, unlike in Initialize.
void TBAStatus::ResetFromCache() {
    m_eStatus = TBA_STATUS::eTBA_NONE;
    m_PlayerKey = 0;
    m_ApplyType = TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL;
    eDType = TBE_DATA_TYPE::eTDT_NONE;
    D.Clear();
}

void TBAStatus::Copy(const TBAStatus& tStatus) {
    m_eStatus = tStatus.m_eStatus;
    m_fStartTime = tStatus.m_fStartTime;
    m_fTargetTime = tStatus.m_fTargetTime;
    m_PlayerKey = tStatus.m_PlayerKey;
    m_ApplyType = tStatus.m_ApplyType;
    eDType = tStatus.eDType;
    D = tStatus.D;
}

std::string TBAStatus::CheckRecord() const {
    if (!std::isfinite(m_fStartTime)) return "m_fStartTime is not a finite number";
    if (!std::isfinite(m_fTargetTime)) return "m_fTargetTime is not a finite number";
    // Both texts are built before the loop, and the status is reported ahead of the apply type
    // when both are undefined.
    for (const std::string& why : {UndefinedValue("status", m_eStatus), UndefinedValue("apply type", m_ApplyType)})
        if (!why.empty()) return why;
    return D.Validate(eDType);
}

void TBAStatus::WriteRecord(BinaryWriter& bw) const {
    // Checked before the first write, because a refusal halfway would leave part of a record in
    // the stream.
    const std::string why = CheckRecord();
    if (!why.empty())
        throw InvalidDataError("the status " + Enum<TBA_STATUS>::ToString(m_eStatus) + " cannot be written: " + why);
    // The fields before the payload take 2 + 4 + 4 + 8 + 1 + 1 = 20 bytes, so a status with a
    // TBE_MOVE payload (25) takes 45.
    bw.WriteUInt16(static_cast<uint16_t>(m_eStatus));
    bw.WriteSingle(m_fStartTime);
    bw.WriteSingle(m_fTargetTime);
    bw.WriteUInt64(m_PlayerKey);
    bw.WriteByte(static_cast<uint8_t>(m_ApplyType));
    bw.WriteByte(static_cast<uint8_t>(eDType));
    D.Write(bw, eDType);
}

void TBAStatus::ReadRecord(BinaryReader& br) {
    // Held in locals until the payload is read: a cut record throws before anything is stored, so
    // the status stays as it was.
    auto status = static_cast<TBA_STATUS>(br.ReadUInt16());
    float fStart = br.ReadSingle();
    float fTarget = br.ReadSingle();
    uint64_t key = br.ReadUInt64();
    auto apply = static_cast<TBA_STATUS_APPLY_TYPE>(br.ReadByte());
    auto dataType = static_cast<TBE_DATA_TYPE>(br.ReadByte());
    D.Read(br, dataType);  // a type without a record reads nothing; the check names it
    m_eStatus = status;
    m_fStartTime = fStart;
    m_fTargetTime = fTarget;
    m_PlayerKey = key;
    m_ApplyType = apply;
    eDType = dataType;
}

std::unique_ptr<TBAStatus> PopStatusFromCache() {
    TBAECache* cache = R27_GLOBAL::TBAE_CACHE();
    std::unique_ptr<TBAECacheObject> object = cache ? cache->PopTBAECache(TBAE_CACHE_TYPE::eCT_TBA_STATUS) : nullptr;
    if (auto* status = dynamic_cast<TBAStatus*>(object.get())) {
        // Ownership moves to the typed pointer; without the release both pointers would delete the
        // object. An object of another type stays in object and is destroyed on return.
        object.release();
        return std::unique_ptr<TBAStatus>(status);
    }
    return std::make_unique<TBAStatus>();
}

void PushStatusToCache(std::unique_ptr<TBAStatus> tStatus) {
    if (!tStatus) return;
    // Without a cache the status is destroyed with the parameter.
    if (TBAECache* cache = R27_GLOBAL::TBAE_CACHE())
        cache->PushTBAECache(TBAE_CACHE_TYPE::eCT_TBA_STATUS, std::unique_ptr<TBAECacheObject>(tStatus.release()));
}

}  // namespace ballpark
