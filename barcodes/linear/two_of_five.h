#pragma once

#include "barcodes/linear/encoder.h"

// Standard and Interleaved 2 of 5: wide/narrow patterns.
namespace BarcodeLib {

class Standard2of5Encoder : public BarcodeEncoder {
public:
    std::string CheckDigit(std::string_view text) const override;
    std::string Encode(std::string& text, bool addCheck) const override;
};

// Digits go in pairs, so a 0 is put in front where their count, check digit included, is odd.
class Interleaved2of5Encoder : public Standard2of5Encoder {
public:
    std::string Encode(std::string& text, bool addCheck) const override;
};

}  // namespace BarcodeLib
