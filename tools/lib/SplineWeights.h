#pragma once
// SplineWeights: the standard content of the spline data table: the four weight curves of a uniform
// cubic B-spline segment sampled at 257 parameters, and for n = 4 to 10 the n x n matrices that turn
// n given points into control points of a spline that passes through them (the end control points
// repeat the second one from each end). Computed in double precision, stored as float32.
#include <cstdint>
#include <vector>

namespace ballpark {

class SplineWeights final {
public:
    SplineWeights() = delete;

    // Column k (0 to 3) of the sample curves: column 3 weights the first point of a segment's window
    // and column 0 the last; 257 values.
    static std::vector<float> Column(int k);
    // The row-major n x n point-to-control-point matrix.
    static std::vector<float> Matrix(int n);
    // The whole table image (5596 bytes).
    static std::vector<std::uint8_t> Image();
};

}  // namespace ballpark
