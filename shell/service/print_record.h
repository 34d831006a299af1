#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/bridge_result.h"
#include "shell/printing/print_request.h"
#include "shell/service/web_service.h"

// A cloud print as the web service takes it: a multipart form.
struct PrintRecordForm {
    std::string boundary;
    std::string body;
};

// `boundaryNumber` ends the boundary, unless a value holds that boundary; then another is chosen.
PrintRecordForm MakePrintRecordForm(const CloudPrintRequest& request, std::string_view flowData,
                                    std::int32_t boundaryNumber);

// With code 0, `data` is what the service wants printed. Any other code is an HTTP code, -21 to -23 for a
// reply that makes no sense, or the service's own refusal.
BridgeResult UploadPrintRecord(const WebService& service, const CloudPrintRequest& request,
                               std::string_view flowData);
