// Small helpers of the window's file command tests: files as bytes, Windows-1251 literals and the
// questions the scripted interaction was asked.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <fstream>
#include <string>
#include <vector>

#include "app/scripted_interaction.h"
#include "app/text_codec.h"
#include "support/sim_files.h"

namespace orvanta::app::test {

inline std::string Cp1251(const QString& text) {
    auto bytes = ToWin1251(text);
    EXPECT_TRUE(bytes.has_value()) << text.toStdString();
    return bytes.value_or(std::string());
}

// Through QFile, which names files to the system as they are typed, Cyrillic names on Windows too.
inline void WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

inline std::string ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

// The lines of a file without their CR LF.
inline std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The questions of one kind asked so far.
inline std::vector<ScriptedInteraction::Asked> AskedOf(const ScriptedInteraction& interaction,
                                                       ScriptedInteraction::Asked::Kind kind) {
    std::vector<ScriptedInteraction::Asked> found;
    for (const auto& asked : interaction.asked) {
        if (asked.kind == kind) found.push_back(asked);
    }
    return found;
}

inline std::vector<MessageRequest> Messages(const ScriptedInteraction& interaction) {
    std::vector<MessageRequest> found;
    for (const auto& asked : AskedOf(interaction, ScriptedInteraction::Asked::Kind::Message))
        found.push_back(asked.message);
    return found;
}

}  // namespace orvanta::app::test
