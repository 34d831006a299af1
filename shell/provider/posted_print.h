#pragma once

#include <json/value.h>

#include <optional>

#include "shell/printing/print_request.h"

// The request that a page posted to the print address, from a JSON object or null. Nothing when a key has a
// value of the wrong type.
std::optional<PrintRequest> ReadPostedPrint(const Json::Value& body);
