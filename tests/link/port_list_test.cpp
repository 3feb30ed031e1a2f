// The port listing over a fake sysfs tty class folder made in a temporary directory.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "orvanta/link.h"
#include "link/port_list_sysfs.h"

namespace orvanta::link {
namespace {

namespace fs = std::filesystem;

class PortListTree : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/orvanta-sysfs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // A tty entry; with a device link (here a folder) when real hardware stands behind it, and a
    // "type" attribute as serial-core ports have.
    void Entry(const std::string& name, bool device, const char* type = nullptr) {
        fs::create_directories(root_ / name);
        if (device) {
            fs::create_directories(root_ / "devices" / name);
            fs::create_directory_symlink(root_ / "devices" / name, root_ / name / "device");
        }
        if (type != nullptr) {
            std::ofstream(root_ / name / "type") << type;
        }
    }

    // The names of the tree's entries in the order the system gives them, kept when in wanted.
    std::vector<std::string> InDirectoryOrder(const std::set<std::string>& wanted) const {
        std::vector<std::string> names;
        DIR* dir = opendir(root_.c_str());
        while (const dirent* entry = readdir(dir)) {
            if (wanted.count(entry->d_name) != 0) {
                names.emplace_back(entry->d_name);
            }
        }
        closedir(dir);
        return names;
    }

    fs::path root_;
};

TEST_F(PortListTree, KeepsRealPortsInTheSystemOrderAndLeavesOutVirtualTtys) {
    Entry("console", false);
    Entry("ptmx", false);
    Entry("tty", false);
    Entry("tty0", false);
    Entry("tty12", false);
    Entry("ttyS0", true, "4\n");  // a 16550A
    Entry("ttyS1", true, "0\n");  // a placeholder of the 8250 driver: no UART
    Entry("ttyS2", true, "0");
    Entry("ttyS3", true, "14\n");
    Entry("ttyUSB0", true);
    Entry("ttyUSB1", true);
    Entry("ttyACM0", true);
    Entry("ttyAMA0", true, "83\n");
    Entry("rfcomm0", false);  // bound, not connected: no device link, still a port
    Entry("ttyprintk", false);

    // "devices" is the fake tree's own folder of link targets: no tty, no device link.
    const std::vector<std::string> expected =
        InDirectoryOrder({"ttyS0", "ttyS3", "ttyUSB0", "ttyUSB1", "ttyACM0", "ttyAMA0", "rfcomm0"});
    EXPECT_EQ(ListSerialPortsIn(root_.string()), expected);
}

TEST_F(PortListTree, ATypeThatCannotBeReadKeepsThePort) {
    Entry("ttyS0", true, "");
    Entry("ttyS1", true, "garbage");
    EXPECT_EQ(ListSerialPortsIn(root_.string()), InDirectoryOrder({"ttyS0", "ttyS1"}));
}

TEST_F(PortListTree, AnEmptyClassGivesAnEmptyList) { EXPECT_TRUE(ListSerialPortsIn(root_.string()).empty()); }

TEST(PortList, AMissingClassFolderGivesAnEmptyList) {
    EXPECT_TRUE(ListSerialPortsIn("/nonexistent/orvanta/class/tty").empty());
}

TEST(PortList, TheSystemListHoldsOnlyDevicesWithHardwareBehindThem) {
    for (const std::string& name : ListSerialPorts()) {
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        if (name.rfind("rfcomm", 0) == 0) {
            continue;
        }
        struct stat st {};
        EXPECT_EQ(lstat(("/sys/class/tty/" + name + "/device").c_str(), &st), 0) << name;
        std::ifstream type("/sys/class/tty/" + name + "/type");
        long value = -1;
        if (type >> value) {
            EXPECT_NE(value, 0) << name;
        }
    }
}

}  // namespace
}  // namespace orvanta::link
