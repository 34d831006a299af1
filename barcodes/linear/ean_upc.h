#pragma once

#include "barcodes/linear/encoder.h"

// The retail symbologies (ISO/IEC 15420): module patterns. A given check digit is not verified.
namespace BarcodeLib {

class EANEncoder : public BarcodeEncoder {
public:
    std::string CheckDigit(std::string_view text) const override;
};

class EAN8Encoder : public EANEncoder {
public:
    std::string Encode(std::string& text, bool addCheck) const override;
};

class EAN13Encoder : public EANEncoder {
public:
    std::string Encode(std::string& text, bool addCheck) const override;
};

class UPCAEncoder : public EANEncoder {
public:
    std::string Encode(std::string& text, bool addCheck) const override;
};

class UPCEEncoder : public EANEncoder {
public:
    std::string CheckDigit(std::string_view text) const override;
    std::string Encode(std::string& text, bool addCheck) const override;
};

// Puts back the zeros that UPC-E leaves out. Takes seven digits, or eight with the check digit.
std::string ExpandUPCEToUPCA(std::string_view text);

}  // namespace BarcodeLib
