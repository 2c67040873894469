#pragma once
// SISplineTBL: the precomputed weights of the pitch and move splines (table 1, eTBL_SPLINE_DATA).
// SPPosition0 to SPPosition3 sample the four weights of a cubic segment at the parameters 0, 1/256,
// ..., 1 (257 samples each); rapGTable4 to rapGTable10 are the n x n matrices (row-major) that turn n
// given points into the spline's control points.
//
// Its file is one raw image of little-endian float32 arrays, the same bytes for the text and the
// binary resource and with no header: the four sample arrays (1028 bytes each), then the seven
// matrices (64, 100, 144, 196, 256, 324 and 400 bytes), 5596 bytes in all; later bytes are not read.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tables/TBLObject.h"

namespace ballpark {

class SISplineTBL : public TBLObject {
public:
    static constexpr int kSampleCount = 257;
    static constexpr int kMinTable = 4;
    static constexpr int kMaxTable = 10;
    static constexpr std::size_t kImageSize = 5596;

    // Reads the resource; false when it is missing (after the common warning).
    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    // Writes the loaded image unchanged (the file form is the same for both paths).
    void SaveDataBin(const std::string& tblName) override;
    // Reads the resource; a missing one leaves every array zero.
    void LoadDataBin(const std::string& tblName) override;

    // The n x n matrix for n = 4 to 10; empty for any other n or before a load.
    std::span<const float> GetRapGTable(int n) const;
    // SPPosition0 to SPPosition3 for 0 to 3; empty for any other value or before a load.
    std::span<const float> GetPositionData(int index) const;
    // Drops all eleven arrays.
    void Clear();

    // The image as it was read (empty before a load).
    const std::vector<std::uint8_t>& RawImage() const { return m_RawImage; }

    // The image of a set of arrays, for tools and tests (sizes as above).
    static std::vector<std::uint8_t> BuildImage(const std::vector<std::vector<float>>& positions,
                                                const std::vector<std::vector<float>>& tables);

    std::vector<float> SPPosition0;
    std::vector<float> SPPosition1;
    std::vector<float> SPPosition2;
    std::vector<float> SPPosition3;
    std::vector<float> rapGTable4;
    std::vector<float> rapGTable5;
    std::vector<float> rapGTable6;
    std::vector<float> rapGTable7;
    std::vector<float> rapGTable8;
    std::vector<float> rapGTable9;
    std::vector<float> rapGTable10;

private:
    bool LoadImage(const std::string& tblName);
    void Allocate();

    std::vector<std::uint8_t> m_RawImage;
};

}  // namespace ballpark
