#pragma once

#include "barcodes/render/linear.h"

// EAN and UPC have fixed layouts, with the digits between the guard bars. Of the options they read the module
// width, the bar height and whether to show the text, which must have all the digits of the symbol.
namespace BarcodeLib {

LinearRenderer DrawEAN8Symbol;
LinearRenderer DrawEAN13Symbol;
LinearRenderer DrawUPCASymbol;
LinearRenderer DrawUPCESymbol;

}  // namespace BarcodeLib
