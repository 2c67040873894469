/*
 * Moves pitch trajectory rows between three forms: delimited text, binary and the authoring tools'
 * single-row file. ReadText is the one text parser, used by the table's Initialize as well as by
 * LoadData, which hands its bytes to LoadText. The field order is written out by hand in each
 * reader and writer, so a change to one form has to be made on both of its sides. Rows read from
 * text go into the map under their uid, and FindFromTBL looks them up there.
 */
#include "tables/SIBallDataTBL.h"

#include <stdexcept>

#include "engine/io/File.h"
#include "engine/text/Format.h"
#include "tables/TBLLoadError.h"
#include "tables/TBLRows.h"

namespace ballpark {

namespace {

// The check comes before the first write, so a rejected call leaves the list as it was. Nine
// points given copy the first seven; six throw.
void CopyPoints(std::array<Vector3, SIBallData::kPointCount>& list, const Vector3* points, std::size_t count) {
    if (points == nullptr || count < list.size())
        throw std::invalid_argument("SIBallData: a point list needs seven points, " + std::to_string(count) + " given");
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = points[i];
}

}  // namespace

void SIBallData::SetPointList1(const Vector3* points, std::size_t count) { CopyPoints(m_PointList1, points, count); }

void SIBallData::SetPointList2(const Vector3* points, std::size_t count) { CopyPoints(m_PointList2, points, count); }

void SIBallData::ReadText(const TBLTextRow& row) {
    const std::size_t fields = row.FieldCount();
    // Eight leading fields plus six point pairs of six floats make 8 + 36 = 44; a seventh pair
    // makes 50. The odd counts, 45 and 51, have the closing field, which is not read.
    const bool six = fields == 44 || fields == 45;
    if (!six && fields != 50 && fields != 51)
        throw TBLLoadError::AtLine(row.Table(), row.Line(),
                                   "a ball row has 44 or 45 fields (six points) or 50 or 51 (seven), not " +
                                       std::to_string(fields));
    TBLTextIn in(row);
    in(m_UID)(m_strName)(m_strNameUID)(m_strDesc)(m_fMaxSpeed)(m_fMinSpeed)(m_fCenterRate)(m_fEndRate);
    const int points = six ? kPointCount - 1 : kPointCount;
    // The lists are interleaved point by point, so both entries of point k must be read before
    // point k + 1.
    for (int k = 0; k < points; ++k) in(m_PointList1[static_cast<std::size_t>(k)])(m_PointList2[static_cast<std::size_t>(k)]);
    // The default is set explicitly because the object may still hold a seventh point from an
    // earlier row, as it does when LoadText reads several lines into one object.
    if (six) {
        m_PointList1[kPointCount - 1] = kDefaultPoint7;
        m_PointList2[kPointCount - 1] = kDefaultPoint7;
    }
}

void SIBallData::SaveData(const std::string& path) const {
    const std::string sep(TBL_FIELD_SEPARATOR);
    std::string line;
    auto add = [&](const std::string& field) {
        line += field;
        line += sep;
    };
    add(std::to_string(m_UID));
    add(m_strName);
    add(std::to_string(m_strNameUID));
    add(m_strDesc);
    for (float v : {m_fMaxSpeed, m_fMinSpeed, m_fCenterRate, m_fEndRate}) add(ToString(v));
    for (std::size_t k = 0; k < kPointCount; ++k) {
        for (const Vector3* p : {&m_PointList1[k], &m_PointList2[k]}) {
            add(ToString(p->x));
            add(ToString(p->y));
            add(ToString(p->z));
        }
    }
    // The closing field has no separator after it, which makes 51 fields, a count ReadText accepts
    // as a seven-point row.
    line += "0";
    File::WriteAllText(path, line);
}

void SIBallData::LoadData(const std::string& path) {
    const auto bytes = File::TryReadAllBytes(path);
    if (!bytes) throw TBLLoadError(path, "", "the ball file cannot be read");
    // The view refers to the buffer in bytes, which therefore has to live until LoadText returns.
    LoadText(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

void SIBallData::LoadText(const std::string& name, std::string_view text) {
    const std::vector<std::string_view> lines = TBLText::SplitLines(text);
    if (lines.empty()) throw TBLLoadError(name, "", "the ball file has no line");
    // Parsing works on a copy because ReadText fills members as it goes and may throw halfway.
    // Members it does not set, such as iPointSize, keep their present values through the copy.
    SIBallData read = *this;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line numbers in errors count from 1, hence i + 1.
        const TBLTextRow row(name, static_cast<int>(i + 1), lines[i]);
        read.ReadText(row);
    }
    *this = std::move(read);
}

bool SIBallDataTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& text) {
        SIBallData row;
        row.ReadText(text);
        const std::uint32_t key = row.m_UID;
        TBLRows::Add(m_BallDataTBL, key, std::move(row), text);
    });
    return true;
}

void SIBallDataTBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        for (const auto& [uid, row] : m_BallDataTBL) {
            // Six 4-byte values and fourteen 12-byte points give 24 + 168 = 192 bytes. LoadDataBin
            // must read them in this same order.
            out(row.m_UID)(row.m_strNameUID)(row.m_fMaxSpeed)(row.m_fMinSpeed)(row.m_fCenterRate)(row.m_fEndRate);
            for (std::size_t k = 0; k < SIBallData::kPointCount; ++k) out(row.m_PointList1[k])(row.m_PointList2[k]);
        }
    });
}

void SIBallDataTBL::LoadDataBin(const std::string& tblName) {
    (void)TBLBinary::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        // A fresh row per record leaves the name and description empty, since the binary form has
        // neither.
        SIBallData row;
        in(row.m_UID)(row.m_strNameUID)(row.m_fMaxSpeed)(row.m_fMinSpeed)(row.m_fCenterRate)(row.m_fEndRate);
        for (std::size_t k = 0; k < SIBallData::kPointCount; ++k) in(row.m_PointList1[k])(row.m_PointList2[k]);
        const std::uint32_t key = row.m_UID;
        TBLRows::Add(m_BallDataTBL, key, std::move(row), in);
    });
}

bool SIBallDataTBL::FindFromTBL(std::uint32_t uid, const SIBallData*& row) const {
    // The caller's pointer is overwritten on a miss too, and is then null.
    row = m_BallDataTBL.Find(uid);
    return row != nullptr;
}

}  // namespace ballpark
