/*
 * Checks objects shared between processes by name, locks and memory, and the choice of network
 * adapters whose addresses count. The named objects live in a runtime folder made for each test;
 * the adapters are read from an imitation of sysfs.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "platform/system/named_lock.h"
#include "platform/system/network_adapters.h"
#include "platform/system/shared_memory.h"
#include "tests/support/files.h"
#include "tests/support/scoped_variable.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class NamedObjects : public testing::Test {
    // Declared before the variable that takes its path, and so also destroyed after it.
    test::TempFolder m_folder;
    test::ScopedVariable m_runtime{"XDG_RUNTIME_DIR", m_folder.Path()};
};

TEST_F(NamedObjects, ALockHasOneHolder) {
    EXPECT_FALSE(NamedLock::IsHeld("a"));
    {
        const NamedLock first("a");
        EXPECT_FALSE(first.IsHeldElsewhere());
        // A second object in the same process counts as elsewhere: the lock belongs to the object,
        // not to the process.
        EXPECT_TRUE(NamedLock("a").IsHeldElsewhere());
        EXPECT_TRUE(NamedLock::IsHeld("a"));
        EXPECT_FALSE(NamedLock("b").IsHeldElsewhere());
    }
    EXPECT_FALSE(NamedLock::IsHeld("a"));
}

TEST_F(NamedObjects, NothingOfAKilledProcessLivesOn) {
    const auto holdAndDie = [] {
        const NamedLock lock("a");
        const auto memory = SharedMemory::Publish("a", {AsBytes("old")});
        // Dies only if lock and memory were really there; otherwise the function returns and the
        // check for the signal fails. SIGKILL runs no destructors.
        if (memory && NamedLock::IsHeld("a")) std::raise(SIGKILL);
    };
    EXPECT_EXIT(holdAndDie(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_FALSE(NamedLock("a").IsHeldElsewhere());
    EXPECT_FALSE(SharedMemory::Open("a"));
    // The parts are joined in their order, without anything between them.
    const auto memory = SharedMemory::Publish("a", {AsBytes("n"), AsBytes("ew")});
    ASSERT_TRUE(memory);
    EXPECT_EQ(AsText(SharedMemory::Open("a")->Data()), "new");
}

// The virtual adapter counts because its parent device is on PCI. The modem has no address,
// onboard sits on another bus and the tunnel has no device. The order is that of the indexes as
// numbers: 2, 3, 10.
TEST(NetworkAdapters, OnlyThoseOnPciOrUsbCount) {
    const struct {
        const char* name;
        const char* device;
        const char* bus;
        const char* index;
        const char* address;
    } adapters[] = {
        {"dongle", "usb1", "usb", "10", "02:00:00:00:00:ff"},
        {"wired", "pci1", "pci", "2", "00:1a:2b:3c:4d:5e"},
        {"virtual", "pci1/virtio0", "virtio", "3", "52:54:00:12:34:56"},
        {"modem", "usb2", "usb", "4", ""},
        {"onboard", "soc", "platform", "5", "02:00:00:00:00:01"},
        {"tunnel", nullptr, nullptr, "1", "02:00:00:00:00:02"},
    };
    const test::TempFolder sysfs;
    for (const auto& adapter : adapters) {
        const fs::path folder = sysfs / "class/net" / adapter.name;
        test::WriteFile(folder / "ifindex", adapter.index);
        test::WriteFile(folder / "address", std::string(adapter.address) + "\n");
        if (!adapter.device) continue;
        const fs::path device = sysfs / "devices" / adapter.device;
        fs::create_directories(device);
        // The bus folders are not created, so the bus can only be told from the link itself.
        fs::create_symlink(sysfs / "bus" / adapter.bus, device / "subsystem");
        fs::create_symlink(device, folder / "device");
    }
    EXPECT_THAT(PhysicalAdapterAddresses(sysfs.Path()),
                testing::ElementsAre("00-1A-2B-3C-4D-5E", "52-54-00-12-34-56", "02-00-00-00-00-FF"));
}

}  // namespace
}  // namespace platform
