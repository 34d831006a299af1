/*
 * Computes Reed-Solomon check words modulo the prime 929: the data, as a polynomial, are divided
 * by the generator of the wanted level, and the negated remainder is appended, which makes the
 * whole sequence divisible by that generator.
 */
#include "barcodes/matrix/pdf417/error_correction.h"

#include <array>

namespace BarcodeLib::pdf417 {
namespace {

constexpr int kModulus = 929;

int Negate(int value) {
    return (kModulus - value % kModulus) % kModulus;
}

// (x - 3)(x - 3^2)(x - 3^3)..., the highest degree first.
const std::vector<int>& Generator(int level) {
    // Built once for all levels, as each generator extends the one below it by further roots.
    static const auto kGenerators = [] {
        std::array<std::vector<int>, kMaxErrorLevel + 1> generators;
        std::vector<int> product{1};
        int root = 1;
        for (int l = 0; l <= kMaxErrorLevel; ++l) {
            while (std::ssize(product) <= CheckWordCount(l)) {
                root = root * 3 % kModulus;
                product.push_back(0);
                // Runs downwards so that product[i - 1] is still the old value. After the roots 3
                // and 9 the coefficients are 1, 917, 27.
                for (std::size_t i = product.size() - 1; i > 0; --i) {
                    product[i] = (product[i] + Negate(root) * product[i - 1]) % kModulus;
                }
            }
            generators[l] = product;
        }
        return generators;
    }();
    return kGenerators[level];
}

}  // namespace

void AppendCheckWords(std::vector<int>& codewords, int level) {
    const std::vector<int>& generator = Generator(level);
    const std::size_t dataCount = codewords.size();

    // Long division. A term gathers at most 512 products below 929^2, so it is reduced only once.
    std::vector<int> dividend = codewords;
    dividend.resize(dataCount + CheckWordCount(level));
    for (std::size_t lead = 0; lead < dataCount; ++lead) {
        // The generator leads with 1, so this multiple cancels the leading term.
        const int factor = Negate(dividend[lead]);
        for (std::size_t i = 1; i < generator.size(); ++i) {
            dividend[lead + i] += factor * generator[i];
        }
    }
    for (std::size_t i = dataCount; i < dividend.size(); ++i) {
        codewords.push_back(Negate(dividend[i]));
    }
}

}  // namespace BarcodeLib::pdf417
