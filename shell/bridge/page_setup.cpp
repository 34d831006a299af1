#include "shell/bridge/page_setup.h"

#include <algorithm>

#include "platform/base/unicode.h"
#include "shell/provider/addresses.h"

std::vector<platform::ProcessMessage::Value> PageSetup::ToValues() const {
    std::vector<platform::ProcessMessage::Value> values{programFolder.string(), siteAddress, siteOrigin,
                                                        startOrigin};
    values.insert(values.end(), webFiles.begin(), webFiles.end());
    return values;
}

PageSetup PageSetup::FromMessage(const platform::ProcessMessage& message) {
    PageSetup setup{message.Text(0), message.Text(1), message.Text(2), message.Text(3)};
    for (std::size_t index = 4; index < message.values.size(); ++index)
        setup.webFiles.push_back(message.Text(index));
    return setup;
}

bool PageSetup::Trusts(const std::string& origin) const {
    return !origin.empty() && (origin == siteOrigin || origin == startOrigin);
}

bool PageSetup::Intercepts(const std::string& method, const std::string& address) const {
    const auto [kind, name] = ReadAddress(address, siteAddress);
    switch (kind) {
        case InterceptedAddress::Kind::SiteFile:
            return std::ranges::count(webFiles, platform::ToUtf8(name)) > 0;
        case InterceptedAddress::Kind::Picture: return true;
        case InterceptedAddress::Kind::Print: return method == "POST" || method == "OPTIONS";
        case InterceptedAddress::Kind::None: break;
    }
    return false;
}
