#pragma once

#include <memory>

#include "platform/browser/browser_engine.h"
#include "shell/app/tessaly_app.h"

// Starts the engine with the program's settings and page functions, and opens the start address.
std::unique_ptr<platform::BrowserEngine> StartBrowser(const CTessalyApp& app,
                                                      platform::BrowserClient& client);
