#pragma once

#include <string>
#include <vector>

#include "shell/bridge_result.h"

// What the page may learn about the machine. None of these fails: trouble gives an empty list.

BridgeResult GetPrinters();
// The printer command languages that the print service knows.
BridgeResult GetLanguages();
BridgeResult GetMacList();

// The addresses of the physical network adapters; the first one identifies the machine.
std::vector<std::string> GetPhysicalMacList();
