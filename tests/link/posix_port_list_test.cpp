// The port listing over a fake sysfs tty class folder made in a temporary directory.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

// ---- What the system knows of each port ----------------------------------------------------
//
// The fake tree mirrors sysfs: the tty's device link points into a devices folder where a USB
// device holds an interface that holds the port, and only the device has the USB attributes.

class PortDescriptionTree : public PortListTree {
protected:
    // A USB serial port whose device (two folders above the port) has the given attributes.
    void UsbPort(const std::string& name, const std::map<std::string, std::string>& attributes) {
        const fs::path device = root_ / "devices" / ("usb-" + name);
        const fs::path port = device / (name + "-if00") / name;
        fs::create_directories(port);
        fs::create_directories(root_ / name);
        fs::create_directory_symlink(port, root_ / name / "device");
        for (const auto& [attribute, value] : attributes) std::ofstream(device / attribute) << value << "\n";
    }
    void ByIdLink(const std::string& link, const std::string& target) {
        fs::create_directories(root_ / "by-id");
        fs::create_symlink(target, root_ / "by-id" / link);
    }
    std::map<std::string, PortDescription> Described() const {
        std::map<std::string, PortDescription> byName;
        for (PortDescription& port : DescribeSerialPortsIn(root_.string(), (root_ / "by-id").string())) {
            byName[port.name] = std::move(port);
        }
        return byName;
    }
};

TEST_F(PortDescriptionTree, DescribesEachPortFromItsUsbDeviceAndStableName) {
    const std::map<std::string, std::string> ids = {{"idVendor", "0403"}, {"idProduct", "6001"}};
    auto with = [&ids](std::map<std::string, std::string> more) {
        more.insert(ids.begin(), ids.end());
        return more;
    };
    UsbPort("ttyUSB0", with({{"product", "FT232R USB UART"}, {"manufacturer", "FTDI"}, {"serial", "A50285BI"}}));
    UsbPort("ttyUSB1", with({{"product", "USB Serial"}}));
    UsbPort("ttyUSB2", with({{"manufacturer", "Prolific"}, {"serial", "12345"}}));
    UsbPort("ttyUSB3", ids);
    UsbPort("ttyUSB4", with({{"product", "CP2102"}, {"serial", "0001"}}));
    UsbPort("ttyACM0", {});  // no USB device above it at all
    Entry("ttyS0", true, "4");
    ByIdLink("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "../../ttyUSB0");
    ByIdLink("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0-second", "../../ttyUSB0");
    ByIdLink("usb-Silicon_Labs_CP2102_0001-if00-port0", "../../ttyUSB4");
    ByIdLink("usb-gone-port0", "../../ttyUSB9");  // a link to a port that is not listed
    std::ofstream(root_ / "by-id" / "not-a-link") << "x";

    const std::string byId = (root_ / "by-id").string() + "/";
    const std::map<std::string, PortDescription> expected = {
        {"ttyUSB0",
         {"ttyUSB0", "FT232R USB UART (FTDI, serial A50285BI)", byId + "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"}},
        {"ttyUSB1", {"ttyUSB1", "USB Serial", ""}},
        {"ttyUSB2", {"ttyUSB2", "Prolific (serial 12345)", ""}},
        {"ttyUSB3", {"ttyUSB3", "USB 0403:6001", ""}},
        {"ttyUSB4", {"ttyUSB4", "CP2102 (serial 0001)", byId + "usb-Silicon_Labs_CP2102_0001-if00-port0"}},
        {"ttyACM0", {"ttyACM0", "", ""}},
        {"ttyS0", {"ttyS0", "", ""}},
    };
    const std::map<std::string, PortDescription> described = Described();
    ASSERT_EQ(described.size(), expected.size());
    for (const auto& [name, port] : expected) {
        ASSERT_TRUE(described.contains(name)) << name;
        EXPECT_EQ(described.at(name).description, port.description) << name;
        EXPECT_EQ(described.at(name).stableName, port.stableName) << name;
    }
    // The order is the listing's.
    std::vector<std::string> names;
    for (const PortDescription& port : DescribeSerialPortsIn(root_.string(), (root_ / "by-id").string())) {
        names.push_back(port.name);
    }
    EXPECT_EQ(names, ListSerialPortsIn(root_.string()));
}

TEST_F(PortDescriptionTree, NoByIdFolderLeavesStableNamesEmpty) {
    UsbPort("ttyUSB0", {{"idVendor", "1a86"}, {"idProduct", "7523"}, {"product", "USB2.0-Serial"}});
    const auto described = Described();
    ASSERT_EQ(described.size(), 1u);
    EXPECT_EQ(described.at("ttyUSB0").description, "USB2.0-Serial");
    EXPECT_EQ(described.at("ttyUSB0").stableName, "");
}

TEST(PortLine, NameThenWhatIsKnownTwoSpacesApart) {
    EXPECT_EQ(
        FormatPortLine({"ttyUSB0", "FT232R USB UART (FTDI, serial A50285BI)", "/dev/serial/by-id/usb-FTDI-port0"}),
        "ttyUSB0  FT232R USB UART (FTDI, serial A50285BI)  /dev/serial/by-id/usb-FTDI-port0");
    EXPECT_EQ(FormatPortLine({"ttyUSB0", "CP2102", ""}), "ttyUSB0  CP2102");
    EXPECT_EQ(FormatPortLine({"ttyACM0", "", "/dev/serial/by-id/usb-x"}), "ttyACM0  /dev/serial/by-id/usb-x");
    EXPECT_EQ(FormatPortLine({"ttyS0", "", ""}), "ttyS0");
}

TEST(PortList, TheSystemDescriptionsFollowTheSystemList) {
    std::vector<std::string> names;
    for (const PortDescription& port : DescribeSerialPorts()) names.push_back(port.name);
    EXPECT_EQ(names, ListSerialPorts());
}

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
