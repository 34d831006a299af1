#include "shell/bridge/simple_app.h"

// Where a page process enters the program.
std::unique_ptr<platform::PageProcessHandler> platform::CreatePageProcessHandler(
    const ProcessMessage& arguments) {
    return std::make_unique<SimpleApp>(PageSetup::FromMessage(arguments));
}
