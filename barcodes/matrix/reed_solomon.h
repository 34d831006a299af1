#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Reed-Solomon error correction over GF(256), as QR Code and Data Matrix use it.
namespace BarcodeLib {

using Codewords = std::vector<std::uint8_t>;

// Products by logarithms. Zero gets a logarithm so large that any sum with it has the power zero,
// which keeps branches out of the coder's inner loop.
class GaloisField {
public:
    explicit constexpr GaloisField(unsigned polynomial) {
        m_logs[0] = kLogOfZero;
        unsigned power = 1;
        for (std::uint16_t log = 0; log < kOrder; ++log) {
            m_logs[power] = log;
            m_powers[log] = m_powers[log + kOrder] = static_cast<std::uint8_t>(power);
            power = power < 0x80 ? power << 1 : (power << 1) ^ polynomial;
        }
    }

    int Log(std::uint8_t value) const { return m_logs[value]; }
    std::uint8_t Power(int sumOfTwoLogs) const { return m_powers[sumOfTwoLogs]; }

private:
    static constexpr int kOrder = 255;
    static constexpr int kLogOfZero = 2 * kOrder;

    std::array<std::uint16_t, 256> m_logs{};
    std::array<std::uint8_t, 2 * kLogOfZero + 1> m_powers{};
};

class ReedSolomonCoder {
public:
    // The generator's roots are `checkCount` consecutive powers of two, from 2^firstRoot on.
    ReedSolomonCoder(const GaloisField& field, int firstRoot, int checkCount);

    Codewords CheckWords(std::span<const std::uint8_t> data) const;

private:
    const GaloisField& m_field;
    std::vector<int> m_generatorLogs;  // Highest degree first, without the leading 1.
};

}  // namespace BarcodeLib
