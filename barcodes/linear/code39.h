#pragma once

#include "barcodes/linear/encoder.h"

// Code 39 (ISO/IEC 16388) and its full-ASCII form: wide/narrow patterns.
namespace BarcodeLib {

class Code39Encoder : public BarcodeEncoder {
public:
    std::string CheckDigit(std::string_view text) const override;
    std::string Encode(std::string& text, bool addCheck) const override;
};

class Code39ExtEncoder : public Code39Encoder {
public:
    std::string Encode(std::string& text, bool addCheck) const override;
};

}  // namespace BarcodeLib
