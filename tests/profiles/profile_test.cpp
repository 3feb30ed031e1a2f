// Profiles against an in-process simulated register: the checksum, the manifest, the page order,
// the refusals made before anything is sent, and backup, restore, comparison and "Стоп".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "orvanta/profile.h"
#include "support/page_kinds.h"
#include "support/sim_files.h"
#include "support/temp_dir.h"
#include "transfer/transfer_harness.h"

namespace orvanta::profile {
namespace {

namespace fs = std::filesystem;
using M = tables::DeviceModel;
using transfer::testing::Bench;

using tables::Page;
using tables::testing::PageNumbered;

// Page 0. Its refusals, its stop and its place at the end of a run are what several tests below
// turn on, since goods records refer to the other tables.
constexpr Page kGoods = Page::Goods;
// Page 3, with one text field per record. It is small and easy to edit, so the tests that damage a
// profile by hand do it here.
constexpr Page kDepartments = Page::Departments;

// The result of the search is used without a null check, so the page must have a register table
// for that model. Every page that ProfilePages returns has one, which the page order test below
// checks for all models.
int TableOf(Page page, M model) { return tables::FindPageTable(page, model)->table; }

// The pages numbered in a table of cases.
std::vector<Page> PagesNumbered(std::initializer_list<int> indexes) {
    std::vector<Page> pages;
    for (const int index : indexes) pages.push_back(PageNumbered(index));
    return pages;
}

TEST(Sha256, StandardVectors) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // This message has 56 characters. With the one padding byte and the eight length bytes that
    // makes 65, one more than a 64-byte block, so it is the vector that makes the padding run into
    // a second block.
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Manifest, ReadsBackWhatItWritesAndRefusesNamesOutOfTheFolder) {
    Manifest manifest;
    manifest.model = M::Neon;
    manifest.registerNumber = 7;
    manifest.created = "2024-01-02 03:04:05";
    manifest.version = "1.2.3";
    // The files are listed with the departments first and the goods last, the order of a run. The
    // checksums are fillers, but 64 characters long like the hex form of a real SHA-256, and no
    // file is needed because ReadManifest works on the text alone.
    manifest.files = {{Page::Departments, "page03.otd", 20, std::string(64, 'a')},
                      {Page::Goods, "page00.art", 10000, std::string(64, 'b')}};
    const std::string bytes = WriteManifest(manifest);
    // The page captions are there for a reader, in Windows-1251 like the settings file.
    EXPECT_NE(bytes.find("Caption=\xD2\xEE\xE2\xE0\xF0\xFB"), std::string::npos);
    const auto back = ReadManifest(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->model, M::Neon);
    EXPECT_EQ(back->registerNumber, 7);
    EXPECT_EQ(back->created, manifest.created);
    EXPECT_EQ(back->version, "1.2.3");
    ASSERT_EQ(back->files.size(), 2u);
    EXPECT_EQ(back->FileOf(tables::Page::Goods)->name, "page00.art");
    EXPECT_EQ(back->FileOf(tables::Page::Departments)->records, 20);

    // Each name would lead out of the profile folder or below it, with either kind of slash or as
    // the parent folder itself. The ten characters replaced are exactly the length of
    // "page03.otd", so the rest of the manifest stays well formed and the name alone decides the
    // refusal.
    for (const std::string bad : {"../x.art", "sub/x.art", "..", "a\\b"}) {
        std::string edited = bytes;
        edited.replace(edited.find("page03.otd"), 10, bad);
        EXPECT_FALSE(ReadManifest(edited)) << bad;
    }
    EXPECT_FALSE(ReadManifest("[Profile]\r\nModelIndex=9\r\nRegister=1\r\nFiles=0\r\n"));

    // An entry whose number is no page names no file a run can ask for: it is passed over, and the
    // other entries are read as ever.
    for (const std::string number : {"99", "-1", "24"}) {
        std::string unknown = bytes;
        // The search includes the line end so that only the whole number 3 matches, while the six
        // characters replaced leave that line end in place. 24 is the first number past the last
        // page, 23, and -1 the first one below page 0.
        unknown.replace(unknown.find("Page=3\r\n"), 6, "Page=" + number);
        const auto read = ReadManifest(unknown);
        ASSERT_TRUE(read) << number;
        ASSERT_EQ(read->files.size(), 1u) << number;
        EXPECT_EQ(read->FileOf(tables::Page::Departments), nullptr) << number;
        EXPECT_EQ(read->FileOf(tables::Page::Goods)->name, "page00.art") << number;
    }
}

TEST(ProfilePages, GoodsComeLastAfterTheTablesTheyReferTo) {
    // The order is checked for every model and not just one, because the set of pages differs
    // between models: some have no departments page, which is why that check is conditional.
    for (int m = 0; m < tables::kModelCount; ++m) {
        const auto model = static_cast<M>(m);
        const auto pages = ProfilePages(model);
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(pages.back(), kGoods);
        if (tables::ShownForModel(tables::Page::Departments, model)) {
            EXPECT_NE(std::find(pages.begin(), pages.end(), kDepartments), pages.end());
        }
        // Each page of a run must have a table. The runs and TableOf above rely on this and look
        // the table up by page and model.
        for (const Page page : pages) EXPECT_NE(tables::FindPageTable(page, model), nullptr);
    }
    std::string error;
    // The order asked for does not count: "0,3" comes back as 3 and then 0, so a list typed by
    // hand cannot make the goods go before the tables they refer to.
    EXPECT_EQ(ParsePageList("0,3", M::MP550T, error), (std::vector<Page>{Page::Departments, Page::Goods}));
    // The first three are malformed lists. Pages 8 and 22 are real page numbers without a table on
    // this model, and 99 is no page at all. One bad entry refuses the whole list.
    for (const char* bad : {"", "3,", "x", "8", "22", "99"}) {
        EXPECT_FALSE(ParsePageList(bad, M::MP550T, error)) << bad;
    }
    // The name is made of the page number in two digits and an extension that tells the kind of
    // page. The extension matters on loading too, where it gives away a file that belongs to
    // another page.
    EXPECT_EQ(ProfileFileName(tables::Page::Goods), "page00.art");
    EXPECT_EQ(ProfileFileName(tables::Page::HeaderTextsMP5043), "page12.hft");
}

TEST(ProfilePages, RangesTakeThePagesWithATableWithinThem) {
    // Expected lists are filtered out of ProfilePages, so they are in run order and not in the
    // order written in the case: pagesOf({0, 1, 5}) ends with page 0.
    const auto pagesOf = [](std::initializer_list<int> asked) {
        std::vector<Page> pages;
        for (const Page page : ProfilePages(M::MP550T)) {
            if (std::find(asked.begin(), asked.end(), tables::PageIndex(page)) != asked.end()) pages.push_back(page);
        }
        return pages;
    };
    struct Case {
        const char* list;
        // No value means that the list must be refused as a whole. A range tolerates pages without
        // a table as long as one page in it has one, so "0-23" passes while "22-22" does not.
        std::optional<std::vector<Page>> expected;
        const char* quoted;  // the entry a refusal names
    };
    const std::vector<Case> cases = {
        {"0-3,5", pagesOf({0, 1, 2, 3, 5}), ""},
        {"3-3", pagesOf({3}), ""},
        {"5,0-1", pagesOf({0, 1, 5}), ""},
        // Every page: those without a register table (the reports page) are passed over.
        {"0-23", ProfilePages(M::MP550T), ""},
        {"3-1", std::nullopt, "\"3-1\""},
        {"0-24", std::nullopt, "\"0-24\""},
        {"-3", std::nullopt, "\"-3\""},
        {"3-", std::nullopt, "\"3-\""},
        {"1--2", std::nullopt, "\"1--2\""},
        {"0-3,", std::nullopt, "\"\""},
        {"22-22", std::nullopt, "\"22-22\""},  // the reports page alone
        {"0-3,8", std::nullopt, "\"8\""},      // a page named alone must have a table
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so that words left from an earlier refusal cannot satisfy
        // the check of this one.
        std::string error;
        EXPECT_EQ(ParsePageList(c.list, M::MP550T, error), c.expected) << c.list;
        EXPECT_NE(error.find(c.quoted), std::string::npos) << c.list << ": " << error;
    }
}

// Every end of a run in the words both clients show, line for line.
TEST(ProfileWords, EachEndOfARunAndTheComparisonLines) {
    // Builds the result of a run by hand, without a register, so that ends which are hard to bring
    // about can be put into words as well. The completed pages are kept in the order given, and
    // the text lists them in that order: {3, 1, 0} reads "3 1 0".
    const auto ended = [](RunKind kind, RunEnd end, std::initializer_list<int> completed) {
        ProfileResult result;
        result.kind = kind;
        result.end = end;
        result.completed = PagesNumbered(completed);
        result.folder = "/backup/shop";
        return result;
    };
    // The page under way and what of it reached the register: records first to last, some given up.
    const auto under = [](ProfileResult result, int page, Status status, int done, int first, int last,
                          std::vector<int> skipped = {}, tables::Transfer transfer = tables::Transfer::Write) {
        // Setting the failed page together with an outcome is what gives the description its line
        // about the page under way. A run stopped between pages has neither, and its text goes
        // straight from the completed pages to the closing words.
        result.failedPage = PageNumbered(page);
        result.pageOutcome = Outcome{};
        result.pageOutcome->status = status;
        // The transfer picks the verb of the page line: written, cleared or read. A comparison
        // also reads, and there the run's kind adds that the page was not compared.
        result.pageOutcome->transfer = transfer;
        result.pageOutcome->recordsDone = done;
        result.pageOutcome->firstRecordDone = first;
        result.pageOutcome->lastRecordDone = last;
        result.pageOutcome->recordsSkipped = std::move(skipped);
        return result;
    };
    // A file failure carries two texts, the fixed words with the path and the system's reason.
    // They must come out as two lines, with the reason on its own.
    ProfileResult fileFailed = ended(RunKind::Backup, RunEnd::FileFailed, {});
    fileFailed.fileFailure =
        files::WithSystemReason(files::CreateFailure(), std::make_error_code(std::errc::no_space_on_device));
    fileFailed.failedPath = "/backup/shop/page03.otd";
    // The folder kept in the refusal is the missing parent, "/backup", and not the profile folder,
    // because the words must name what does not exist. A refused target also gets no closing line
    // about the unsaved profile, as the refusal says so itself.
    ProfileResult refused = ended(RunKind::Backup, RunEnd::FileFailed, {});
    refused.refusal = BackupTargetCheck{BackupTarget::Refused, Status::BackupParentMissing, "/backup"};
    // A backup page read through with two records given up at the prompt.
    ProfileResult givenUp = under(ended(RunKind::Backup, RunEnd::PageFailed, {1}), 3, Status::TableDone, 18, 1, 20,
                                  {4, 9}, tables::Transfer::Read);
    // The records run from 1 to 20 without 4 and 9, which leaves the 18 counted as done. The page
    // itself was read to its end, so it is this count that gives the closing line its reason: a
    // profile may not hold empty records in place of the ones given up.
    givenUp.pageOutcome->recordsGivenUp = 2;
    ProfileResult stale = ended(RunKind::Backup, RunEnd::Done, {3});
    stale.staleRemoved = {"/backup/.shop.partial-1-0"};
    std::vector<int> many;
    // Twelve even numbers, 2 to 24, out of the records 1 to 25, which leaves 13 written. The text
    // names the first ten, up to 20, and sums up the last two as "и ещё 2".
    for (int record = 2; record <= 24; record += 2) many.push_back(record);
    const std::string wait = "Операция прервана";
    const struct {
        const char* what;
        ProfileResult result;
        std::vector<std::string> lines;
    } cases[] = {
        {"done",
         ended(RunKind::Restore, RunEnd::Done, {3, 1, 0}),
         {"Страницы выполнены (3 из 3): 3 1 0", "Операция завершена успешно"}},
        {"backup done",
         stale,
         {"Удалена папка незавершённого профиля, оставшаяся от прерванного сохранения: /backup/.shop.partial-1-0",
          "Страницы выполнены (1 из 3): 3", "Операция завершена успешно"}},
        {"stopped between pages",
         ended(RunKind::Restore, RunEnd::Stopped, {3}),
         {"Страницы выполнены (1 из 3): 3", wait}},
        {"restore stopped in the goods",
         under(ended(RunKind::Restore, RunEnd::Stopped, {3, 1}), 0, Status::TableStopped, 49, 1, 49),
         {"Страницы выполнены (2 из 3): 3 1", "Страница 0 \"Товары\": в ЭККА записано 49 записей (1–49)", wait}},
        {"one record, cleared",
         under(ended(RunKind::Restore, RunEnd::Stopped, {}), 3, Status::TableStopped, 1, 1, 1, {},
               tables::Transfer::Clear),
         {"Страницы выполнены (0 из 3):", "Страница 3 \"Отделы\": в ЭККА очищена 1 запись (1)", wait}},
        {"records given up inside",
         under(ended(RunKind::Restore, RunEnd::Stopped, {}), 0, Status::TableStopped, 22, 1, 24, {5, 7}),
         {"Страницы выполнены (0 из 3):", "Страница 0 \"Товары\": в ЭККА записано 22 записи (1–24, кроме 5, 7)", wait}},
        {"a long list cut",
         under(ended(RunKind::Restore, RunEnd::Stopped, {}), 0, Status::TableStopped, 13, 1, 25, many),
         {"Страницы выполнены (0 из 3):",
          "Страница 0 \"Товары\": в ЭККА записано 13 записей (1–25, кроме 2, 4, 6, 8, 10, 12, 14, 16, 18, 20 и ещё 2)",
          wait}},
        {"page failed",
         under(ended(RunKind::Restore, RunEnd::PageFailed, {3, 1}), 0, Status::BadAnswer, 7, 1, 7),
         {"Страницы выполнены (2 из 3): 3 1", "Страница 0 \"Товары\": в ЭККА записано 7 записей (1–7)",
          "Приняты некорректные данные из ЭККА! Ошибка! Операция прерана!", wait}},
        {"failed before a record",
         under(ended(RunKind::Restore, RunEnd::PageFailed, {}), 0, Status::BadAnswer, 0, 0, 0),
         {"Страницы выполнены (0 из 3):", "Страница 0 \"Товары\": в ЭККА не записано ни одной записи",
          "Приняты некорректные данные из ЭККА! Ошибка! Операция прерана!", wait}},
        {"backup stopped",
         under(ended(RunKind::Backup, RunEnd::Stopped, {3}), 1, Status::TableStopped, 21, 1, 21, {},
               tables::Transfer::Read),
         {"Страницы прочитаны (1 из 3): 3", "Страница 1 \"Операторы\": из ЭККА прочитана 21 запись (1–21)", wait,
          "Профиль в папку /backup/shop не сохранён"}},
        {"comparison stopped",
         under(ended(RunKind::Diff, RunEnd::Stopped, {}), 3, Status::TableStopped, 2, 1, 2, {}, tables::Transfer::Read),
         {"Страницы выполнены (0 из 3):",
          "Страница 3 \"Отделы\": из ЭККА прочитано 2 записи (1–2); страница не сравнивалась", wait}},
        {"file failed",
         fileFailed,
         {"Страницы прочитаны (0 из 3):", "Ошибка открытия файла (/backup/shop/page03.otd)", "нет места на диске",
          "Профиль в папку /backup/shop не сохранён"}},
        {"refused", refused, {"Страницы прочитаны (0 из 3):", "Папка /backup не существует; профиль не сохранён"}},
        {"records given up",
         givenUp,
         {"Страницы прочитаны (1 из 3): 1", "Страница 3 \"Отделы\": из ЭККА прочитано 18 записей (1–20, кроме 4, 9)",
          "Записей пропущено: 2. Профиль не сохранён: в нём не должно быть пустых записей вместо пропущенных"}},
    };
    // The 3 is the number of pages the run was asked for, the total in "1 из 3". The result holds
    // only the pages completed, so the caller has to supply the total. Whole lists are compared,
    // so an extra or a misplaced line fails too.
    for (const auto& c : cases) EXPECT_EQ(DescribeProfileResult(c.result, 3), c.lines) << c.what;

    EXPECT_EQ(DescribeDifferenceCount(0), "Различий нет");
    EXPECT_EQ(DescribeDifferenceCount(12), "Записей с различиями: 12");
    // The texts stay the register's bytes: "Хлеб" in Windows-1251.
    EXPECT_EQ(DifferenceLine({Page::Goods, 3, "3;\xD5\xEB\xE5\xE1;", ""}), "0\t3\t3;\xD5\xEB\xE5\xE1;\t");
}

// Counts progress and presses "Стоп" after a number of records.
class StopAfter final : public ProfileView {
public:
    // The threshold matters only once `run` is set. With 0 the stop comes at the first chance,
    // before any record. The tests that pass -1 leave `run` null and use the view just for its
    // counters.
    explicit StopAfter(long records) : records_(records) {}
    void PageStarted(const ProfileProgress&) override { ++pages; }
    void Progress(const ProfileProgress& progress) override { last = progress; }
    void ProcessEvents() override {
        // The stop is asked for from ProcessEvents, where a client would handle a pressed button,
        // and not from Progress, which only stores the numbers. The run may therefore go a little
        // past the threshold before it ends.
        if (run != nullptr && last.recordsDone >= records_) run->Stop();
    }
    // Not owned. It is set after construction because the run takes the view in its own
    // constructor, so neither can be given the other at once. Null means that the view never stops
    // anything.
    ProfileRun* run = nullptr;
    // The latest progress only, each report replacing the one before. After a run it holds the
    // final counts, which the tests compare with the totals.
    ProfileProgress last;
    int pages = 0;

private:
    long records_;
};

// A register whose every record was written, as a register in use has it: some varied rows
// written through a restore of texts made in memory, the rest written empty.
struct Filled {
    // The texts go through an ordinary Restore and not straight into the store, so the records
    // take the form that the register gets from a real run. The seed is made in memory, which
    // skips the manifest and the checks of LoadProfile.
    explicit Filled(M model) : bench(model) {
        LoadedProfile seed;
        for (const Page page : ProfilePages(model)) {
            ProfilePage filled{page, ProfileFileName(page), files::EmptyPageTexts(page, model), 0};
            // Row 2 of the departments gets the one name that the refusal test later finds in the
            // file and replaces. The other departments stay empty.
            if (page == kDepartments) filled.texts.grid.SetCell(2, 1, "Bakery");
            if (page == kGoods) {
                const std::vector<std::vector<std::string>> rows = {
                    {"101", "Bread", "1.50", "2", "2", "1", "1", "0", "0", "4820000000012"},
                    {"103", "Milk", "0.99", "1", "2", "1", "1", "0", "0", "4820000000029"}};
                // The rows go to every second record: r = 0 fills record 1 with Bread and r = 1
                // fills record 3 with Milk, leaving record 2 empty between them. Later checks
                // count on Milk being record 3. Cells are numbered from 1, hence the c + 1.
                for (std::size_t r = 0; r < rows.size(); ++r) {
                    for (std::size_t c = 0; c < rows[r].size(); ++c) {
                        filled.texts.grid.SetCell(static_cast<int>(2 * r + 1), static_cast<int>(c + 1), rows[r][c]);
                    }
                }
            }
            seed.pages.push_back(std::move(filled));
        }
        ProfileRun fill(bench.log, bench.prompt, bench.flags);
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_EQ(fill.Restore(Request(), seed).end, RunEnd::Done);
        // The calls of the filling itself are dropped, so a test that looks at the log sees only
        // what its own runs sent.
        bench.log.calls.clear();
    }
    RunRequest Request() const { return {bench.run.model, 1, false}; }
    // Backs the register up into `folder`: the pages given, or every page of the model.
    bool BackUp(const fs::path& folder, const std::optional<std::vector<Page>>& pages = std::nullopt) {
        // The last argument of Backup tells it not to replace a profile, so a second call with the
        // same folder gives false. The result is narrowed to a bool; a test that needs the reason
        // of a failure calls Backup itself.
        ProfileRun backup(bench.log, bench.prompt, bench.flags);
        return backup.Backup(Request(), pages.value_or(ProfilePages(bench.run.model)), folder, false).end ==
               RunEnd::Done;
    }
    Bench bench;
};

TEST(ProfileRuns, BackupRestoreAndDiffRoundTrip) {
    const M model = M::MP50Junior;
    orvanta::testing::TempDir dir("profile");
    const fs::path folder = dir.Path() / "shop";

    Filled source(model);
    // No run is attached to the view, so this backup is never stopped and the view only collects
    // the counts.
    StopAfter view(-1);
    ProfileRun backup(source.bench.log, source.bench.prompt, source.bench.flags, &view);
    const ProfileResult saved = backup.Backup(source.Request(), ProfilePages(model), folder, false);
    ASSERT_EQ(saved.end, RunEnd::Done) << (saved.failedPage ? tables::PageIndex(*saved.failedPage) : -1) << " "
                                       << (saved.pageOutcome ? static_cast<int>(saved.pageOutcome->status) : -1);
    EXPECT_EQ(saved.completed, ProfilePages(model));
    // Both pairs must meet at the end of a whole run, or a client's progress bar would stop short
    // of its end or run past it.
    EXPECT_EQ(view.last.pagesDone, view.last.pagesTotal);
    EXPECT_EQ(view.last.recordsDone, view.last.recordsTotal);
    EXPECT_TRUE(fs::exists(folder / kManifestName));
    // Nothing beside the profile is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
    // A value here is a refusal, so a true result means that the folder may not be used. The
    // finished profile is protected until the caller says it is to be replaced, and then there is
    // nothing to refuse.
    EXPECT_TRUE(CheckBackupTarget(folder, false));
    EXPECT_FALSE(CheckBackupTarget(folder, true));

    // No page list means all the pages in the manifest. The last argument leaves the checksums in
    // force, so this also proves that the backup wrote sums which match its files.
    const LoadedProfile profile = LoadProfile(folder, {model, false, std::nullopt, false});
    ASSERT_TRUE(profile.Ok()) << DescribeRefusal(*profile.refusal).front();

    // A second register that has never been written. Whatever it holds after the restore can only
    // have come from the profile.
    Bench target(model);
    ProfileRun restore(target.log, target.prompt, target.flags);
    const ProfileResult written = restore.Restore(source.Request(), profile);
    ASSERT_EQ(written.end, RunEnd::Done);
    // The goods go last: no goods record is written before every other table.
    const auto firstGoods = std::find(target.log.calls.begin(), target.log.calls.end(),
                                      "W" + std::to_string(TableOf(kGoods, model)) + ";1 t0");
    ASSERT_NE(firstGoods, target.log.calls.end());
    // From the first goods write to the end of the log every call must be a write to the goods
    // table. Finding no other table after it is the same as finding every other table before it.
    for (auto call = firstGoods; call != target.log.calls.end(); ++call) {
        EXPECT_EQ(call->rfind("W" + std::to_string(TableOf(kGoods, model)) + ";", 0), 0u) << *call;
    }
    for (const Page page : ProfilePages(model)) {
        const tables::PageTable* table = tables::FindPageTable(page, model);
        // Only the records a restore writes are compared, first and last included. ASSERT ends the
        // test at the first mismatch, which keeps one lost table from flooding the output.
        for (int record = table->written.first; record <= table->written.last; ++record) {
            ASSERT_EQ(target.Stored(table->table, record), source.bench.Stored(table->table, record))
                << "page " << page << " record " << record;
        }
    }
    // Two empty registers would be equal as well. This makes sure that there was something to
    // carry over.
    EXPECT_NE(source.bench.Stored(TableOf(kGoods, model), 3)->find("Milk"), std::string::npos);

    ProfileRun compare(target.log, target.prompt, target.flags);
    EXPECT_TRUE(compare.Diff(source.Request(), profile).differences.empty());
    // One record is changed behind the run's back: the price of Milk goes from 0.99 to 1.09 and
    // the other fields stay as restored. The comparison must then find exactly one difference, in
    // record 3, and show both prices.
    target.line.store.Put(TableOf(kGoods, model), 3, "103;Milk;1.09;1.000;2;1;1;0;0;4820000000029;");
    const ProfileResult diff = compare.Diff(source.Request(), profile);
    ASSERT_EQ(diff.differences.size(), 1u);
    EXPECT_EQ(diff.differences[0].page, kGoods);
    EXPECT_EQ(diff.differences[0].record, 3);
    EXPECT_NE(diff.differences[0].registerText.find("1.09"), std::string::npos);
    EXPECT_NE(diff.differences[0].profileText.find("0.99"), std::string::npos);
}

// A fresh register answers records it never stored with their leading fields only; a restore
// writes them with their default fields. Neither is a difference to the profile.
TEST(ProfileRuns, RecordsNeverWrittenCompareEqualToTheirDefaults) {
    const M model = M::MP50Junior;
    orvanta::testing::TempDir dir("profile");
    Bench fresh(model);
    const RunRequest request{model, 1, false};
    ProfileRun run(fresh.log, fresh.prompt, fresh.flags);
    // Named with a trailing separator, the folder is still made under its own name.
    ASSERT_EQ(run.Backup(request, ProfilePages(model), dir.Path() / "fresh" / "", false).end, RunEnd::Done);
    // One entry proves two things: the trailing separator did not produce a second folder or one
    // without a name, and the work folder is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
    const LoadedProfile profile = LoadProfile(dir.Path() / "fresh", {model, false, std::nullopt, false});
    ASSERT_TRUE(profile.Ok());
    // Compared twice, before and after the restore. Here the register still gives its short
    // answers; after the restore the same records are stored with their default fields, and the
    // profile must match both forms.
    EXPECT_TRUE(run.Diff(request, profile).differences.empty());
    ASSERT_EQ(run.Restore(request, profile).end, RunEnd::Done);
    EXPECT_TRUE(run.Diff(request, profile).differences.empty());
}

TEST(ProfileRuns, StoppedBackupLeavesNothingUnderTheName) {
    const M model = M::MP50Junior;
    orvanta::testing::TempDir dir("profile");
    Filled source(model);
    StopAfter view(30);
    ProfileRun run(source.bench.log, source.bench.prompt, source.bench.flags, &view);
    // Must be set before Backup is called. Without it the view would only count, and the backup
    // would run to its end.
    view.run = &run;
    const ProfileResult result = run.Backup(source.Request(), ProfilePages(model), dir.Path() / "shop", false);
    EXPECT_EQ(result.end, RunEnd::Stopped);
    EXPECT_LT(result.completed.size(), ProfilePages(model).size());
    // Not only is there no "shop", the hidden work folder beside it is gone as well, although some
    // records had already been read.
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

// What a backup may take as its folder: nothing, an empty folder, a profile (only when told to
// replace it); never a file or a folder of other things, with or without being told. A refused
// folder is refused before a single record is read and is left as it was.
TEST(ProfileRuns, BackupTakesOnlyAnEmptyPlaceOrAProfile) {
    const M model = M::MP50Junior;
    orvanta::testing::TempDir dir("profile");
    fs::create_directories(dir.Path() / "empty");
    fs::create_directories(dir.Path() / "docs");
    std::ofstream(dir.Path() / "docs" / "contract.txt") << "important";
    fs::create_directories(dir.Path() / "shop");
    // This one line is enough for the folder to count as a profile. The manifest is not a complete
    // one, so the inspection of a target asks less than LoadProfile does.
    std::ofstream(dir.Path() / "shop" / std::string(kManifestName)) << "[Profile]";
    std::ofstream(dir.Path() / "afile") << "a file";
    const struct {
        const char* name;
        BackupTarget kind;
        Status status;
        const char* words;  // in the refusal
    } cases[] = {
        {"new", BackupTarget::Free, Status::BackupFree, ""},
        {"empty", BackupTarget::Free, Status::BackupFree, ""},
        {"shop", BackupTarget::Profile, Status::BackupHoldsProfile, ""},
        {"docs", BackupTarget::Refused, Status::BackupForeignFolder, "нет профиля"},
        {"afile", BackupTarget::Refused, Status::BackupNotFolder, "это файл, а не папка"},
        {"missing/shop", BackupTarget::Refused, Status::BackupParentMissing, "не существует"},
        {"afile/shop", BackupTarget::Refused, Status::BackupParentNotFolder, "это файл, а не папка"},
    };
    for (const auto& c : cases) {
        const fs::path folder = dir.Path() / c.name;
        const BackupTargetCheck check = InspectBackupTarget(folder);
        const std::string words = DescribeBackupTarget(check);
        EXPECT_EQ(check.kind, c.kind) << c.name;
        EXPECT_EQ(check.status, c.status) << c.name;
        EXPECT_NE(words.find(c.words), std::string::npos) << c.name << ": " << words;
        // Named as the engineer named it, never by a hidden work folder.
        EXPECT_EQ(words.find(".partial"), std::string::npos) << words;
        // Told to replace, the check refuses just the folders of kind Refused. Not told, it
        // refuses a profile too, and only a free place passes. So "docs" is refused both ways,
        // "shop" only without the permission and "empty" neither way.
        EXPECT_EQ(CheckBackupTarget(folder, true).has_value(), c.kind == BackupTarget::Refused) << c.name;
        EXPECT_EQ(CheckBackupTarget(folder, false).has_value(), c.kind != BackupTarget::Free) << c.name;
        if (c.kind != BackupTarget::Refused) continue;

        Bench bench(model);
        ProfileRun run(bench.log, bench.prompt, bench.flags);
        // The run is told to replace, the stronger of the two permissions, and must still refuse.
        // It makes the check on its own and does not count on the caller having asked first.
        const ProfileResult result = run.Backup({model, 1, false}, ProfilePages(model), folder, true);
        EXPECT_EQ(result.end, RunEnd::FileFailed) << c.name;
        EXPECT_TRUE(bench.log.calls.empty()) << c.name;
        // The run ends with the same sentence that the inspection gives, so the engineer reads one
        // wording whether the folder is refused beforehand or by the run.
        EXPECT_EQ(DescribeProfileResult(result, 1).back(), words) << c.name;
        EXPECT_EQ(RunEndStatus(result.end), Status::ProfileFileFailed) << c.name;
    }
    // Looked at after all the refused backups, so it covers what each of them might have done to
    // these files.
    EXPECT_EQ(orvanta::testing::ReadWhole(dir.Path() / "docs" / "contract.txt"), "important");
    EXPECT_EQ(orvanta::testing::ReadWhole(dir.Path() / "afile"), "a file");
    // The parent that is missing is the folder named.
    EXPECT_EQ(DescribeBackupTarget(InspectBackupTarget(dir.Path() / "missing" / "shop")),
              "Папка " + (dir.Path() / "missing").string() + " не существует; профиль не сохранён");
}

// Work folders of the same folder that a backup which never ended left beside it are removed and
// named; other hidden folders, and a previous profile moved aside, are left alone.
TEST(ProfileRuns, BackupRemovesTheWorkFoldersOfAnEarlierBackupThatNeverEnded) {
    const M model = M::MP50Junior;
    orvanta::testing::TempDir dir("profile");
    // The pattern is a dot, the folder's name, ".partial-" and two numbers. Both names are listed
    // in sorted order, because the removed ones are sorted below before the comparison.
    const std::vector<std::string> stale = {".shop.partial-123-0", ".shop.partial-9-4"};
    // Each name misses the pattern in one way: a profile moved aside, the work folder of "shopx",
    // a tail that is not two numbers, and a folder with nothing in common. Too loose a match would
    // delete someone's data here.
    const std::vector<std::string> kept = {".shop.old-123-0", ".shopx.partial-1-0", ".shop.partial-mine", "other"};
    // The comma expression makes the folder first and then gives the path of the file inside it.
    // The file matters: a work folder with contents has to be removed, not just an empty one.
    for (const auto& name : stale)
        std::ofstream((fs::create_directories(dir.Path() / name), dir.Path() / name / "page03.otd")) << "x";
    for (const auto& name : kept) fs::create_directories(dir.Path() / name);
    Bench bench(model);
    ProfileRun run(bench.log, bench.prompt, bench.flags);
    const ProfileResult result = run.Backup({model, 1, false}, {kDepartments}, dir.Path() / "shop", false);
    ASSERT_EQ(result.end, RunEnd::Done);
    std::vector<std::string> removed;
    for (const auto& path : result.staleRemoved) removed.push_back(path.filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, stale);
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir.Path() / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir.Path() / name)) << name;
    EXPECT_NE(DescribeProfileResult(result, 1).front().find(".shop.partial-"), std::string::npos);
}

// A run stopped in the middle of a page counts the records it got to, not the page's whole count,
// and its result names them.
TEST(ProfileRuns, AStoppedPageCountsOnlyTheRecordsThatReachedTheRegister) {
    const M model = M::MP50Junior;
    Filled source(model);
    orvanta::testing::TempDir dir("profile");
    ASSERT_TRUE(source.BackUp(dir.Path() / "shop", std::vector<Page>{kGoods}));
    // The backup holds the goods alone, and the same single page is asked for here, so the run has
    // one page and the stop surely falls inside it.
    const LoadedProfile profile = LoadProfile(dir.Path() / "shop", {model, false, std::vector<Page>{kGoods}, false});
    ASSERT_TRUE(profile.Ok());

    Bench target(model);
    StopAfter view(49);
    ProfileRun restore(target.log, target.prompt, target.flags, &view);
    view.run = &restore;
    const ProfileResult result = restore.Restore(source.Request(), profile);
    ASSERT_EQ(result.end, RunEnd::Stopped);
    ASSERT_TRUE(result.pageOutcome);
    // The run may pass 49 before it heeds the stop, so everything after this is measured against
    // the count it reports and not against the threshold.
    const int written = result.pageOutcome->recordsDone;
    EXPECT_GE(written, 49);
    EXPECT_LT(view.last.recordsDone, view.last.recordsTotal);
    // The view and the result must agree on the number. Counting the page whole on a stop would
    // bring the view up to the total and tell the engineer that records were written which were
    // not.
    EXPECT_EQ(view.last.recordsDone, written);
    EXPECT_EQ(result.pageOutcome->firstRecordDone, 1);
    EXPECT_EQ(result.pageOutcome->lastRecordDone, written);
    // The register itself is the witness: the last record counted is there and the next one is
    // not. This works because the target started without any stored records.
    EXPECT_TRUE(target.Stored(TableOf(kGoods, model), written).has_value());
    EXPECT_FALSE(target.Stored(TableOf(kGoods, model), written + 1).has_value());
    const auto lines = DescribeProfileResult(result, 1);
    ASSERT_EQ(lines.size(), 3u);
    // The noun form "записей" suits 49 but not every count: 21 takes "запись" and 22 "записи".
    // Whoever changes the threshold above has to keep the resulting count among those that take
    // this form.
    EXPECT_EQ(lines[1], "Страница 0 \"Товары\": в ЭККА записано " + std::to_string(written) + " записей (1–" +
                            std::to_string(written) + ")");
}

// The three runs share one page loop: every page is started and counted whole when it goes
// through, and a stop asked for before a page ends the run there, with nothing of that page sent.
TEST(ProfileRuns, EveryRunCountsItsPagesAndStopsBetweenThemAlike) {
    const M model = M::MP50Junior;
    Filled source(model);
    orvanta::testing::TempDir dir("profile");
    ASSERT_TRUE(source.BackUp(dir.Path() / "shop"));
    const LoadedProfile profile = LoadProfile(dir.Path() / "shop", {model, false, std::nullopt, false});
    ASSERT_TRUE(profile.Ok());
    const int pages = static_cast<int>(ProfilePages(model).size());
    int clearable = 0;
    // A restore that clears first goes through the clearable tables as pages of their own, so its
    // total is this count plus all the pages it writes. A page without a cleared range adds
    // nothing.
    for (const Page page : ProfilePages(model)) clearable += tables::FindPageTable(page, model)->cleared ? 1 : 0;

    using Body = std::function<ProfileResult(ProfileRun&)>;
    // Each body is called twice, once to run whole and once to be stopped. The backup is told to
    // replace because its folder "again" already holds a profile at the second call.
    const struct {
        const char* what;
        Body run;
        int pagesTotal;
    } cases[] = {
        {"backup",
         [&](ProfileRun& run) { return run.Backup(source.Request(), ProfilePages(model), dir.Path() / "again", true); },
         pages},
        {"restore", [&](ProfileRun& run) { return run.Restore(source.Request(), profile); }, pages},
        {"restore, cleared first", [&](ProfileRun& run) { return run.Restore(source.Request(), profile, true); },
         clearable + pages},
        {"diff", [&](ProfileRun& run) { return run.Diff(source.Request(), profile); }, pages},
    };
    for (const auto& c : cases) {
        // Every case gets registers of its own, so the order of the cases does not matter. The
        // diff meets a fresh register and a filled profile, so it finds differences and must still
        // end as Done: differences are a result, not a failure.
        Bench target(model);
        StopAfter whole(-1);
        ProfileRun run(target.log, target.prompt, target.flags, &whole);
        const ProfileResult done = c.run(run);
        EXPECT_EQ(done.end, RunEnd::Done) << c.what;
        EXPECT_EQ(whole.pages, c.pagesTotal) << c.what;
        EXPECT_EQ(whole.last.pagesTotal, c.pagesTotal) << c.what;
        EXPECT_EQ(whole.last.pagesDone, c.pagesTotal) << c.what;
        EXPECT_EQ(whole.last.recordsDone, whole.last.recordsTotal) << c.what;

        Bench stopped(model);
        // With a threshold of 0 the condition already holds before the first record, so the stop
        // is asked for at the first call of ProcessEvents.
        StopAfter atOnce(0);
        ProfileRun stopping(stopped.log, stopped.prompt, stopped.flags, &atOnce);
        atOnce.run = &stopping;
        const ProfileResult result = c.run(stopping);
        EXPECT_EQ(result.end, RunEnd::Stopped) << c.what;
        EXPECT_TRUE(result.completed.empty()) << c.what;
        // No page was under way when the stop came, so none may be named as failed; the
        // description would otherwise speak of a page that was never begun.
        EXPECT_EQ(result.failedPage, std::nullopt) << c.what;
        EXPECT_EQ(atOnce.pages, 0) << c.what << ": no page is started after the stop";
        // The stop releases the register; no record of any page is asked for.
        EXPECT_EQ(stopped.log.calls, std::vector<std::string>{"stop"}) << c.what;
    }
}

// A register of the model, filled, backed up whole into the folder "shop" of a folder of its own.
struct BackedUpShop {
    // Members are initialised in the order they are declared, whatever the order here: the
    // temporary folder, the path in it, the filled register and then the backup, which needs all
    // three. Moving a member below would break that.
    explicit BackedUpShop(M model) : folder(dir.Path() / "shop"), source(model), backedUp(source.BackUp(folder)) {}
    orvanta::testing::TempDir dir{"profile"};
    fs::path folder;
    Filled source;
    // Kept for the test to assert on, as a constructor cannot end a test. Without that check a
    // failed backup would show up later as a puzzling refusal.
    bool backedUp;
};

// The steps work on one folder and damage it further each time, so their order matters. A step put
// in between has to leave the files as the next one expects them.
TEST(ProfileRefusals, EachRefusalBeforeAnythingIsSent) {
    const M model = M::MP50Junior;
    const BackedUpShop shop(model);
    ASSERT_TRUE(shop.backedUp);
    const fs::path& folder = shop.folder;
    const fs::path departments = folder / ProfileFileName(kDepartments);
    const std::string original = orvanta::testing::ReadWhole(departments);

    const auto load = [&](LoadRequest request) { return LoadProfile(folder, request); };
    // Gives no value for a profile that loaded, so a refusal that fails to come is reported as a
    // mismatch and not read through an empty optional.
    const auto reason = [](const LoadedProfile& loaded) -> std::optional<Refusal> {
        if (!loaded.refusal) return std::nullopt;
        return loaded.refusal->reason;
    };

    EXPECT_TRUE(load({model, false, std::nullopt, false}).Ok());
    {
        const LoadedProfile other = load({M::Neon, false, std::nullopt, false});
        EXPECT_EQ(reason(other), Refusal::OtherModel);
        EXPECT_EQ(RefusalStatus(other.refusal->reason), Status::ProfileOtherModel);
        EXPECT_NE(DescribeRefusal(*other.refusal).front().find("Datecs MP-50 Junior"), std::string::npos);
    }
    // A department renamed by hand: the checksum tells, unless the files are trusted.
    std::string edited = original;
    // Both words have six letters, so the file keeps its size and its number of lines. Only the
    // checksum can tell the change.
    edited.replace(edited.find("Bakery"), 6, "Pastry");
    std::ofstream(departments, std::ios::binary) << edited;
    EXPECT_EQ(reason(load({model, false, std::nullopt, false})), Refusal::ChecksumDiffers);
    EXPECT_TRUE(load({model, false, std::nullopt, true}).Ok());
    // Trusted files are still table files and still built record by record.
    std::ofstream(departments, std::ios::binary) << std::string("\0\0\0", 3);
    // Trusting the files skips the comparison of checksums and nothing more: three zero bytes are
    // still refused as a file.
    EXPECT_EQ(reason(load({model, false, std::nullopt, true})), Refusal::FileRefused);
    std::string badPrice = orvanta::testing::ReadWhole(folder / ProfileFileName(kGoods));
    badPrice.replace(badPrice.find("1.50"), 4, "1,5x");
    // The departments are put right before the goods are spoiled, so the bad price is the one
    // thing left to refuse.
    std::ofstream(departments, std::ios::binary) << original;
    std::ofstream(folder / ProfileFileName(kGoods), std::ios::binary) << badPrice;
    const LoadedProfile bad = load({model, false, std::nullopt, true});
    EXPECT_EQ(reason(bad), Refusal::BadData);
    // One bad record withholds the whole profile. No page that was good is handed over, so a
    // caller cannot restore a part of it by mistake.
    EXPECT_TRUE(bad.pages.empty());
    // A page asked for whose file is gone.
    fs::remove(departments);
    // Only the departments are asked for, because the goods file still has its bad price and would
    // otherwise be a second reason to refuse.
    EXPECT_EQ(reason(load({model, false, std::vector<Page>{kDepartments}, true})), Refusal::MissingFile);
    fs::remove(folder / kManifestName);
    const LoadedProfile none = load({model, false, std::nullopt, false});
    EXPECT_EQ(reason(none), Refusal::NoManifest);
    EXPECT_EQ(RefusalStatus(none.refusal->reason), Status::ProfileNoManifest);
}

// A profile whose file is another page's (edited by hand, or named so in profile.ini) is refused
// before anything is sent, naming both pages, unless the engineer says the file is meant.
TEST(ProfileRefusals, AFileOfAnotherPageIsRefusedUnlessAnyFileIsAsked) {
    const M model = M::MP50Junior;
    const BackedUpShop shop(model);
    ASSERT_TRUE(shop.backedUp);
    const fs::path& folder = shop.folder;
    const auto load = [&](bool anyFile) {
        // The checksums are waived in both modes, since the files are edited by hand and would
        // otherwise be refused for that first. Only the last argument changes between the calls.
        return LoadProfile(folder, {model, false, std::vector<Page>{kDepartments}, true, anyFile});
    };

    // Operator lines (three fields) where the departments (one field) belong.
    std::string operators;
    for (int row = 1; row <= 20; ++row) operators += std::to_string(row) + ";Ivan;0000;\r\n";
    std::ofstream(folder / ProfileFileName(kDepartments), std::ios::binary) << operators;
    LoadedProfile loaded = load(false);
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.refusal->reason, Refusal::OtherPage);
    const std::vector<std::string> fieldWords = DescribeRefusal(*loaded.refusal);
    EXPECT_NE(fieldWords.front().find("В строке 1 файла полей: 3"), std::string::npos) << fieldWords.front();
    EXPECT_NE(fieldWords.front().find("страницы 3"), std::string::npos) << fieldWords.front();
    // The words after << are built only when the check fails, that is, when there is a refusal to
    // read.
    EXPECT_TRUE(load(true).Ok()) << DescribeRefusal(*load(true).refusal).front();

    // The manifest names an operators file for the departments page.
    const std::string otd = ProfileFileName(kDepartments);
    // The last three characters are swapped, so "page03.otd" becomes "page03.opr": the number
    // still says page 3 while the extension says operators.
    const std::string opr = otd.substr(0, otd.size() - 3) + "opr";
    fs::rename(folder / otd, folder / opr);
    std::string manifest = orvanta::testing::ReadWhole(folder / kManifestName);
    // The file was renamed on disk, so the manifest has to follow or the file would simply be
    // missing. The length covers the five characters of "Name=" and the old name.
    manifest.replace(manifest.find("Name=" + otd), 5 + otd.size(), "Name=" + opr);
    std::ofstream(folder / kManifestName, std::ios::binary) << manifest;
    loaded = load(false);
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.refusal->reason, Refusal::OtherPage);
    // The file still holds the operator lines from above, yet the words now speak of its extension
    // and not of the number of fields. The kind of file is thus the reason given when both are
    // wrong.
    const std::vector<std::string> kindWords = DescribeRefusal(*loaded.refusal);
    EXPECT_NE(kindWords.front().find("Файл .opr — файл страницы 1"), std::string::npos) << kindWords.front();
    EXPECT_NE(kindWords.front().find("а не страницы 3"), std::string::npos) << kindWords.front();
    EXPECT_NE(kindWords.front().find(opr), std::string::npos) << kindWords.front();
    EXPECT_TRUE(load(true).Ok());
}

}  // namespace
}  // namespace orvanta::profile
