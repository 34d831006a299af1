/*
 * Builds a generator polynomial once, in the constructor, and then divides each run of data by it
 * to get the check words.
 */
#include "barcodes/matrix/reed_solomon.h"

namespace BarcodeLib {

// The field is kept by reference, so it must outlive the coder.
ReedSolomonCoder::ReedSolomonCoder(const GaloisField& field, int firstRoot, int checkCount) : m_field(field) {
    Codewords generator(checkCount + 1);
    generator[0] = 1;
    for (int degree = 1; degree <= checkCount; ++degree) {
        const int rootLog = firstRoot + degree - 1;
        for (int i = degree; i > 0; --i) {
            // Multiplies by x + 2^rootLog. i runs down so that generator[i - 1] still belongs to
            // the previous degree.
            generator[i] ^= field.Power(field.Log(generator[i - 1]) + rootLog);
        }
    }
    m_generatorLogs.reserve(checkCount);
    for (int i = 1; i <= checkCount; ++i) m_generatorLogs.push_back(field.Log(generator[i]));
}

Codewords ReedSolomonCoder::CheckWords(std::span<const std::uint8_t> data) const {
    // Long division in place; the remainder is what ends up behind the data.
    const GaloisField& field = m_field;
    Codewords dividend(data.begin(), data.end());
    dividend.resize(data.size() + m_generatorLogs.size());
    const auto remainder = dividend.begin() + std::ssize(data);
    // The leading word is not cleared, as nothing reads it again.
    for (auto lead = dividend.begin(); lead != remainder; ++lead) {
        const int factorLog = field.Log(*lead);
        auto term = lead;
        for (const int log : m_generatorLogs) *++term ^= field.Power(log + factorLog);
    }
    return {remainder, dividend.end()};
}

}  // namespace BarcodeLib
