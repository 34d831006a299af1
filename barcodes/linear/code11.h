#pragma once

#include "barcodes/linear/encoder.h"

// Code 11: a module pattern, whose wide elements are two modules.
namespace BarcodeLib {

class Code11Encoder : public BarcodeEncoder {
public:
    std::string CheckDigit(std::string_view text) const override;
    std::string Encode(std::string& text, bool addCheck) const override;
};

}  // namespace BarcodeLib
