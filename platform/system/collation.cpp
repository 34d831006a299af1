/*
 * Compares two UTF-16 texts through one ICU collator, which the first call opens and later calls
 * share.
 */
#include "platform/system/collation.h"

#include <unicode/ucol.h>

#include "platform/base/handle.h"

namespace platform {

bool CollateLess(std::u16string_view a, std::u16string_view b) {
    static const Handle<UCollator, ucol_close> collator([] {
        UErrorCode status = U_ZERO_ERROR;
        return ucol_open("zh_CN", &status);
    }());
    // Without a collator every pair counts as a tie, so the order falls back to code units and
    // stays consistent.
    const UCollationResult order =
        collator ? ucol_strcoll(collator.get(), a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                                static_cast<std::int32_t>(b.size()))
                 : UCOL_EQUAL;
    return order == UCOL_EQUAL ? a < b : order == UCOL_LESS;
}

}  // namespace platform
