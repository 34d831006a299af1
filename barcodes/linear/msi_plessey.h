#pragma once

#include "barcodes/linear/encoder.h"

// MSI Plessey, with its modulo 10 check digit: a module pattern.
namespace BarcodeLib {

class MSIPlesseyEncoder : public BarcodeEncoder {
public:
    std::string CheckDigit(std::string_view text) const override;
    std::string Encode(std::string& text, bool addCheck) const override;
};

}  // namespace BarcodeLib
