#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The hardware addresses ("00-1A-2B-3C-4D-5E") of the adapters on a PCI or USB bus, in the system's
// order. Tunnels, bridges and other adapters made of software are left out.
std::vector<std::string> PhysicalAdapterAddresses(const std::filesystem::path& sysfs = "/sys");

}  // namespace platform
