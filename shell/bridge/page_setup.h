#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/browser/process_message.h"

// What the main process tells each page process as it starts.
struct PageSetup {
    std::filesystem::path programFolder;
    std::string siteAddress;
    // Only frames of these two origins get the page functions.
    std::string siteOrigin;
    std::string startOrigin;
    // The site's files that are served from memory; the others come from the network.
    std::vector<std::string> webFiles;

    std::vector<platform::ProcessMessage::Value> ToValues() const;
    static PageSetup FromMessage(const platform::ProcessMessage& message);

    bool Trusts(const std::string& origin) const;
    bool Intercepts(const std::string& method, const std::string& address) const;
};
