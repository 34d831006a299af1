#pragma once

#include "barcodes/linear/encoder.h"

// Code 93 and its full-ASCII form: module patterns.
namespace BarcodeLib {

// In a working text, the bytes 0x80 to 0x83 stand for the shift characters ($), (%), (/) and (+).
class Code93Encoder : public BarcodeEncoder {
public:
    std::string CheckDigit(std::string_view text) const override;
    std::string Encode(std::string& text, bool addCheck) const override;

protected:
    std::string EncodeWithShifts(std::string& text, bool addCheck) const;
};

class Code93ExtEncoder : public Code93Encoder {
public:
    std::string Encode(std::string& text, bool addCheck) const override;
};

}  // namespace BarcodeLib
