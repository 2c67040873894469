/*
 * Turns message lists into bytes and back. Saving checks and encodes the whole list in memory
 * before the stream is touched. The readers for files, resources and buffers all end in the stream
 * reader, which hands the record reader, the value check and the two pool functions to
 * TimelineListFormat. Writing and reading a record must keep the same fields in the same order and
 * widths.
 */
#include "match/timeline/TBEMessageSave.h"

#include <cmath>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "match/timeline/TBE_Recorder.h"
#include "match/timeline/TimelineListFormat.h"

namespace ballpark {

namespace {

const std::string kWhat = "message list";

// Without a recorder a list can still be read: messages are then made new, and GiveMessage lets
// them be destroyed.
std::unique_ptr<TBEMessage> TakeMessage() {
    if (TBE_Recorder* recorder = TINFO::TBE_RECORDER()) return recorder->PopFromCache();
    return std::make_unique<TBEMessage>();
}

void GiveMessage(std::unique_ptr<TBEMessage> tMsg) {
    if (TBE_Recorder* recorder = TINFO::TBE_RECORDER()) recorder->PushToCache(std::move(tMsg));
}

}  // namespace

// Gives only the first reason found. Writer and list reader share this check, so both sides accept
// the same messages.
std::string TBEMessageSave::CheckMessage(const TBEMessage& tMsg) {
    if (tMsg.tLine < 0 || tMsg.tLine > kMaxTimeLine)
        return "time line " + std::to_string(tMsg.tLine) + " ms is outside 0 to 65535";
    if (!std::isfinite(tMsg.fDur)) return "fDur is not a finite number";
    if (tMsg.RoleIndex < TBEMessage::kNoSlot || tMsg.RoleIndex >= TBEMessage::kSlotCount)
        return "slot " + std::to_string(tMsg.RoleIndex) + " is not a slot (-1 to 12)";
    for (const std::string& why : {UndefinedValue("kind", tMsg.eTMsg), UndefinedValue("notification", tMsg.eNotify)})
        if (!why.empty()) return why;
    return tMsg.D.Validate(tMsg.eDType);
}

void TBEMessageSave::BuildTBEMessageBinary(BinaryWriter& bw, const TBEMessage& tMsg) {
    std::string why = CheckMessage(tMsg);
    if (!why.empty())
        throw InvalidDataError("the message " + Enum<TBE_MSG>::ToString(tMsg.eTMsg) + " cannot be written: " + why);
    // The check above keeps this cast exact; a time line of 65536 would wrap to 0.
    bw.WriteUInt16(static_cast<uint16_t>(tMsg.tLine));
    bw.WriteSingle(tMsg.fDur);
    bw.WriteUInt16(static_cast<uint16_t>(tMsg.eTMsg));
    // Slot -1 is stored as byte 255, which is why the reader takes this field as a signed byte.
    bw.WriteByte(static_cast<uint8_t>(tMsg.RoleIndex));
    bw.WriteByte(static_cast<uint8_t>(tMsg.eNotify));
    bw.WriteByte(static_cast<uint8_t>(tMsg.eDType));
    tMsg.D.Write(bw, tMsg.eDType);
}

// The header goes into locals first, so a stream cut inside it leaves the message as it was. The
// payload type has to be read before the payload, whose layout it selects.
void TBEMessageSave::BuildTBEMessageFromBinary(BinaryReader& br, TBEMessage& tMsg) {
    int32_t tLine = br.ReadUInt16();
    float fDur = br.ReadSingle();
    auto eTMsg = static_cast<TBE_MSG>(br.ReadUInt16());
    int32_t roleIndex = br.ReadSByte();
    auto eNotify = static_cast<NOTIFY_COMMAND>(br.ReadByte());
    auto eDType = static_cast<TBE_DATA_TYPE>(br.ReadByte());
    tMsg.D.Read(br, eDType);  // a type without a record reads nothing; the check names it
    tMsg.tLine = tLine;
    tMsg.fDur = fDur;
    tMsg.eTMsg = eTMsg;
    tMsg.RoleIndex = roleIndex;
    tMsg.eNotify = eNotify;
    tMsg.eDType = eDType;
}

// The header count is the list size, so every entry must be non-null and give exactly one record.
std::vector<uint8_t> TBEMessageSave::EncodeList(const TBEMessageList& saveList) {
    BinaryWriter bw;
    TimelineListFormat::WriteHeader(bw, static_cast<int32_t>(saveList.size()));
    TBEMessageSave codec;
    for (const auto& tMsg : saveList) codec.BuildTBEMessageBinary(bw, *tMsg);
    return bw.ToArray();
}

void TBEMessageSave::SaveTBEMsg2MemStream(Stream& mStream, const TBEMessageList& saveList) {
    TimelineListFormat::WriteBlock(mStream, EncodeList(saveList), "the " + kWhat);
}

void TBEMessageSave::LoadTBEMessageBin(TBEMessageList& loadList, Stream& mStream) {
    // Closes the stream when reading throws as well as on success. Being declared before the
    // reader, it runs after the reader is destroyed.
    struct CloseAtEnd {
        Stream& s;
        ~CloseAtEnd() { s.Close(); }
    } closer{mStream};
    BinaryReader br(mStream);
    int32_t count = TimelineListFormat::ReadHeader(br, kWhat);
    TimelineListFormat::ReadRecords<TBEMessage>(
        br, count, loadList, kWhat, TakeMessage,
        [this](BinaryReader& r, TBEMessage& m) { BuildTBEMessageFromBinary(r, m); }, CheckMessage, GiveMessage);
}

void TBEMessageSave::LoadTBEMessageBin(TBEMessageList& loadList, const std::string& fileName) {
    FileStream file(fileName, FileMode::Open);
    LoadTBEMessageBin(loadList, file);
}

void TBEMessageSave::LoadTBEMessageromResourceBin(TBEMessageList& loadList, const std::string& fileName) {
    // A missing data service and a missing resource end in the same exception.
    DataReadManager* data = TINFO::data();
    std::optional<DataReadManager::Bytes> bytes = data ? data->LoadTBL(fileName) : std::nullopt;
    if (!bytes) throw FileNotFoundError("the packaged resource \"" + fileName + "\" is missing");
    LoadTBEMessageromBufferBin(loadList, *bytes);
}

void TBEMessageSave::LoadTBEMessageromBufferBin(TBEMessageList& loadList, const std::vector<uint8_t>& buffer) {
    MemoryStream stream(buffer);
    LoadTBEMessageBin(loadList, stream);
}

}  // namespace ballpark
