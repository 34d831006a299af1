#pragma once

#include "barcodes/matrix/qr/modules.h"

// How hard a masked QR Code is to scan.
namespace BarcodeLib::qr {

// Points for long runs, blocks of one colour, false finders and imbalance; lower is better.
int Penalty(const Modules& dark);

}  // namespace BarcodeLib::qr
