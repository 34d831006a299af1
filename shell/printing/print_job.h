#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "label/document.h"
#include "shell/bridge_result.h"
#include "shell/printing/print_request.h"

// What all print jobs share.
struct PrintEnvironment {
    const PathLib::PathFontMap& fonts;
    std::filesystem::path settingsFile;
};

// The two steps of every print. A cloud print fetches its data between them.
class PrintJob {
public:
    // Both must outlive the job.
    PrintJob(const PrintRequest& request, const PrintEnvironment& environment);

    // Opens the label and applies the request's margins. A result means that it failed.
    std::optional<BridgeResult> Load();
    BridgeResult Print(std::string_view data);

    vorlen::KDWContext& Document() { return m_document; }

private:
    const PrintRequest& m_request;
    const PrintEnvironment& m_environment;
    vorlen::KDWContext m_document;
};

// Returns when the printer has the job, which can take long: call it on a worker.
BridgeResult PrintLabelLocal(const PrintRequest& request, const PrintEnvironment& environment);
