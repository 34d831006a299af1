#pragma once

#include <string_view>

#include "barcodes/matrix/qr/modules.h"

// QR Code, model 2 (ISO/IEC 18004).
class QRCodeEncoder {
public:
    static constexpr int kSmallestVersion = 0;
    static constexpr int kBestMask = -1;

    // The level is 0 to 3 (L, M, Q, H), the version 1 to 40, the mask 0 to 7. False for any other
    // value, for an empty text, and for one that does not fit; `autoExtend` lets a version grow.
    bool Encode(int level, int version, bool autoExtend, int mask, std::string_view text);

    int Version() const { return m_version; }
    int Mask() const { return m_mask; }
    int Side() const { return static_cast<int>(m_modules.size()); }
    bool IsDark(int x, int y) const { return m_modules[y][x]; }

private:
    int m_version = 0;
    int m_mask = 0;
    BarcodeLib::qr::Modules m_modules;
};
