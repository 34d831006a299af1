#pragma once

#include "barcodes/linear/encoder.h"

// POSTNET: full and half bars between two frame bars.
namespace BarcodeLib {

class PostNetEncoder : public BarcodeEncoder {
public:
    std::string CheckDigit(std::string_view text) const override;
    std::string Encode(std::string& text, bool addCheck) const override;
};

}  // namespace BarcodeLib
