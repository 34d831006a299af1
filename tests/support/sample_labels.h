#pragma once

#include "tests/support/label_archive.h"

namespace test {

// The paper of a parcel label, 100 x 150 mm at 203 dpi: a box, four rules, ten lines of 25 characters, a Code
// 128 with its text and a QR Code of 100 bytes. Five lines and both barcodes are bound.
Json::Value ShippingLabel();

// The Code 128 shows its "tracking" and the QR Code its "link".
Json::Value ShippingRecord(int number = 0);

// A label of 5 x 5 mm at 2540 dpi, filled forty times over by a text of 120 large characters from the field
// "t" of `CostlyRecord`. Bound, it is drawn anew on each label of a sheet: about 0.1 s of work, while its
// pixels are few, so that a sheet of many costs little more than its labels.
Json::Value CostlyLabel(int rows = 1, int columns = 1);
std::string CostlyRecord();

// A paper with every kind of element, 100 x 100 mm at 254 dpi, with its one picture and a record.
Json::Value EveryElementLabel();
platform::Bytes EveryElementPicture();
Json::Value EveryElementRecord();

}  // namespace test
