#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/base/bytes.h"
#include "shell/service/prompter.h"

// The print service's installer package: where it comes from, where it is kept, and how it is run.
class ServiceInstaller {
public:
    // `downloadHost` may end in ":port". `trustedCaFile` names the authorities that vouch for that server and
    // for the package's signer; empty, they are the system's.
    ServiceInstaller(const std::filesystem::path& filesFolder, std::string downloadHost,
                     std::filesystem::path trustedCaFile);

    // For a worker: the whole package, or nothing. `progress` hears of each new percentage.
    std::optional<platform::Bytes> Download(std::stop_token stop,
                                            const std::function<void(int)>& progress) const;

    // Stores the whole package, or none of it and tells the user why.
    bool Save(platform::ByteView package, Prompter& user) const;

    // Runs the stored package and waits for it; true when it installed the service. If there is none, or the
    // user wants a new one, `download` must first fetch and save it, and say whether it did.
    bool Install(const std::function<bool()>& download, Prompter& user) const;

private:
    bool RunInstaller(Prompter& user) const;

    std::filesystem::path m_package;
    std::string m_downloadHost;
    std::filesystem::path m_trustedCaFile;
};
