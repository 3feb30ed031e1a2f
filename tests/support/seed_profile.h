// A profile of varied records for every page of a model, written with the core's own file and
// manifest functions: the seed that fills a simulated register for profile tests and benchmarks.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "orvanta/orvanta.h"

namespace orvanta::testing {

inline std::string Cp1251(std::string_view utf8) { return text::Utf8ToCp1251(utf8).bytes; }

// A cell for every field of every record, different from record to record and from field to
// field, Cyrillic text included; no field is left empty, so that what a read shows as "0" for an
// empty field never stands in for what was written.
inline std::string CellFor(const tables::GridField& field, int record) {
    switch (field.rule) {
        case tables::FieldRule::Price: return std::to_string(record % 997) + "." + std::to_string(record % 100);
        case tables::FieldRule::Quantity: return std::to_string(record % 13) + ".5";
        case tables::FieldRule::Text:
            if (field.column == 2) return Cp1251("Товар ") + std::to_string(record * 7 + field.column);
            return std::to_string((record + field.column) % 10);
        case tables::FieldRule::Empty: break;
    }
    return {};
}

// Writes a profile of every page of the model with varied records: the seed that fills a register.
// False when a file cannot be written.
inline bool WriteSeedProfile(const std::filesystem::path& folder, tables::DeviceModel model) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    profile::Manifest manifest;
    manifest.model = model;
    manifest.registerNumber = 1;
    manifest.created = "2026-12-17 09:00:00";
    manifest.version = "seed";
    for (const tables::Page page : profile::ProfilePages(model)) {
        const tables::PageTable* table = tables::FindPageTable(page, model);
        files::PageTexts texts = files::EmptyPageTexts(page, model);
        if (table->kind == tables::PageKind::Parameters) {
            int n = 0;
            for (const std::string_view edit : table->writtenFields) {
                if (!edit.empty()) texts.edits[std::string(edit)] = std::to_string(++n % 10);
            }
        } else {
            for (int record = table->written.first; record <= table->written.last; ++record) {
                for (const tables::GridField& field : table->fields) {
                    if (field.rule != tables::FieldRule::Empty) {
                        texts.grid.SetCell(record, field.column, CellFor(field, record));
                    }
                }
            }
        }
        const std::string bytes = files::WritePageFile(page, model, texts);
        profile::ManifestFile file{page, profile::ProfileFileName(page), profile::ProfileRecordCount(page, model),
                                   profile::Sha256Hex(bytes)};
        if (files::ReplaceFile(folder / file.name, bytes)) return false;
        manifest.files.push_back(std::move(file));
    }
    return !files::ReplaceFile(folder / profile::kManifestName, profile::WriteManifest(manifest));
}

}  // namespace orvanta::testing
