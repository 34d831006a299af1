#include "shell/service/cloud_print.h"

#include "shell/service/print_record.h"

BridgeResult PrintLabelCloud(const CloudPrintRequest& request, const PrintEnvironment& environment,
                             const WebService& service) {
    PrintJob job(request, environment);
    if (const auto failure = job.Load()) return *failure;

    const BridgeResult upload =
        UploadPrintRecord(service, request, job.Document().BuildFlowDataSource().value_or(""));
    return upload.ret == 0 ? job.Print(platform::StyledJson(upload.data)) : upload;
}
