#pragma once

#include <span>
#include <string>
#include <string_view>

#include "barcodes/render/linear.h"
#include "barcodes/render/matrix.h"

// Every symbology by its name, which is the one that label files hold.
namespace BarcodeLib {

struct LinearSymbology {
    enum class Caption { AsGiven, AsEncoded };

    std::string_view name;
    bool (*accepts)(std::string_view text, bool addCheck);
    std::string (*encode)(std::string& text, bool addCheck);  // Throws, as BarcodeEncoder::Encode does.
    LinearRenderer* draw;
    Caption caption = Caption::AsGiven;
};

struct MatrixSymbology {
    std::string_view name;
    MatrixRenderer* draw;
};

std::span<const LinearSymbology> LinearSymbologies();
std::span<const MatrixSymbology> MatrixSymbologies();

}  // namespace BarcodeLib
