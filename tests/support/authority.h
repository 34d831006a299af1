#pragma once

#include <filesystem>
#include <string>

#include "tests/support/files.h"

namespace test {

// A real, if nearly empty, Windows Installer package.
std::string UnsignedInstaller();

// A throwaway certificate authority.
class Authority {
public:
    Authority();

    std::filesystem::path CaFile() const { return m_folder / "ca.pem"; }

    // A PEM file with a key and a certificate for a server. With -1 days it has expired.
    std::filesystem::path CertifyServer(const std::string& address, int days = 2) const;

    // The package with the Authenticode signature of a publisher that this authority vouches for, for
    // `usage`.
    std::string Sign(const std::string& package, const std::string& usage = "codeSigning") const;

private:
    std::filesystem::path Issue(const std::string& name, const std::string& extensions, int days) const;

    TempFolder m_folder;
};

}  // namespace test
