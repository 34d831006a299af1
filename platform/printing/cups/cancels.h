// A job that the server has not taken whole must never print, so its cancel is sent until the server answers.
#pragma once

#include "platform/printing/cups/connection.h"

namespace platform::cups {

// False when the server has not answered yet: the cancel is then sent again, on a thread of its own, until
// it does.
bool CancelJob(Connection& queue, int id);

}  // namespace platform::cups
