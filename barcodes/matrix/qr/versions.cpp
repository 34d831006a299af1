#include "barcodes/matrix/qr/versions.h"

namespace BarcodeLib::qr {
namespace {

constexpr GaloisField kField(0x11D);

// By level and version.
constexpr std::uint8_t kBlockCounts[kLevelCount][kMaxVersion] = {
    {1, 1, 1, 1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7,  8,
     8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8,  10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {1,  1,  2,  4,  4,  4,  5,  6,  8,  8,  11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
};
constexpr std::uint8_t kCheckWordsPerBlock[kLevelCount][kMaxVersion] = {
    {7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
};

int AlignmentCount(int version) {
    return version == 1 ? 0 : version / 7 + 2;
}

// What the function patterns leave.
int CodewordCount(int version) {
    const int side = SideOf(version);
    const int finders = 3 * 8 * 8;
    const int timing = 2 * (side - 16);
    const int format = 2 * 15 + 1;
    const int versionInformation = version >= 7 ? 2 * 18 : 0;
    // Three alignment patterns give way to finders, and some share five modules with the timing.
    const int count = AlignmentCount(version);
    const int alignment = count == 0 ? 0 : 25 * (count * count - 3) - 2 * 5 * (count - 2);
    return (side * side - finders - timing - format - versionInformation - alignment) / 8;
}

}  // namespace

std::vector<int> AlignmentCentres(int version) {
    const int count = AlignmentCount(version);
    if (count == 0) return {};

    // Even steps back from the last centre, the first gap taking up the slack. The standard rounds
    // the step up everywhere but in version 32.
    const int first = 6;
    const int last = SideOf(version) - 7;
    const int step = version == 32 ? 26 : ((last - first - 1) / (2 * (count - 1)) + 1) * 2;
    std::vector<int> centres{first};
    for (int i = count - 2; i >= 0; --i) centres.push_back(last - i * step);
    return centres;
}

int DataCapacity(int version, int level) {
    return CodewordCount(version) -
           kBlockCounts[level][version - 1] * kCheckWordsPerBlock[level][version - 1];
}

Codewords AddErrorCorrection(const Codewords& data, int version, int level) {
    const std::size_t blocks = kBlockCounts[level][version - 1];
    const ReedSolomonCoder coder(kField, 0, kCheckWordsPerBlock[level][version - 1]);
    // Where the data do not divide evenly, the last blocks hold one codeword more.
    const std::size_t shortLength = data.size() / blocks;
    const std::size_t shortBlocks = blocks - data.size() % blocks;

    Codewords all(CodewordCount(version));
    std::span<const std::uint8_t> rest = data;
    for (std::size_t b = 0; b < blocks; ++b) {
        const auto block = rest.first(b < shortBlocks ? shortLength : shortLength + 1);
        rest = rest.subspan(block.size());
        for (std::size_t i = 0; i < shortLength; ++i) all[i * blocks + b] = block[i];
        if (b >= shortBlocks) all[shortLength * blocks + b - shortBlocks] = block.back();

        const Codewords check = coder.CheckWords(block);
        for (std::size_t i = 0; i < check.size(); ++i) all[data.size() + i * blocks + b] = check[i];
    }
    return all;
}

}  // namespace BarcodeLib::qr
