#include "shell/bridge/font_delivery.h"

#include "platform/base/unicode.h"
#include "shell/stores/built_in_fonts.h"
#include "shell/stores/shared_blob.h"

void DeliverFonts(const platform::ScriptValue& callback, const platform::ProcessMessage& answer) {
    const auto deliver = [&](std::int32_t code, std::string_view name, std::u16string_view publishedName) {
        // The buffer owns the mapping, so the page may keep it for as long as it likes.
        if (const std::shared_ptr<SharedBlob> blob = OpenSharedBlob(publishedName)) {
            callback.Call({code, std::string(name), platform::ScriptBuffer{blob->Data(), blob}});
        }
    };
    for (const BuiltInFont& font : kBuiltInFonts) deliver(1, font.family, font.publishedName);
    for (std::size_t index = 0; index < answer.values.size(); ++index) {
        deliver(-1, answer.Text(index), platform::ToUtf16(answer.Text(index)));
    }
    callback.Call({0, "ok", nullptr});
}
