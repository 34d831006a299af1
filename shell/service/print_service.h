#pragma once

#include <optional>
#include <string_view>

#include "platform/process/process.h"
#include "shell/bridge_result.h"

// The print service is a separate product that runs beside this one and shares its printer settings.

// 0, with the program's path as the message, when the service could be started now; 1 while it runs;
// negative when it is not installed.
BridgeResult GetPrintServiceStatus();

// The same for the page, which is not told the path.
BridgeResult DescribePrintServiceStatus();

// Starts the service, and at its own end closes the one it started last. Any other is left alone.
class PrintServiceLauncher {
public:
    PrintServiceLauncher() = default;
    PrintServiceLauncher(const PrintServiceLauncher&) = delete;
    ~PrintServiceLauncher();

    // `arguments` is the service's command line. The code is 0 when it was started.
    BridgeResult StartPrintService(std::string_view arguments = {});

private:
    std::optional<platform::Process> m_started;
};
