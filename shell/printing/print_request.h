#pragma once

#include <cstdint>
#include <string>

struct PrintRequest {
    std::int32_t requestId = 0;  // The page's own number, returned with the answer.
    std::int32_t copies = 0;
    std::int32_t printDefault = 0;  // Not 0: a bound element without a value prints its own content.
    // In 0.01 mm; a negative one keeps the label's own margin.
    std::int32_t marginLeft = -1;
    std::int32_t marginTop = -1;
    std::int32_t marginRight = -1;
    std::int32_t marginBottom = -1;
    std::string labelBase64;
    std::string printData;  // JSON: one record, or an array of them.
    std::u16string printerName;
};

// A print whose data goes to the web service first; what comes back is printed.
struct CloudPrintRequest : PrintRequest {
    std::int32_t uniqueKey = 0;
    std::string accessToken;
    std::string signSecret;  // Held for this request only: never stored, never logged.
    std::u16string userId;
    std::u16string labelId;
    std::u16string primaryKey;
};
