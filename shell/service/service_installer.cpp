#include "shell/service/service_installer.h"

#include "platform/base/unicode.h"
#include "platform/files/durable.h"
#include "platform/http/http.h"
#include "platform/process/process.h"
#include "platform/signature/signature.h"
#include "shell/service/timestamp.h"

namespace {

namespace fs = std::filesystem;

// The package is held in memory until it is whole.
constexpr std::size_t kMaxPackageBytes = 512 << 20;

// Without a length, a package that was cut short could not be told from a whole one.
bool AnnouncesPackage(const platform::HttpReply& reply) {
    return reply.status == 200 && reply.announcedLength.value_or(0) > 0;
}

}  // namespace

ServiceInstaller::ServiceInstaller(const fs::path& filesFolder, std::string downloadHost,
                                   fs::path trustedCaFile)
    : m_package(filesFolder / "Downloads/TessalyPrintSetup.msi"),
      m_downloadHost(std::move(downloadHost)),
      m_trustedCaFile(std::move(trustedCaFile)) {}

std::optional<platform::Bytes> ServiceInstaller::Download(std::stop_token stop,
                                                          const std::function<void(int)>& progress) const {
    if (m_downloadHost.empty()) return std::nullopt;

    const platform::HttpRequest request{
        .url = "https://" + m_downloadHost + "/qzd/TessalyPrintSetup.msi?rand=" + Timestamp(),
        .headers = {"Cache-Control: no-cache"},
        .maxReplyBytes = kMaxPackageBytes,
        .trustedCaFile = m_trustedCaFile,
    };
    int shown = 0;
    platform::HttpReply reply =
        platform::Fetch(request, std::move(stop), [&](const platform::HttpReply& soFar) {
            if (!AnnouncesPackage(soFar)) return;
            const std::uint64_t length = *soFar.announcedLength;
            const int percent = static_cast<int>((soFar.body.size() * 100 + length / 2) / length);
            if (percent != shown) progress(shown = percent);
        });
    if (!AnnouncesPackage(reply) || reply.body.size() < *reply.announcedLength) return std::nullopt;
    return std::move(reply.body);
}

bool ServiceInstaller::Save(platform::ByteView package, Prompter& user) const {
    const fs::path folder = m_package.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        user.Tell(u"下载异常终止：创建文件夹[" + platform::ToUtf16(folder.string()) + u"]失败！");
        return false;
    }
    const bool saved = platform::WriteFileDurably(m_package, package, platform::IfExists::Replace);
    if (!saved) user.Tell(u"下载异常终止：保存文件失败！");
    return saved;
}

bool ServiceInstaller::Install(const std::function<bool()>& download, Prompter& user) const {
    if (std::error_code error; fs::is_regular_file(m_package, error)) {
        switch (
            user.Ask(u"安装包已存在，是否重新下载？\r\n重新下载选“是”\r\n直接安装选“否”\r\n放弃安装选“取消”",
                     Prompter::Buttons::YesNoCancel)) {
            case Prompter::Answer::Yes: fs::remove(m_package, error); break;
            case Prompter::Answer::No: return RunInstaller(user);
            case Prompter::Answer::Cancel: return false;
        }
    }
    return download() && RunInstaller(user);
}

bool ServiceInstaller::RunInstaller(Prompter& user) const {
    if (!platform::HasTrustedSignature(m_package, m_trustedCaFile)) {
        user.Tell(u"安装包的数字签名无法验证，已放弃安装！");
        return false;
    }
    auto installer = platform::Process::Start({"msiexec", "/i", m_package, "/qr"});
    if (!installer) user.Tell(u"启动安装程序失败!");
    return installer && installer->Wait() == 0;
}
