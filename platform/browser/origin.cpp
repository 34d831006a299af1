#include "platform/browser/origin.h"

#include <webkit2/webkit2.h>

#include <regex>

#include "platform/browser/glib_support.h"

namespace platform {

std::string CompleteAddress(const std::string& address) {
    static const std::regex kScheme("^([a-z][a-z0-9+.-]*://|about:|data:)", std::regex::icase);
    return std::regex_search(address, kScheme) ? address : "http://" + address;
}

std::string OriginOf(const std::string& address) {
    if (address.starts_with("file:")) return "file://";
    const Handle<WebKitSecurityOrigin, webkit_security_origin_unref> origin(
        webkit_security_origin_new_for_uri(address.c_str()));
    return glib::Text(glib::String(webkit_security_origin_to_string(origin.get())).get());
}

}  // namespace platform
