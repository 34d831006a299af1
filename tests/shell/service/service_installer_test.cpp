/*
 * Takes a ServiceInstaller through downloading, saving and installing a package. A throwaway
 * authority certifies the local HTTPS servers and signs the packages, and the installer is given
 * its CA file to trust. A program named msiexec, placed first in PATH, records its arguments
 * instead of installing anything. ScriptedUser answers the questions and keeps the messages, so
 * that a test can tell how far an installation came.
 */
#include "shell/service/service_installer.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "tests/shell/service/scripted_user.h"
#include "tests/support/authority.h"
#include "tests/support/outside.h"
#include "tests/support/scoped_variable.h"

namespace {

namespace fs = std::filesystem;
using test::HttpConnection;
using test::HttpServer;
using testing::ElementsAre;
using testing::StartsWith;
using Answer = Prompter::Answer;

class Installer : public testing::Test {
protected:
    // The returned function holds this and asks m_authority later, so the fixture has to outlive
    // the server that uses it.
    HttpServer::Certifier Certified() const {
        return [this](const std::string& address) { return m_authority.CertifyServer(address); };
    }
    ServiceInstaller From(const std::string& host = "") const {
        return {m_folder / "Files", host, m_authority.CaFile()};
    }
    bool Downloads(const HttpServer& server) const {
        return From(server.AddressAndPort()).Download({}, [](int) {}).has_value();
    }
    // Replaces the stored package on every call, so an earlier call that deleted it does not
    // matter to the next.
    bool InstallStored(const std::string& package, ScriptedUser& user) const {
        test::WriteFile(m_package, package);
        return From().Install([] { return false; }, user);
    }

    const test::Authority m_authority;
    const test::TempFolder m_folder;
    const fs::path m_package = m_folder / "Files/Downloads/TessalyPrintSetup.msi";
    const test::OutsideProgram m_msiexec{m_folder / "bin/msiexec"};
    // PATH is searched from left to right, so this folder hides a real msiexec; the rest of PATH
    // stays, since the signing tools are looked up there too.
    const test::ScopedVariable m_path{"PATH", (m_folder / "bin:").string() + std::getenv("PATH")};
};

TEST_F(Installer, DownloadsWithRisingProgress) {
    // Large enough for the progress to be reported in more than ten steps.
    const std::string package(1'000'000, 'p');
    const HttpServer server([&](auto&, auto& to) { to.Reply(200, package); }, 0, Certified());
    std::vector<int> progress;
    EXPECT_TRUE(From(server.AddressAndPort()).Download({}, [&](int percent) {
        progress.push_back(percent);
    }) == platform::ToBytes(package));

    ASSERT_GT(progress.size(), 10u);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 100);
    EXPECT_THAT(
        server.Requests().at(0).head,
        testing::ContainsRegex("^GET /qzd/TessalyPrintSetup.msi\\?rand=[0-9]{10} .*Cache-Control: no-cache"));
}

TEST_F(Installer, AnythingButAWholePackageIsAFailedDownload) {
    const HttpServer plain([](auto&, auto& to) { to.Reply(200, "package"); });
    // Without a Content-Length, the end of the connection could be the end of the package or a
    // break in it, so that reply is refused too. The redirect leads to a plain HTTP server that
    // would deliver a package, so following it would make the download succeed and the test fail.
    const std::string replies[] = {
        "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone",
        "HTTP/1.1 200 OK\r\n\r\nno length",
        "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\ncut short",
        "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + plain.Url() + "\r\n\r\n",
    };
    for (const std::string& reply : replies) {
        const HttpServer server([&](auto&, auto& to) { to.Send(reply); }, 0, Certified());
        EXPECT_FALSE(Downloads(server)) << reply;
        // One request means that a failed download is not tried again.
        EXPECT_EQ(server.Requests().size(), 1u);
    }
}

TEST_F(Installer, AServerWithABadCertificateIsNotAsked) {
    const test::Authority stranger;
    // In turn: an authority that the installer does not know, a certificate for another address,
    // and one that has expired. The second case counts on the server not being reached as
    // 127.0.0.1.
    const HttpServer::Certifier certifiers[] = {
        [&](const std::string& address) { return stranger.CertifyServer(address); },
        [&](const std::string&) { return m_authority.CertifyServer("127.0.0.1"); },
        [&](const std::string& address) { return m_authority.CertifyServer(address, -1); },
    };
    for (const auto& certifier : certifiers) {
        const HttpServer server([](auto&, auto& to) { to.Reply(200, "package"); }, 0, certifier);
        EXPECT_FALSE(Downloads(server));
        // The handshake fails before the request is sent, so the server has nothing to record.
        EXPECT_TRUE(server.Requests().empty());
    }
}

TEST_F(Installer, AFailedSaveIsReportedAndLeavesNothing) {
    ScriptedUser user;
    const platform::Bytes package(100'000);
    // A file named Downloads keeps the folder of that name from being created. It is removed
    // afterwards so that the second Save gets as far as writing.
    test::WriteFile(m_package.parent_path(), "a file in the folder's place");
    EXPECT_FALSE(From().Save(package, user));
    fs::remove(m_package.parent_path());

    // As on a disk that fills up half way.
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Half of 100,000 bytes may be written. The hard limit keeps its value, because a plain user
    // could not raise it again.
    const rlimit small{package.size() / 2, before.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the whole test program; when it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = From().Save(package, user);
    // The limit holds for the whole process, so it is lifted before the expectations, which may
    // write output of their own.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(saved);
    // Neither the half-written package nor a temporary file may remain.
    EXPECT_TRUE(fs::is_empty(m_package.parent_path()));
    EXPECT_THAT(user.shown,
                ElementsAre("下载异常终止：创建文件夹[" + m_package.parent_path().string() + "]失败！",
                            "下载异常终止：保存文件失败！"));
}

TEST_F(Installer, AnUnsignedUntrustedOrAlteredPackageNeverRuns) {
    const std::string plain = test::UnsignedInstaller();
    std::string altered = m_authority.Sign(plain);
    // Turns the manufacturer Nobody, set in UnsignedInstaller, into Mobody after signing. If the
    // name were not found, at() would throw, so the test cannot pass with an unaltered package.
    altered.at(altered.find("Nobody")) = 'M';
    // Anybody can get a web server's certificate from a trusted authority.
    const std::string byWebServer = m_authority.Sign(plain, "serverAuth");

    for (const std::string& package :
         {plain, test::Authority().Sign(plain), byWebServer, altered, std::string("text")}) {
        // No means keeping the stored package and installing it, the one answer that leads on to
        // the signature check.
        ScriptedUser user(Answer::No);
        EXPECT_FALSE(InstallStored(package, user));
        EXPECT_THAT(user.shown, ElementsAre(StartsWith("安装包已存在"), StartsWith("安装包的数字签名")));
    }

    // The system's own authorities have never heard of this one.
    test::WriteFile(m_package, m_authority.Sign(plain));
    ScriptedUser user(Answer::No);
    // The package is properly signed this time; only the CA file is withheld from the installer.
    EXPECT_FALSE(ServiceInstaller(m_folder / "Files", "", "").Install([] { return false; }, user));
    // Covers the packages of the loop as well, since they share this msiexec.
    EXPECT_FALSE(m_msiexec.HasRun());
}

TEST_F(Installer, TheUserChoosesWhatBecomesOfAStoredPackage) {
    const std::string package = m_authority.Sign(test::UnsignedInstaller());

    ScriptedUser cancels(Answer::Cancel);
    EXPECT_FALSE(InstallStored(package, cancels));
    EXPECT_TRUE(fs::exists(m_package));

    // Yes discards the stored package in favour of a new download, which does not succeed here, so
    // Install returns false with the old package already gone.
    ScriptedUser downloadsAgain(Answer::Yes);
    EXPECT_FALSE(InstallStored(package, downloadsAgain));
    EXPECT_FALSE(fs::exists(m_package));
    EXPECT_FALSE(m_msiexec.HasRun());

    ScriptedUser installs(Answer::No);
    EXPECT_TRUE(InstallStored(package, installs));
    // The path arrives as one argument between the two switches.
    EXPECT_THAT(m_msiexec.TakeArguments(), ElementsAre("/i", m_package.string(), "/qr"));
}

TEST_F(Installer, OnlyExitCodeZeroIsSuccess) {
    const std::string package = m_authority.Sign(test::UnsignedInstaller());
    ScriptedUser user(Answer::No);
    // Takes the place of the fixture's program at the same path and ends with code 67.
    const test::OutsideProgram failing(m_msiexec.Path(), "exit 67");
    EXPECT_FALSE(InstallStored(package, user));
    // Only the question was shown: a failing exit code adds no message, whereas a program that
    // cannot be started, as below, does.
    EXPECT_EQ(user.shown.size(), 1u);

    test::WriteFile(m_msiexec.Path(), "not a program");
    EXPECT_FALSE(InstallStored(package, user));
    EXPECT_EQ(user.shown.back(), "启动安装程序失败!");
}

}  // namespace
