#include "shell/service/print_service.h"

#include "platform/files/folders.h"
#include "platform/files/ini_file.h"
#include "platform/process/arguments.h"
#include "platform/system/named_lock.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRunningLock = "TessalyPrintService";
constexpr std::size_t kMaxServicePathLength = 259;

// The file that the service's installer writes.
std::optional<platform::IniFile> FindRegistration() {
    for (const fs::path& folder : platform::ConfigFolders()) {
        const fs::path file = folder / "Vorlen/TessalyPrint.conf";
        if (std::error_code error; fs::exists(file, error)) return platform::IniFile(file);
    }
    return std::nullopt;
}

}  // namespace

BridgeResult GetPrintServiceStatus() {
    if (platform::NamedLock::IsHeld(kRunningLock)) return {1, u"打印服务已经运行!"};

    const auto registration = FindRegistration();
    if (!registration) return {-1, u"未安装打印服务!"};

    const std::string path = registration->Get("Service", "ServicePath").value_or("");
    const std::u16string widePath = platform::ToUtf16(path);
    if (widePath.empty() || widePath.size() > kMaxServicePathLength) return {-2, u"未安装打印服务!"};

    if (std::error_code error; !fs::exists(path, error)) return {-3, u"打印服务程序文件不存在!"};
    return {0, widePath};
}

BridgeResult DescribePrintServiceStatus() {
    BridgeResult status = GetPrintServiceStatus();
    if (status.ret == 0) status.msg = u"打印服务未启动";
    return status;
}

PrintServiceLauncher::~PrintServiceLauncher() {
    if (m_started) m_started->Terminate();
}

BridgeResult PrintServiceLauncher::StartPrintService(std::string_view arguments) {
    const BridgeResult status = GetPrintServiceStatus();
    if (status.ret != 0) return status;

    // The file that was found is the one to run: a bare name must not be looked up along $PATH.
    std::vector<std::string> command = platform::SplitArguments(arguments);
    command.insert(command.begin(), fs::path(".") / platform::ToUtf8(status.msg));

    auto service = platform::Process::Start(command);
    if (!service) return {-100, u"启动打印服务失败!"};
    m_started = std::move(service);
    return {0, u"启动打印服务成功!"};
}
