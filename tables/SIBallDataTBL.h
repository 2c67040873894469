#pragma once
// SIBallDataTBL: pitch trajectories by uid (table 37, eTBL_BALLDTA_TBL): the speed range, the rates
// of the zone plane and of the end of the flight, and two lists of seven control points between which
// the flown path lies.
//
// Text row (fields split on U+318D): uid, name, name string id, description, max speed, min speed,
// centre rate, end rate, then for each point k the x, y, z of list 1 and the x, y, z of list 2. A row
// of at most 45 fields carries six points; point 6 of both lists is then (0, 1, -3).
// Binary row (192 bytes): uid, name string id, the four rates, the seven point pairs; no name or
// description.
#include <array>
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "tables/TBLObject.h"

namespace ballpark {

class TBLTextRow;

class SIBallData {
public:
    static constexpr int kPointCount = 7;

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
    // Authoring: reads every line of the file into this row (the last line wins); a line of fewer
    // than 45 fields carries six points and gets (0, 1, 23) as point 6.
    void LoadData(const std::string& path);

    // Reads a text row; sixPointLimit is the largest field count that still means six points, and
    // point6 the point 6 such a row gets.
    void ReadText(const TBLTextRow& row, std::size_t sixPointLimit, const Vector3& point6);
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
