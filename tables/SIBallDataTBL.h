#pragma once
// SIBallDataTBL: pitch trajectories by uid (table 37, eTBL_BALLDTA_TBL): the speed range, the rates
// of the zone plane and of the end of the flight, and two lists of seven control points between which
// the flown path lies.
//
// Text row (fields split on U+318D): uid, name, name string id, description, max speed, min speed,
// centre rate, end rate, then for each point k the x, y, z of list 1 and the x, y, z of list 2, and
// an optional closing "0". A row of 44 or 45 fields carries six points, point 7 of both lists then
// being (0, 1, 23); a row of 50 or 51 fields carries seven; any other count is an error naming the
// table and the line. The authoring tools' ball file is the same row, read by the same reader.
// Binary row (192 bytes): uid, name string id, the four rates, the seven point pairs; no name or
// description.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/collections/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "tables/TBLObject.h"

namespace ballpark {

class TBLTextRow;

class SIBallData {
public:
    static constexpr int kPointCount = 7;
    // Point 7 of a six-point row: past the plate, in data space.
    static constexpr Vector3 kDefaultPoint7{0.0f, 1.0f, 23.0f};

    std::uint32_t m_UID = 0;
    std::string m_strName;
    std::uint32_t m_strNameUID = 0;
    std::string m_strDesc;
    float m_fMaxSpeed = 0.0f;
    float m_fMinSpeed = 0.0f;
    float m_fCenterRate = 0.0f;
    float m_fEndRate = 0.0f;
    std::array<Vector3, kPointCount> m_PointList1{};
    std::array<Vector3, kPointCount> m_PointList2{};
    std::int32_t iPointSize = 0;
    std::uint8_t m_EndLine = 0;

    const std::array<Vector3, kPointCount>& POINT_LIST1() const { return m_PointList1; }
    const std::array<Vector3, kPointCount>& POINT_LIST2() const { return m_PointList2; }
    // Copy the first seven entries; fewer than seven throws std::invalid_argument.
    void SetPointList1(const Vector3* points, std::size_t count);
    void SetPointList2(const Vector3* points, std::size_t count);

    // Authoring: the row as one UTF-8 line in the text-row order, each of the fifty values followed
    // by U+318D and the line ending with "0".
    void SaveData(const std::string& path) const;
    // Authoring: reads every line of the file (the last line wins) and only then takes it; a missing
    // or empty file, or a bad line, throws (TBLLoadError naming the file and the line) and changes
    // nothing.
    void LoadData(const std::string& path);
    // LoadData of a file's text; name stands for the file in errors.
    void LoadText(const std::string& name, std::string_view text);

    // Reads a text row (see the header comment for the field counts).
    void ReadText(const TBLTextRow& row);
};

class SIBallDataTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // True and the row when the uid is present.
    bool FindFromTBL(std::uint32_t uid, const SIBallData*& row) const;

    OrderedMap<std::uint32_t, SIBallData> m_BallDataTBL;
};

}  // namespace ballpark
