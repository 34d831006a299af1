/*
 * Makes certificates, signatures and a small installer package by running openssl, wixl and
 * osslsigncode, which have to be installed. An Authority creates its key and its self-signed
 * certificate once and keeps them in its own folder; CertifyServer and Sign both go through Issue,
 * which signs a new key with them. A tool that fails throws, so a test stops there rather than
 * going on without a file.
 */
#include "tests/support/authority.h"

#include <stdexcept>

#include "tests/support/child_process.h"

namespace test {
namespace {

void Run(const std::vector<std::string>& command) {
    const CommandResult result = RunCommand(command);
    // The output holds both streams, so the tool's own error text ends up in the exception.
    if (result.exitCode != 0) throw std::runtime_error(command[0] + " failed: " + result.output);
}

void MakeKey(const std::filesystem::path& file) {
    Run({"openssl", "genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", file});
}

}  // namespace

std::string UnsignedInstaller() {
    const TempFolder folder;
    // The installer test looks for the manufacturer's name in the finished package in order to
    // alter it, so the two must change together.
    WriteFile(folder / "setup.wxs", R"(<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
        <Product Id="*" Name="Test print service" Language="1033" Version="1.0.0" Manufacturer="Nobody"
                 UpgradeCode="6F1B0C52-3A47-4D0E-9C11-52E8A7D4B901">
            <Package InstallerVersion="200"/>
            <Directory Id="TARGETDIR" Name="SourceDir"/>
        </Product></Wix>)");
    Run({"wixl", "-o", folder / "setup.msi", folder / "setup.wxs"});
    return ReadFile(folder / "setup.msi");
}

Authority::Authority() {
    MakeKey(m_folder / "ca.key");
    Run({"openssl", "req", "-x509", "-key", m_folder / "ca.key", "-subj", "/CN=Test authority", "-days", "2",
         "-out", CaFile()});
}

std::filesystem::path Authority::Issue(const std::string& name, const std::string& extensions,
                                       int days) const {
    // The files are named after `name`, so issuing for the same name again overwrites the earlier
    // key and certificate.
    const std::string stem = m_folder / name;
    MakeKey(stem + ".key");
    // The extensions are given when the authority signs, and openssl reads them from a file.
    WriteFile(stem + ".ext", extensions);
    Run({"openssl", "req", "-new", "-key", stem + ".key", "-subj", "/CN=" + name, "-out", stem + ".csr"});
    // With days at -1 the certificate ends a day before now, which is how an expired one is made.
    Run({"openssl", "x509", "-req", "-in", stem + ".csr", "-CA", CaFile(), "-CAkey", m_folder / "ca.key",
         "-days", std::to_string(days), "-extfile", stem + ".ext", "-out", stem + ".crt"});
    // Certificate and key share one file, so a single path is enough for a server or for signing.
    WriteFile(stem + ".pem", ReadFile(stem + ".crt") + ReadFile(stem + ".key"));
    return stem + ".pem";
}

std::filesystem::path Authority::CertifyServer(const std::string& address, int days) const {
    return Issue(address, "subjectAltName=IP:" + address, days);
}

std::string Authority::Sign(const std::string& package, const std::string& usage) const {
    // A usage other than codeSigning still gives a valid signature, but by a certificate issued
    // for another purpose.
    const std::filesystem::path publisher = Issue("publisher", "extendedKeyUsage=" + usage, 2);
    const TempFolder folder;
    WriteFile(folder / "plain.msi", package);
    Run({"osslsigncode", "sign", "-certs", publisher, "-key", publisher, "-in", folder / "plain.msi", "-out",
         folder / "signed.msi"});
    // The content is read before the folder is removed at the end of this function.
    return ReadFile(folder / "signed.msi");
}

}  // namespace test
