/*
 * Lists network adapters from sysfs, keeps those whose chain of parent devices reaches a PCI or
 * USB bus, and formats their addresses. A map keyed by interface index puts them in order.
 */
#include "platform/system/network_adapters.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "platform/base/ascii.h"
#include "platform/files/listing.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

template <typename T>
T ReadAttribute(const fs::path& path) {
    // An attribute that cannot be read yields 0 or an empty string.
    T value{};
    std::ifstream(path) >> value;
    return value;
}

// The bus may be further up: a virtual machine's card is a virtio device on a PCI device.
bool IsOnPciOrUsb(const fs::path& adapter) {
    std::error_code error;
    // Resolving the link gives the real device path, whose parents are then the parent devices. An
    // adapter without a "device" link gives an empty path, and the loop does not run.
    for (fs::path device = fs::canonical(adapter / "device", error); device.has_relative_path();
         device = device.parent_path()) {
        const fs::path bus = fs::read_symlink(device / "subsystem", error).filename();
        if (bus == "pci" || bus == "usb") return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> PhysicalAdapterAddresses(const fs::path& sysfs) {
    const fs::path folder = sysfs / "class/net";
    const auto isPhysical = [&](std::string_view name) { return IsOnPciOrUsb(folder / name); };
    // A multimap, so adapters with equal indexes are all kept.
    std::multimap<int, std::string> byIndex;
    for (const FolderEntry& adapter : ListFolder(folder, EntryKind::Folder, isPhysical)) {
        byIndex.emplace(ReadAttribute<int>(folder / adapter.name / "ifindex"),
                        ReadAttribute<std::string>(folder / adapter.name / "address"));
    }

    std::vector<std::string> addresses;
    for (auto& [index, address] : byIndex) {
        std::ranges::replace(address, ':', '-');
        std::ranges::transform(address, address.begin(), AsciiUpper<char>);
        if (!address.empty()) addresses.push_back(address);
    }
    return addresses;
}

}  // namespace platform
