/*
 * Evaluates the four cubic B-spline weight polynomials, inverts the tridiagonal system that ties
 * curve points to control points, and hands both results to SISplineTBL::BuildImage. Column and
 * Matrix share no state and work in double, narrowing to float at the very end. Image fixes the
 * order BuildImage receives: columns 0 to 3, then matrices for n = 4 to 10.
 */
#include "tools/lib/SplineWeights.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "tables/SISplineTBL.h"

namespace ballpark {

std::vector<float> SplineWeights::Column(int k) {
    if (k < 0 || k > 3) throw std::out_of_range("SplineWeights::Column: 0 to 3");
    std::vector<float> column(257);
    // Both ends are sampled, u = 0 and u = 1, hence 257 values for 256 steps.
    for (int j = 0; j <= 256; ++j) {
        const double u = j / 256.0;
        double w = 0.0;
        switch (k) {
            // The four weights sum to 1 at a given u: at u = 0 columns 3, 2, 1 and 0 give 1/6,
            // 4/6, 1/6 and 0.
            case 3: w = (1.0 - u) * (1.0 - u) * (1.0 - u) / 6.0; break;
            case 2: w = (3.0 * u * u * u - 6.0 * u * u + 4.0) / 6.0; break;
            case 1: w = (-3.0 * u * u * u + 3.0 * u * u + 3.0 * u + 1.0) / 6.0; break;
            default: w = u * u * u / 6.0; break;
        }
        column[static_cast<std::size_t>(j)] = static_cast<float>(w);
    }
    return column;
}

std::vector<float> SplineWeights::Matrix(int n) {
    if (n < 2) throw std::out_of_range("SplineWeights::Matrix: n of 2 or more");
    // The curve at knot i is (Q[i] + 4 Q[i+1] + Q[i+2]) / 6 with Q[0] = Q[2] and Q[n+1] = Q[n-1]:
    // A x (Q[1] .. Q[n]) = P. The matrix is the inverse of A.
    const auto N = static_cast<std::size_t>(n);
    std::vector<double> a(N * N, 0.0), inv(N * N, 0.0);
    for (std::size_t i = 0; i < N; ++i) {
        inv[i * N + i] = 1.0;
        a[i * N + i] = 4.0 / 6.0;
        // The repeated end point folds into its neighbour: (Q[2] + 4 Q[1] + Q[2]) / 6 leaves 4/6
        // and 2/6. This needs a second column, so n = 1 is refused above.
        if (i == 0) {
            a[1] = 2.0 / 6.0;
        } else if (i == N - 1) {
            a[i * N + i - 1] = 2.0 / 6.0;
        } else {
            a[i * N + i - 1] = 1.0 / 6.0;
            a[i * N + i + 1] = 1.0 / 6.0;
        }
    }
    for (std::size_t c = 0; c < N; ++c) {  // Gauss-Jordan with partial pivoting
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < N; ++r)
            if (std::fabs(a[r * N + c]) > std::fabs(a[pivot * N + c])) pivot = r;
        for (std::size_t k = 0; k < N; ++k) {
            std::swap(a[c * N + k], a[pivot * N + k]);
            std::swap(inv[c * N + k], inv[pivot * N + k]);
        }
        // Copied first, since the loop overwrites the pivot with 1. It cannot be zero: in each row
        // of A the diagonal 4/6 outweighs the rest, 2/6 in total.
        const double d = a[c * N + c];
        for (std::size_t k = 0; k < N; ++k) {
            a[c * N + k] /= d;
            inv[c * N + k] /= d;
        }
        for (std::size_t r = 0; r < N; ++r) {
            if (r == c) continue;
            // Kept in a local because the loop clears a[r * N + c] when k reaches c.
            const double f = a[r * N + c];
            for (std::size_t k = 0; k < N; ++k) {
                a[r * N + k] -= f * a[c * N + k];
                inv[r * N + k] -= f * inv[c * N + k];
            }
        }
    }
    std::vector<float> out(N * N);
    for (std::size_t i = 0; i < N * N; ++i) out[i] = static_cast<float>(inv[i]);
    return out;
}

std::vector<std::uint8_t> SplineWeights::Image() {
    std::vector<std::vector<float>> positions;
    for (int k = 0; k < 4; ++k) positions.push_back(Column(k));
    std::vector<std::vector<float>> tables;
    for (int n = 4; n <= 10; ++n) tables.push_back(Matrix(n));
    return SISplineTBL::BuildImage(positions, tables);
}

}  // namespace ballpark
