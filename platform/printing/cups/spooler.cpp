#include "platform/printing/cups/spooler.h"

#include <array>
#include <charconv>

#include "platform/printing/cups/cancels.h"

namespace platform::cups {
namespace {

std::string Decimal(double number) {
    std::array<char, 32> text;
    return {text.begin(), std::to_chars(text.begin(), text.end(), number, std::chars_format::general, 7).ptr};
}

void AddOptions(ipp_t* request, const std::map<std::string, std::string>& options) {
    for (const auto& [name, value] : options)
        if (!value.empty()) cupsEncodeOption(request, IPP_TAG_JOB, name.c_str(), value.c_str());
}

}  // namespace

std::string CustomPageSize(double width, double height) {
    return "Custom." + Decimal(width) + "x" + Decimal(height);
}

Spooler::Spooler(Connection connection, ipp_t* queueAttributes)
    : m_connection(std::move(connection)),
      m_acceptsJobs(ippGetBoolean(
          ippFindAttribute(queueAttributes, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN), 0)) {}

// In two steps, because only a job whose number is known can be cancelled.
PrintOutcome Spooler::Submit(const Job& job) {
    Message creation = m_connection.NewRequest(IPP_OP_CREATE_JOB);
    ippAddString(creation.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, job.title.c_str());
    AddOptions(creation.get(), job.options);
    const int number = IntegerOf(m_connection.Ask(std::move(creation)).get(), "job-id");
    if (number == 0) return PrintOutcome::kDropped;
    // The answer to the creation does not carry it.
    const JobId id{number, UuidOf(m_connection, number).value_or("")};

    Message upload = m_connection.NewJobRequest(IPP_OP_SEND_DOCUMENT, number);
    ippAddString(upload.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, job.format);
    ippAddBoolean(upload.get(), IPP_TAG_OPERATION, "last-document", 1);
    if (m_connection.Ask(std::move(upload), job.document)) return PrintOutcome::kTaken;

    // Never over the connection that failed, which may be stuck inside the document.
    return CancelJob(m_connection, id) ? PrintOutcome::kDropped : PrintOutcome::kMayStillPrint;
}

}  // namespace platform::cups
