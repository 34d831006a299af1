/*
 * Chooses what a text or barcode shows for one record: its own text when it is not bound,
 * otherwise the field's value, formatted if there is a format.
 */
#include "label/elements/binding.h"

#include "label/data/fields.h"

namespace vorlen {

std::string TextBinding::TextFor(const RenderPass& pass, FormatStyle style) const {
    if (dataSource.empty()) return text;

    std::optional<std::string> value;
    if (!format.empty()) {
        value = FormatValue(style, formatType, format, dataSource, pass.record, pass.scripts);
    } else {
        value = GetFieldText(pass.record, dataSource);
        // An empty field is as good as none, except for the texts of a thumbnail.
        if (value == "" && !(pass.thumbnail && style == FormatStyle::Text)) value.reset();
    }
    // A failed format falls back like a missing field, but a format that succeeds with an empty
    // result stays empty even with printDefault.
    return value.value_or(pass.printDefault ? text : "");
}

bool ReadTextBinding(const Keys& keys, TextBinding& binding) {
    if (keys.ReadNotEmpty("dataSource", binding.dataSource)) {
        keys.Read("format", binding.format);
        keys.Read("formatType", binding.formatType, {0, 2});
        keys.Read("flowId", binding.flowId);
    }
    return keys.ReadNotEmpty("text", binding.text);
}

}  // namespace vorlen
