#pragma once
// A 128-bit globally unique identifier with the runtime's text form: 32 lowercase hexadecimal digits
// in groups 8-4-4-4-12 joined by hyphens ("D" form, 36 characters). Parse also takes the "N" (32
// digits), "B" ({...}) and "P" ((...)) forms and upper-case digits; anything else throws GuidFormatError.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class GuidFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Guid {
public:
    // The empty guid (all zeros).
    Guid() = default;
    // The 16 bytes in text order (the first byte gives the first two digits).
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : m_bytes(bytes) {}

    // A new random (version 4) guid from the system's cryptographic random source.
    static Guid NewGuid();
    static Guid Empty() { return Guid(); }
    static Guid Parse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& out);

    // "D" form, lowercase.
    std::string ToString() const;
    const std::array<std::uint8_t, 16>& bytes() const { return m_bytes; }
    bool IsEmpty() const;

    friend bool operator==(const Guid& a, const Guid& b) = default;

private:
    std::array<std::uint8_t, 16> m_bytes{};
};

}  // namespace engine
