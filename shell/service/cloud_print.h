#pragma once

#include "shell/printing/print_job.h"
#include "shell/service/web_service.h"

// Uploads the request's record and prints the data that the service answers with. Call it on a worker.
BridgeResult PrintLabelCloud(const CloudPrintRequest& request, const PrintEnvironment& environment,
                             const WebService& service);
