/*
 * Judges whether content was lost by looking for known phrases in the engine's messages. These
 * arrive by two roads: the .xls reader's log messages are checked by a handler as they are
 * emitted, while warnings gathered in the context are searched when SawLoss is asked.
 */
#include "platform/spreadsheet/loss_watch.h"

#include <goffice/app/io-context-priv.h>

#include <algorithm>

namespace platform::engine {
namespace {

// The .xls reader warns through the log.
constexpr char kXlsLog[] = "gnumeric:read";

// Matched anywhere in a message and with regard to case, so a translated message would go
// unnoticed.
constexpr std::string_view kWordsOfLoss[] = {
    "corrupt",
    "Invalid sst ref",
    "Invalid cell ",
    "Missing part-id",
    "Missing id",
    "Unable to find part",
    "without a name",
    "missing CONTINUE",
    "Invalid string",
    "string index",
    "STRING record",
    "Missing Value",
    "will be lost when saving",
};

bool TellsOfLoss(const char* message) {
    const std::string_view text = message ? message : "";
    return std::ranges::any_of(kWordsOfLoss, [&](auto words) { return text.find(words) != text.npos; });
}

// Warnings form a tree, and a heading without any of the phrases can carry a detail that has one.
bool AnyTellsOfLoss(const GSList* warnings) {
    for (; warnings; warnings = warnings->next) {
        auto* warning = static_cast<GOErrorInfo*>(warnings->data);
        if (TellsOfLoss(go_error_info_peek_message(warning))) return true;
        if (AnyTellsOfLoss(go_error_info_peek_details(warning))) return true;
    }
    return false;
}

// Adds to the flag rather than setting it, so a later harmless message cannot clear an earlier
// loss.
void NoteLoss(const char*, GLogLevelFlags, const char* message, void* loss) {
    *static_cast<bool*>(loss) |= TellsOfLoss(message);
}

}  // namespace

// The handler holds the address of m_loggedLoss, so it must be removed before the object goes.
LossWatch::LossWatch()
    : m_context(go_io_context_new(CommandContext())),
      m_logHandler(g_log_set_handler(kXlsLog, G_LOG_LEVEL_MASK, NoteLoss, &m_loggedLoss)) {
    // Otherwise the engine handles window events in the middle of a file.
    m_context->exec_main_loop = FALSE;
}

LossWatch::~LossWatch() {
    g_log_remove_handler(kXlsLog, m_logHandler);
}

bool LossWatch::SawLoss() const {
    return m_loggedLoss || go_io_error_occurred(m_context.get()) || AnyTellsOfLoss(m_context->info);
}

}  // namespace platform::engine
