// A fresh folder with the path of a settings file in it, for the settings file's tests, and the
// file that a start-up read creates.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace orvanta::settings {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::MakeTempFolder(::testing::TempDir(), "orvanta-settings");
        path_ = (dir_ / "Orvanta.ini").string();
    }

    void TearDown() override {
        std::error_code error;
        fs::permissions(dir_, fs::perms::owner_all, error);
        fs::remove_all(dir_, error);
    }

    void Put(const std::string& bytes) const {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    std::string Get() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Every file in the directory; a write must leave no temporary file behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    fs::path dir_;
    std::string path_;
};

inline const char kCreated[] =
    "[Communication]\r\n"
    "Speed=4800\r\n"
    "SerialPort=COM1\r\n"
    "NumECR=1\r\n"
    "[TypeECR]\r\n"
    "ECR=0\r\n"
    "[Reports]\r\n"
    "Art=RepArt.dat\r\n"
    "Otd=RepOtd.dat\r\n"
    "Grp=RepGrp.dat\r\n"
    "Operat=RepOperat.dat\r\n"
    "Nalog=RepNalog.dat\r\n"
    "Opl=RepOpl.dat\r\n"
    "Operac=RepOperac.dat\r\n"
    "EKL=EKL.dat\r\n"
    "Directory=/home/engineer/work\r\n"
    "[Clear]\r\n"
    "OperatorPassword=0000\r\n";

}  // namespace orvanta::settings
