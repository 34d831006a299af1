#pragma once

#include "barcodes/linear/encoder.h"

// Codabar, between the start character A and the stop character B: a wide/narrow pattern.
namespace BarcodeLib {

class CodabarEncoder : public BarcodeEncoder {
public:
    std::string Encode(std::string& text, bool addCheck) const override;
};

}  // namespace BarcodeLib
