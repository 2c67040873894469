/*
 * Derives broken copies of a table image and judges how a loader takes them. Each variant starts
 * from the untouched file, and every random choice is drawn from the caller's generator, so the
 * same seed, file and edit count give the same list in the same order.
 */
#include "support/tables/TBLDamage.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "tables/TBLLoadError.h"

namespace ballpark {

std::vector<std::vector<std::uint8_t>> TBLDamagedVariants(const std::vector<std::uint8_t>& file,
                                                          engine::SystemRandom& rng, int edits) {
    using Bytes = std::vector<std::uint8_t>;
    std::vector<Bytes> variants;
    // Lengths 0 to 47, always short of the whole file: a 10-byte file gives ten prefixes, the
    // longest 9 bytes.
    for (std::size_t n = 0; n < file.size() && n < 48; ++n) variants.emplace_back(file.begin(), file.begin() + n);
    for (int i = 0; i < 16 && !file.empty(); ++i) {
        const std::size_t n = static_cast<std::size_t>(rng.Next(static_cast<int>(file.size())));
        variants.emplace_back(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
    }
    const Bytes inserts[] = {{0xE3, 0x86, 0x8D}, {'\n'}, {'\r'}, {0xFF}, {0x80}, {0xFF, 0xFF, 0xFF, 0x7F}, {'-'}, {0}};
    for (int i = 0; i < edits; ++i) {
        Bytes v = file;
        const int count = 1 + rng.Next(3);
        for (int e = 0; e < count; ++e) {
            // Drawn anew for each edit because the size changes. Once drops have emptied the copy,
            // only an insert still has an effect.
            const std::size_t at = v.empty() ? 0 : static_cast<std::size_t>(rng.Next(static_cast<int>(v.size())));
            switch (rng.Next(3)) {
                case 0:
                    // The drawn value can equal the old one, so a variant may match the file.
                    if (!v.empty()) v[at] = static_cast<std::uint8_t>(rng.Next(256));
                    break;
                case 1: {
                    // The bound 8 is the number of entries in inserts; change the two together.
                    const Bytes& insert = inserts[rng.Next(8)];
                    v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), insert.begin(), insert.end());
                    break;
                }
                default:
                    if (!v.empty()) v.erase(v.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
            }
        }
        variants.push_back(std::move(v));
    }
    return variants;
}

void ExpectLoadsOrFailsNaming(const std::function<void()>& load, const std::string& table) {
    try {
        // A plain return passes; an exception outside std::exception goes on to the caller.
        load();
    } catch (const TBLLoadError& e) {
        EXPECT_NE(std::string(e.what()).find(table), std::string::npos) << e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << table << ": " << typeid(e).name() << ": " << e.what();
    }
}

}  // namespace ballpark
