#pragma once

#include <string>

// Ten unpredictable letters and digits.
std::string MakeNonce();
