#include "shell/printing/print_job.h"

#include "paths/strings/base64.h"
#include "shell/printing/printer_options.h"

PrintJob::PrintJob(const PrintRequest& request, const PrintEnvironment& environment)
    : m_request(request), m_environment(environment), m_document(&environment.fonts) {}

std::optional<BridgeResult> PrintJob::Load() {
    if (const int code = m_document.LoadLabel(Base64Decode(m_request.labelBase64))) {
        return BridgeResult{code, m_document.m_errorText};
    }
    vorlen::KPaper& paper = m_document.m_paper;
    if (m_request.marginLeft >= 0) paper.SetMarginLeft(m_request.marginLeft);
    if (m_request.marginTop >= 0) paper.SetMarginTop(m_request.marginTop);
    if (m_request.marginRight >= 0) paper.SetMarginRight(m_request.marginRight);
    if (m_request.marginBottom >= 0) paper.SetMarginBottom(m_request.marginBottom);
    return std::nullopt;
}

BridgeResult PrintJob::Print(std::string_view data) {
    const PrinterOptions options = ReadPrinterOptions(m_environment.settingsFile, m_request.printerName);
    const int code =
        m_document.Print(m_request.printDefault != 0, data, m_request.copies, m_request.printerName,
                         options.autoAdaptive != 0, options.singleColor != 0);
    return code == 0 ? BridgeResult::Success() : BridgeResult{code, m_document.m_errorText};
}

BridgeResult PrintLabelLocal(const PrintRequest& request, const PrintEnvironment& environment) {
    PrintJob job(request, environment);
    if (auto failure = job.Load()) return *failure;
    return job.Print(request.printData);
}
