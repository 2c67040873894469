/*
 * Reads one raw float image into eleven arrays and serves them as read-only views. Both load entry
 * points go through LoadImage, which sizes the arrays, fills them and then keeps the raw bytes
 * that SaveDataBin writes back. The getters return spans over the member vectors, so views taken
 * earlier must not be used after a reload or Clear.
 */
#include "tables/SISplineTBL.h"

#include <stdexcept>

#include "tables/TBLBinary.h"
#include "tables/TBLForms.h"

namespace ballpark {

void SISplineTBL::Allocate() {
    for (std::vector<float>* p : {&SPPosition0, &SPPosition1, &SPPosition2, &SPPosition3})
        p->assign(kSampleCount, 0.0f);
    // Entry n - kMinTable must be the n x n table: n = 4 is entry 0 and n = 10 is entry 6. Table
    // 5, for example, gets 25 floats, which is 100 bytes of the image.
    std::vector<float>* tables[] = {&rapGTable4, &rapGTable5, &rapGTable6, &rapGTable7,
                                    &rapGTable8, &rapGTable9, &rapGTable10};
    for (int n = kMinTable; n <= kMaxTable; ++n)
        tables[n - kMinTable]->assign(static_cast<std::size_t>(n * n), 0.0f);
}

bool SISplineTBL::LoadImage(const std::string& tblName) {
    // Sizing must come before the read: ReadFloats is given no counts, only the arrays themselves.
    // It also resets old values to zero when the resource turns out to be missing.
    Allocate();
    std::optional<std::vector<std::uint8_t>> image = TBLRawImage::Load(tblName);
    if (!image) return false;
    // This list follows the order of the arrays in the file. Swapping two entries would put the
    // floats into the wrong arrays.
    TBLRawImage::ReadFloats(tblName, *image,
                            {SPPosition0, SPPosition1, SPPosition2, SPPosition3, rapGTable4, rapGTable5, rapGTable6,
                             rapGTable7, rapGTable8, rapGTable9, rapGTable10});
    // The bytes are moved only after ReadFloats has used them.
    m_RawImage = std::move(*image);
    return true;
}

bool SISplineTBL::Initialize(const std::string& tblName) { return LoadImage(tblName); }

void SISplineTBL::SaveDataBin(const std::string& tblName) { TBLBinary::WriteFile(tblName, m_RawImage); }

// The interface returns nothing here, so the result is dropped on purpose; a missing resource
// shows only as zero arrays.
void SISplineTBL::LoadDataBin(const std::string& tblName) { (void)LoadImage(tblName); }

// The matrix is row-major, so row r, column c is element r * n + c: for n = 5, row 2, column 3 is
// element 13.
std::span<const float> SISplineTBL::GetRapGTable(int n) const {
    switch (n) {
        case 4: return rapGTable4;
        case 5: return rapGTable5;
        case 6: return rapGTable6;
        case 7: return rapGTable7;
        case 8: return rapGTable8;
        case 9: return rapGTable9;
        case 10: return rapGTable10;
        default: return {};
    }
}

std::span<const float> SISplineTBL::GetPositionData(int index) const {
    switch (index) {
        case 0: return SPPosition0;
        case 1: return SPPosition1;
        case 2: return SPPosition2;
        case 3: return SPPosition3;
        default: return {};
    }
}

// Emptying the vectors makes the getters return empty spans again. The raw image is kept, so
// SaveDataBin can still write it.
void SISplineTBL::Clear() {
    for (std::vector<float>* p : {&SPPosition0, &SPPosition1, &SPPosition2, &SPPosition3, &rapGTable4, &rapGTable5,
                                  &rapGTable6, &rapGTable7, &rapGTable8, &rapGTable9, &rapGTable10})
        p->clear();
}

std::vector<std::uint8_t> SISplineTBL::BuildImage(const std::vector<std::vector<float>>& positions,
                                                   const std::vector<std::vector<float>>& tables) {
    // The sizes are checked because the image has no header to record them. Four arrays of 257
    // floats take 4112 bytes and the matrices' 371 floats take 1484, which gives the 5596 of
    // kImageSize.
    if (positions.size() != 4 || tables.size() != 7)
        throw std::invalid_argument("SISplineTBL::BuildImage: four sample arrays and seven tables are needed");
    for (const auto& p : positions) {
        if (p.size() != static_cast<std::size_t>(kSampleCount))
            throw std::invalid_argument("SISplineTBL::BuildImage: a sample array needs 257 values");
    }
    for (int n = kMinTable; n <= kMaxTable; ++n) {
        if (tables[static_cast<std::size_t>(n - kMinTable)].size() != static_cast<std::size_t>(n * n))
            throw std::invalid_argument("SISplineTBL::BuildImage: table " + std::to_string(n) + " needs n x n values");
    }
    return TBLRawImage::WriteFloats({positions[0], positions[1], positions[2], positions[3], tables[0], tables[1],
                                     tables[2], tables[3], tables[4], tables[5], tables[6]});
}

}  // namespace ballpark
