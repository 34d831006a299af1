#pragma once

#include "barcodes/linear/encoder.h"

// Code 128 (ISO/IEC 15417): module patterns. The check symbol is part of every one.
namespace BarcodeLib {

// Chooses the code sets itself. It reads UTF-8, in which three full-width characters mark up GS1
// data, and leaves the text as it is to be shown: without FNC1 and with plain parentheses.
class Code128Encoder : public BarcodeEncoder {
public:
    static constexpr char32_t kFnc1Mark = U'：';
    static constexpr char32_t kOpenMark = U'（';  // Around an application identifier; not encoded.
    static constexpr char32_t kCloseMark = U'）';

    static bool Takes(char32_t code);
    static int ValueInSetA(char32_t code);
    static int ValueInSetB(char32_t code);

    std::string Encode(std::string& text, bool addCheck) const override;
};

class Code128AEncoder : public Code128Encoder {
public:
    std::string Encode(std::string& text, bool addCheck) const override;
};

class Code128BEncoder : public Code128Encoder {
public:
    std::string Encode(std::string& text, bool addCheck) const override;
};

// Stays in code set C for digits; anything else is written in A or B.
class Code128CEncoder : public Code128Encoder {
public:
    std::string Encode(std::string& text, bool addCheck) const override;
};

}  // namespace BarcodeLib
