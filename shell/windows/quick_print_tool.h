#pragma once

#include <string>

#include "shell/app/tessaly_app.h"

// Says nothing when the library is missing: the user hears of it on asking for the tool.
void LoadQuickPrintTool(CTessalyApp& app);

// Returns when the tool's window has closed; its rows reach `host` meanwhile. False, after a message, when
// the tool is missing or has failed.
bool RunQuickPrintTool(const CTessalyApp& app, wxWindow* host, const std::string& path,
                       const std::string& fileName, const std::string& dataSource);
