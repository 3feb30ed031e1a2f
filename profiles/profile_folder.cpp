// The profile folder: which pages it holds and under which names, the manifest, and reading a
// profile back with every check made before anything is sent.
#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "catalog/texts.h"
#include "orvanta/files.h"
#include "orvanta/profile.h"
#include "orvanta/text.h"

namespace orvanta::profile {

namespace {

// ProfilePages names this page apart from the others because it has to come last in a profile.
constexpr tables::Page kGoods = tables::Page::Goods;

// The whole text must be one number: "12x" stops before the end and is refused, as are an empty
// text, a leading space or plus sign, and a value too big for an int. A minus sign is accepted, so
// "-3" gives -3 and callers must check the lower bound themselves.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A page counts only when the model has a table for it, the table is of a real kind and the model
// shows the page. ProfilePages and ParsePageList both rest on this test, so they cannot disagree
// about a page.
bool IsProfilePage(tables::Page page, tables::DeviceModel model) {
    const tables::PageTable* table = tables::FindPageTable(page, model);
    return table != nullptr && table->kind != tables::PageKind::None && tables::ShownForModel(page, model);
}

// A page number as a list gives it: a page with a register table of the model, or nothing.
std::optional<tables::Page> ProfilePageAt(std::optional<int> index, tables::DeviceModel model) {
    const std::optional<tables::Page> page = index ? tables::PageAt(*index) : std::nullopt;
    if (!page || !IsProfilePage(*page, model)) return std::nullopt;
    return page;
}

// A run of the engine that sends nothing: every record is built exactly as a write builds it and
// then dropped, so a profile is refused for the very rows the single-page write would refuse.
class DryLink final : public transfer::RecordLink {
public:
    int ReadRecord(int, int, int, std::string&, int) override { return 0; }
    int WriteRecord(int, int, int, std::string_view, int) override { return 0; }
    void ReopenLink() override {}
    int StopLink() override { return 0; }
    void Pause(int) override {}
};

}  // namespace

// The order matters beyond display: Restore writes pages in the order LoadProfile keeps, which by
// default is this one, and clears them in reverse. With goods last here, goods are written after
// the other pages and cleared before them.
std::vector<tables::Page> ProfilePages(tables::DeviceModel model) {
    std::vector<tables::Page> pages;
    for (const tables::PageInfo& info : tables::Pages()) {
        if (info.page != kGoods && IsProfilePage(info.page, model)) pages.push_back(info.page);
    }
    if (IsProfilePage(kGoods, model)) pages.push_back(kGoods);
    return pages;
}

// Takes entries such as "3,5-8", single numbers and ranges with both ends included. The first
// entry that cannot be used ends the parse with nothing returned and its message in `error`, which
// is left untouched on success.
std::optional<std::vector<tables::Page>> ParsePageList(std::string_view list, tables::DeviceModel model,
                                                       std::string& error) {
    const std::string modelName(tables::ModelName(model));
    std::vector<tables::Page> asked;
    std::size_t begin = 0;
    // The comparison includes the end on purpose: an empty list, or the place after a trailing
    // comma as in "1,", still yields one empty entry, which is then refused. After the last entry
    // `begin` is size + 1 and the loop ends.
    while (begin <= list.size()) {
        const std::size_t comma = std::min(list.find(',', begin), list.size());
        const std::string_view entry = list.substr(begin, comma - begin);
        begin = comma + 1;
        // Any dash makes the entry a range, so "-3" is a range with an empty low end and "1-2-3"
        // one with the high end "2-3". WholeNumber turns down both.
        const std::size_t dash = entry.find('-');
        if (dash == std::string_view::npos) {
            const auto page = ProfilePageAt(WholeNumber(entry), model);
            if (!page) {
                error = catalog::Say(catalog::kUsagePagesNotAPage, {entry, modelName});
                return std::nullopt;
            }
            asked.push_back(*page);
            continue;
        }
        // A range takes the pages within it that have a register table; pages between them
        // without one (the reports page, a page the model does not show) are passed over.
        const auto low = WholeNumber(entry.substr(0, dash));
        const auto high = WholeNumber(entry.substr(dash + 1));
        // Low at least 0, high below the page count and low not above high together keep every
        // index of the loop below within the page numbers.
        if (!low || !high || *low < 0 || *high >= tables::kPageCount || *low > *high) {
            error = catalog::Say(catalog::kUsagePagesNotARange, {entry, std::to_string(tables::kPageCount - 1)});
            return std::nullopt;
        }
        // The size before the range shows whether it added a page. A range that covers only
        // passed-over pages is an error, so a request never quietly shrinks to nothing.
        const std::size_t before = asked.size();
        for (int index = *low; index <= *high; ++index) {
            if (const auto page = ProfilePageAt(index, model)) asked.push_back(*page);
        }
        if (asked.size() == before) {
            error = catalog::Say(catalog::kUsagePagesNone, {entry, modelName});
            return std::nullopt;
        }
    }
    // Walking ProfilePages instead of `asked` restores the profile order and drops repeats: for
    // "2,1-2" pages 1 and 2 each appear once, whatever order they were typed in. No asked page is
    // lost, since each has passed the same IsProfilePage test.
    std::vector<tables::Page> pages;
    for (const tables::Page page : ProfilePages(model)) {
        if (std::find(asked.begin(), asked.end(), page) != asked.end()) pages.push_back(page);
    }
    return pages;
}

// Numbers below ten get a leading zero, so index 7 gives "page07." and index 12 "page12.",
// followed by the extension of the page's table file kind, or "txt" when it has none. Backup
// stores this name in the manifest, and LoadProfile then goes by the stored name.
std::string ProfileFileName(tables::Page page) {
    const int index = tables::PageIndex(page);
    std::string name = (index < 10 ? "page0" : "page") + std::to_string(index) + ".";
    if (const auto kind = files::TableFileKindOfPage(page)) return name + std::string(kind->extension);
    return name + "txt";
}

int ProfileRecordCount(tables::Page page, tables::DeviceModel model) { return files::PageFileLines(page, model); }

// The first entry wins if a manifest lists a page twice. The pointer leads into `files`, so it
// holds only while the manifest lives and that list is unchanged.
const ManifestFile* Manifest::FileOf(tables::Page page) const {
    for (const ManifestFile& file : files) {
        if (file.page == page) return &file;
    }
    return nullptr;
}

// ReadManifest must be able to read back what is written here, so key and section names have to
// change in both. Model and Caption are there for people: reading goes by ModelIndex and Page.
std::string WriteManifest(const Manifest& manifest) {
    std::ostringstream ini;
    const auto line = [&](std::string_view key, const std::string& value) { ini << key << "=" << value << "\r\n"; };
    ini << "[Profile]\r\n";
    line("Model", std::string(tables::ModelName(manifest.model)));
    line("ModelIndex", std::to_string(static_cast<int>(manifest.model)));
    line("Register", std::to_string(manifest.registerNumber));
    line("Created", manifest.created);
    line("Version", manifest.version);
    line("Files", std::to_string(manifest.files.size()));
    for (std::size_t i = 0; i < manifest.files.size(); ++i) {
        const ManifestFile& file = manifest.files[i];
        // Sections count from 1, so two files give [File1] and [File2]. ReadManifest looks for
        // exactly these names, up to the number under Files.
        ini << "\r\n[File" << i + 1 << "]\r\n";
        line("Page", std::to_string(tables::PageIndex(file.page)));
        // The tab caption, so that someone reading the file sees what each one holds.
        line("Caption", text::Utf8ToCp1251(tables::InfoOf(file.page).caption).bytes);
        line("Name", file.name);
        line("Records", std::to_string(file.records));
        line("SHA256", file.sha256);
    }
    return ini.str();
}

// Collects all sections first and then picks out the values, so the order of sections and keys
// does not matter and unknown keys are ignored. A missing Created or Version becomes an empty
// text; the other values it looks up are required, and without one the whole manifest is refused.
std::optional<Manifest> ReadManifest(std::string_view bytes) {
    std::map<std::string, std::map<std::string, std::string>> sections;
    std::string section;
    std::istringstream lines{std::string(bytes)};
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        // Only the first equals sign divides the line, so a value may contain more of them. Spaces
        // are not trimmed: "Page = 3" would be stored under "Page " and not be found. A key
        // repeated in a section keeps its last value.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        sections[section][line.substr(0, equals)] = line.substr(equals + 1);
    }
    const auto value = [&](const std::string& in, const std::string& key) -> std::optional<std::string> {
        const auto s = sections.find(in);
        if (s == sections.end()) return std::nullopt;
        const auto v = s->second.find(key);
        if (v == s->second.end()) return std::nullopt;
        return v->second;
    };
    const auto number = [&](const std::string& in, const std::string& key) -> std::optional<int> {
        const auto text = value(in, key);
        return text ? WholeNumber(*text) : std::nullopt;
    };

    Manifest manifest;
    const auto modelIndex = number("Profile", "ModelIndex");
    // The range is checked before the cast below, so the enum never holds a number that is no
    // model.
    if (!modelIndex || *modelIndex < 0 || *modelIndex >= tables::kModelCount) return std::nullopt;
    manifest.model = static_cast<tables::DeviceModel>(*modelIndex);
    const auto registerNumber = number("Profile", "Register");
    const auto count = number("Profile", "Files");
    // The upper bound on the count also limits how many sections the loop below will look for.
    if (!registerNumber || !count || *count < 0 || *count > tables::kPageCount) return std::nullopt;
    manifest.registerNumber = *registerNumber;
    manifest.created = value("Profile", "Created").value_or("");
    manifest.version = value("Profile", "Version").value_or("");
    for (int i = 1; i <= *count; ++i) {
        const std::string in = "File" + std::to_string(i);
        ManifestFile file;
        const auto page = number(in, "Page");
        const auto records = number(in, "Records");
        const auto name = value(in, "Name");
        const auto sha = value(in, "SHA256");
        if (!page || !records || !name || !sha) return std::nullopt;
        // A name is a plain file name inside the folder, never a path out of it.
        if (name->empty() || name->find('/') != std::string::npos || name->find('\\') != std::string::npos ||
            *name == "." || *name == "..") {
            return std::nullopt;
        }
        // An entry for a number that is no page names no file a run asks for: it is passed over.
        const std::optional<tables::Page> known = tables::PageAt(*page);
        if (!known) continue;
        file.page = *known;
        file.records = *records;
        file.name = *name;
        file.sha256 = *sha;
        manifest.files.push_back(std::move(file));
    }
    return manifest;
}

// Checks go from cheap to costly: the manifest, its model, each page's file, and last a dry write
// of all pages. The first failure ends the load and sets `refusal`. Pages read before a file
// failure stay in the result, so callers must look at `refusal` before using `pages`.
LoadedProfile LoadProfile(const std::filesystem::path& folder, const LoadRequest& request) {
    LoadedProfile loaded;
    // Fills `loaded.refusal` and returns a copy of `loaded`. Where a detail is still to be added,
    // the copy is dropped, the detail is set on `loaded` itself and that is returned.
    const auto refuse = [&](Refusal reason, std::optional<tables::Page> page, std::filesystem::path path) {
        ProfileRefusal refusal;
        refusal.reason = reason;
        refusal.page = page;
        refusal.path = std::move(path);
        loaded.refusal = std::move(refusal);
        return loaded;
    };

    const std::filesystem::path manifestPath = folder / kManifestName;
    const auto manifestBytes = files::ReadFileStart(manifestPath, 1 << 20);
    if (!manifestBytes) return refuse(Refusal::NoManifest, std::nullopt, manifestPath);
    const auto manifest = ReadManifest(*manifestBytes);
    if (!manifest) return refuse(Refusal::BadManifest, std::nullopt, manifestPath);
    loaded.manifest = *manifest;
    if (manifest->model != request.model) {
        refuse(Refusal::OtherModel, std::nullopt, manifestPath);
        loaded.refusal->profileModel = manifest->model;
        return loaded;
    }

    // Without a page list every profile page of the model is expected. A profile that holds only
    // some of them is then refused with MissingFile, unless the request names just those pages.
    const std::vector<tables::Page> pages = request.pages.value_or(ProfilePages(request.model));
    for (const tables::Page page : pages) {
        const ManifestFile* entry = manifest->FileOf(page);
        // The path is worked out before the missing entry is refused, so that the refusal can name
        // the file that would have been expected.
        const std::filesystem::path path = folder / (entry != nullptr ? entry->name : ProfileFileName(page));
        if (entry == nullptr) return refuse(Refusal::MissingFile, page, path);
        const int lines = files::PageFileLines(page, request.model);
        // A file that has not been changed is read whole for its checksum; one trusted as edited by
        // hand is read as far as a table file is.
        const auto bytes = request.trustFiles ? files::ReadFileLines(path, lines, files::kLongestTableLine)
                                              : files::ReadFileBytes(path);
        if (!bytes) return refuse(Refusal::MissingFile, page, path);
        if (!request.trustFiles && Sha256Hex(*bytes) != entry->sha256) {
            return refuse(Refusal::ChecksumDiffers, page, path);
        }
        if (!request.anyFile) {
            if (auto otherPage = files::CheckFileForPage(page, entry->name, *bytes)) {
                refuse(Refusal::OtherPage, page, path);
                loaded.refusal->fileFailure = std::move(otherPage);
                return loaded;
            }
        }
        ProfilePage read;
        read.page = page;
        read.name = entry->name;
        // The count comes from the model's table, not from the manifest's Records value, which is
        // not compared here.
        read.records = lines;
        read.texts = files::EmptyPageTexts(page, request.model);
        const files::TableFileRead result = files::ReadPageFile(page, request.model, *bytes, read.texts);
        if (result.failure) {
            refuse(Refusal::FileRefused, page, path);
            loaded.refusal->fileFailure = result.failure;
            return loaded;
        }
        loaded.pages.push_back(std::move(read));
    }

    // Every record of every page is built before the first one is sent.
    DryLink link;
    // Nobody is asked anything during the dry run: the prompt has one fixed answer, Finish, and
    // confirmations are always yes. The flags are local too, so the run shares none with a real
    // transfer.
    transfer::FixedPrompt prompt(transfer::PromptChoice::Finish);
    transfer::AlwaysYes yes;
    transfer::TransferFlags flags;
    transfer::TableTransfer engine(link, prompt, yes, flags);
    for (ProfilePage& page : loaded.pages) {
        transfer::PageRun run;
        run.page = page.page;
        run.model = request.model;
        // Any number would do, since DryLink ignores what it is given and no register is reached.
        run.registerNumber = 1;
        run.dosEncoding = request.dosEncoding;
        transfer::EditMap edits(page.texts.edits);
        const Outcome outcome = engine.Write(run, {&page.texts.grid, &edits});
        // Only BadData refuses the profile; other statuses are let through.
        if (outcome.status == Status::BadData) {
            refuse(Refusal::BadData, page.page, folder / page.name);
            loaded.refusal->outcome = outcome;
            // One bad row on the last page drops the pages that passed as well, so no part of a
            // refused profile is left to send.
            loaded.pages.clear();
            return loaded;
        }
    }
    return loaded;
}

}  // namespace orvanta::profile
