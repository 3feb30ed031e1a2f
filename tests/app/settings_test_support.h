// What the window shows of its settings after the start, for the tests of bad settings files.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include <filesystem>

#include "app/directory_edit.h"
#include "window_harness.h"

namespace orvanta::app::test {

// What the connection boxes, a report name and the report folder show after the start.
struct Shown {
    QString speed;
    QString port;
    QString model;
    QString art;
};

inline Shown ShownBy(const WindowHarness& h) {
    return {h.Box("ComboBox2")->currentText(), h.Box("ComboBox1")->currentText(), h.Box("ComboBox4")->currentText(),
            h.Edit("Edit38")->text()};
}

inline void ExpectDefaultsShown(const WindowHarness& h) {
    const Shown shown = ShownBy(h);
    EXPECT_EQ(shown.speed, QStringLiteral("4800"));
    EXPECT_EQ(shown.port, QStringLiteral("ttyS0"));
    EXPECT_EQ(shown.model, QStringLiteral("Datecs MP-550T"));
    EXPECT_EQ(shown.art, QStringLiteral("RepArt.dat"));
    EXPECT_EQ(h.window->Find<DirectoryEdit>("DirectoryEdit1")->Text(),
              QDir::toNativeSeparators(QString::fromStdU16String(std::filesystem::current_path().u16string())) +
                  QDir::separator());
}

inline constexpr char kSavedChoices[] =
    "[Communication]\r\nSpeed=19200\r\nSerialPort=ttyUSB0\r\nNumECR=2\r\n[TypeECR]\r\nECR=Neon\r\n"
    "[Reports]\r\nArt=Goods.dat\r\n";

}  // namespace orvanta::app::test
