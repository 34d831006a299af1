// A job that the server has not taken whole must never print, so its cancel is sent until the server answers.
#pragma once

#include <optional>
#include <string>

#include "platform/printing/cups/connection.h"

namespace platform::cups {

// A server that has started again numbers its jobs afresh: only the uuid tells a later job of the same number
// from this one.
struct JobId {
    int number;
    std::string uuid;  // empty when the server did not tell it
};

// The uuid of the job that has that number now: empty when there is none, nothing when the server does not
// answer.
std::optional<std::string> UuidOf(Connection& queue, int number);

// False when the server has not answered yet: the cancel is then sent again, on a thread of its own, until
// it does. It never reaches another job of the same number, so a job without a uuid is not tried again.
bool CancelJob(Connection& queue, const JobId& job);

}  // namespace platform::cups
