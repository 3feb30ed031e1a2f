// The reports page: "Чтение отчетов" end to end against orvanta-sim, the prompt's answers in the
// middle of a run, the separator, the directory, the translation of the Datecs MP-50.43, the
// buttons during a run, and the runs that refuse to start.
#include <gtest/gtest.h>

#include <QDir>
#include <QProgressBar>

#include <algorithm>
#include <iterator>

#include "app/directory_edit.h"
#include "app/reports_controller.h"
#include "link/charset.h"
#include "transfer_harness.h"

namespace orvanta::app::test {
namespace {

// Each test sets up the reports page through its own widgets, clicks Button19 and checks the files
// written to a temporary folder. The click returns only when the run is over, so prompt answers
// have to be queued before it, and anything done during a run goes through a PumpWatch. Expected
// lines are mostly not spelled out: ExpectReportFile reads the same records again over the
// window's link and LineOf turns each answer into its export line, so the register must still be
// connected and unchanged at that point.
constexpr const char* kReportBoxes[] = {"CheckBox3", "CheckBox4",  "CheckBox5", "CheckBox8",
                                        "CheckBox9", "CheckBox10", "CheckBox11"};

// The lookup goes by object name as well as type, so the controller must keep the name
// "ReportsController"; findChild returns null for any other.
ReportsController& Reports(MainWindow& window) {
    return *window.findChild<ReportsController*>(QStringLiteral("ReportsController"));
}

// Only the boxes named are touched. The tests that list a folder's files rely on a new window
// starting with no report ticked.
void Tick(MainWindow& window, std::initializer_list<const char*> boxes) {
    for (const char* box : boxes) window.Find<QCheckBox>(box)->setChecked(true);
}

// The text is passed on exactly as given, so a caller decides whether it ends with "/".
void SetDirectory(MainWindow& window, const QString& folder) {
    window.Find<DirectoryEdit>("DirectoryEdit1")->SetText(folder);
}

// Binary mode keeps CR LF and the single-byte text as they are on disk. A file that cannot be
// opened gives an empty string, which Lines turns into no lines.
std::string ReadWhole(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The lines of an export file; every line must end with CR LF.
std::vector<std::string> Lines(const QString& path) {
    const std::string text = ReadWhole(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // For "a\r\nb\r\n" the ends are found at 1 and 4, start moves to 3 and then 6, and the lines
    // are "a" and "b". A lone LF does not end a line; it stays in the text and shows up in the
    // comparison.
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // With "a\r\nb" start stops at 3 while the size is 4, so an unfinished last line is reported.
    // An empty file passes with no lines.
    EXPECT_EQ(start, text.size()) << "text after the last line end in " << path.toStdString();
    return lines;
}

// Subfolders are left out and the names come sorted, so expected lists must be written in that
// order.
QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

// What the register answers for one record, read on the window's own link after the run.
std::string Answer(SimWindow& w, int table, int record, int translate = 0) {
    std::string answer;
    // EXPECT is used because a GoogleTest ASSERT cannot stand in a function that returns a value.
    EXPECT_GE(w.window->Link().ReadRecord(1, table, record, answer, 0, translate), 0) << table << ";" << record;
    return answer;
}

// The export line of an answer, as the page's rules make it: without the first field and the last
// ";", the separator between the fields.
std::string LineOf(std::string answer, char separator) {
    // With ',' the answer "1;Name;5;" becomes "Name;5;", then "Name;5", then "Name,5". Without any
    // ';' find gives npos, npos + 1 wraps to 0 and the whole text is kept. The answer must not be
    // empty, since pop_back needs a character.
    answer = answer.substr(answer.find(';') + 1);
    answer.pop_back();
    std::replace(answer.begin(), answer.end(), ';', separator);
    return answer;
}

void ExpectReportFile(SimWindow& w, const QString& path, int table, int records, char separator = ';') {
    const std::vector<std::string> lines = Lines(path);
    // A wrong count would make the indexing below run past the vector. The ASSERT leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(static_cast<int>(lines.size()), records) << path.toStdString();
    for (int r = 1; r <= records; ++r) {
        // Records count from 1 and lines from 0, so record 1 is compared with lines[0].
        EXPECT_EQ(lines[static_cast<std::size_t>(r - 1)], LineOf(Answer(w, table, r), separator))
            << path.toStdString() << " line " << r;
    }
}

TEST(ReportsRun, WritesTheTickedReportsAsTheRegisterAnswersThem) {
    SimWindow w(2);
    ASSERT_TRUE(w.Connected());
    QTemporaryDir folder;
    // Taken before any edit is changed, so that the comparison at the end covers the typed folder,
    // file name and separator as well as the run.
    const std::string settingsBefore = ReadWhole(QDir(w.window->state.SettingsDir.c_str()).filePath("Orvanta.ini"));
    // A folder typed without its final "/" and a file name of the engineer's own.
    SetDirectory(*w.window, folder.path());
    // Edit39 names the file of the CheckBox4 report, which is RepOtd.dat by default. The other two
    // reports keep their default names.
    w.Edit("Edit39")->setText(U("Отделы за смену.txt"));
    w.Edit("Edit41")->setText(U(","));
    Tick(*w.window, {"CheckBox4", "CheckBox9", "CheckBox11"});
    w.Button("Button19")->click();

    EXPECT_EQ(w.Messages(), QStringList{U("Успешно!")});
    EXPECT_EQ(w.Prompts(), 0);
    // The exact list also shows that no unticked report left a file and that RepOtd.dat was not
    // written beside the renamed one.
    EXPECT_EQ(FilesIn(folder.path()), (QStringList{U("RepNalog.dat"), U("RepOperac.dat"), U("Отделы за смену.txt")}));
    ExpectReportFile(w, folder.filePath(U("Отделы за смену.txt")), 74, 20, ',');
    ExpectReportFile(w, folder.filePath(U("RepNalog.dat")), 78, 1, ',');
    ExpectReportFile(w, folder.filePath(U("RepOperac.dat")), 79, 1, ',');
    // The lines carry the register's fields, not just its record numbers.
    const std::string operations = Lines(folder.filePath(U("RepOperac.dat"))).at(0);
    // Three separators mean at least four fields in the line.
    EXPECT_GE(std::count(operations.begin(), operations.end(), ','), 3) << operations;

    // A run that finishes clears the file name and the bar. One ended at a prompt leaves both
    // standing, as ReportPrompt checks.
    EXPECT_TRUE(w.window->Find<QLabel>("Label44")->text().isEmpty());
    EXPECT_EQ(w.window->Find<QProgressBar>("ProgressBar2")->value(), 0);
    EXPECT_TRUE(w.Enabled("Button19"));
    // The report names and folder are kept in the settings file only as it was created.
    EXPECT_EQ(ReadWhole(QDir(w.window->state.SettingsDir.c_str()).filePath("Orvanta.ini")), settingsBefore);
}

// How many lines a report gives on a model: the window hands the model in use to the run.
struct CountCase {
    int model;
    const char* box;
    const char* file;
    int lines;
};

// GoogleTest prints the parameter of a failing case through this operator; the case names are bare
// indices and say nothing themselves.
std::ostream& operator<<(std::ostream& out, const CountCase& c) { return out << c.box << " on model " << c.model; }

class ReportLength : public ::testing::TestWithParam<CountCase> {};

TEST_P(ReportLength, FollowsTheModel) {
    const CountCase& c = GetParam();
    SimWindow w(c.model);
    ASSERT_TRUE(w.Connected());
    QTemporaryDir folder;
    // The folder is given with its final "/" here, while most of the other tests leave it out.
    SetDirectory(*w.window, folder.path() + U("/"));
    Tick(*w.window, {c.box});
    w.Button("Button19")->click();
    EXPECT_EQ(w.Messages(), QStringList{U("Успешно!")});
    // Only the count is checked; the content of the lines is compared with the register in other
    // tests.
    EXPECT_EQ(static_cast<int>(Lines(folder.filePath(U(c.file))).size()), c.lines);
}

// The departments report goes from 20 to 99 lines and the operators report from 20 to 30, on
// different sets of models, so neither one fixed count nor one count shared by both reports would
// pass.
INSTANTIATE_TEST_SUITE_P(Models, ReportLength,
                         ::testing::Values(CountCase{4, "CheckBox4", "RepOtd.dat", 99},
                                           CountCase{0, "CheckBox4", "RepOtd.dat", 20},
                                           CountCase{3, "CheckBox8", "RepOperat.dat", 30},
                                           CountCase{4, "CheckBox8", "RepOperat.dat", 30},
                                           CountCase{1, "CheckBox8", "RepOperat.dat", 20}),
                         [](const auto& test) { return std::to_string(test.index); });

// A register that cannot give record 12 of the operators report. The departments report before it
// is finished; the taxes report after it is never started.
struct PromptCase {
    const char* what;
    // Used up in order, one for each prompt.
    std::vector<PromptChoice> answers;
    int prompts;
    // Expected value of w.opens: one for each Skip or Retry answer, none for Finish or Closed.
    int reopens;
    bool stopRequested;  // StopRequested after the run
};

std::ostream& operator<<(std::ostream& out, const PromptCase& c) { return out << c.what; }

class ReportPrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(ReportPrompt, EndsTheRunKeepingTheFinishedFilesAndTheLinesReadSoFar) {
    const PromptCase& c = GetParam();
    SimWindowOptions options;
    options.model = 0;
    // The operators report reads table 76, so its records 1 to 11 succeed before the prompt comes
    // up.
    options.faults = {"--error-record", "76:12"};
    SimWindow w(options);
    ASSERT_TRUE(w.Connected());
    QTemporaryDir folder;
    SetDirectory(*w.window, folder.path());
    Tick(*w.window, {"CheckBox4", "CheckBox8", "CheckBox9"});
    w.interaction->promptAnswers = {c.answers.begin(), c.answers.end()};
    w.Button("Button19")->click();

    EXPECT_EQ(w.Prompts(), c.prompts);
    EXPECT_EQ(w.opens, c.reopens);
    // A run ended at the prompt shows neither the success message nor an error box of its own.
    EXPECT_TRUE(w.Messages().isEmpty()) << w.Messages().join(U(" | ")).toStdString();
    ExpectReportFile(w, folder.filePath(U("RepOtd.dat")), 74, 20);
    // Reading back stops at record 11, so the check itself does not meet the failing record.
    ExpectReportFile(w, folder.filePath(U("RepOperat.dat")), 76, 11);
    // Even Skip ends the whole run here and not just the record or the report.
    EXPECT_FALSE(QFile::exists(folder.filePath(U("RepNalog.dat"))));

    // The page shows where the run stopped.
    EXPECT_EQ(w.window->Find<QLabel>("Label44")->text(), U("RepOperat.dat"));
    const auto* progress = w.window->Find<QProgressBar>("ProgressBar2");
    EXPECT_EQ(progress->maximum(), 20);
    // The bar counts the records read, 11 out of the 20 this model has.
    EXPECT_EQ(progress->value(), 11);
    EXPECT_EQ(w.window->state.flags.SkipRequested, 0);
    EXPECT_EQ(w.window->state.flags.RetryRequested, 0);
    // Finish is the one answer that leaves a flag set after the run; the skip and retry flags are
    // back at 0 in each case.
    EXPECT_EQ(w.window->state.flags.StopRequested, c.stopRequested ? 1 : 0);
    EXPECT_TRUE(w.Enabled("Button19"));
    EXPECT_TRUE(w.Enabled("Button5"));
}

// In the last case the retried record fails again, which brings the second prompt and the second
// reopening. The cases are named by index because the descriptions contain spaces, which
// GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReportPrompt,
    ::testing::Values(PromptCase{"skip", {PromptChoice::Skip}, 1, 1, false},
                      PromptCase{"finish", {PromptChoice::Finish}, 1, 0, true},
                      PromptCase{"closed", {PromptChoice::Closed}, 1, 0, false},
                      PromptCase{"retry then skip", {PromptChoice::Retry, PromptChoice::Skip}, 2, 2, false}),
    [](const auto& test) { return std::to_string(test.index); });

TEST(ReportsRun, TheSeparatorIsTheFirstCharacterOfItsEditOrASemicolon) {
    SimWindow w(0);
    ASSERT_TRUE(w.Connected());
    QTemporaryDir folder;
    SetDirectory(*w.window, folder.path());
    Tick(*w.window, {"CheckBox10"});
    // An empty edit falls back to ';'. The Cyrillic letter must arrive as its one Windows-1251
    // byte, 0xE6, and not as the two bytes it has in UTF-8.
    const std::pair<const char*, char> cases[] = {
        {";", ';'}, {"", ';'}, {",", ','}, {"\t", '\t'}, {"ж", '\xE6'}, {" ", ' '},
    };
    for (const auto& [text, separator] : cases) {
        SCOPED_TRACE(std::string("separator \"") + text + "\"");
        // Without this, Messages would still hold the success texts of the earlier passes.
        w.interaction->asked.clear();
        w.Edit("Edit41")->setText(U(text));
        w.Button("Button19")->click();
        EXPECT_EQ(w.Messages(), QStringList{U("Успешно!")});
        // Each pass writes the same RepOpl.dat, so finding exactly one line also shows that the
        // file is replaced and not appended to.
        ExpectReportFile(w, folder.filePath(U("RepOpl.dat")), 77, 1, separator);
    }
    // The edit takes one character.
    w.Edit("Edit41")->setText(U(",;"));
    EXPECT_EQ(w.Edit("Edit41")->text(), U(","));
}

TEST(ReportsRun, ASeparatorWithoutAWindows1251ByteStopsTheRunBeforeAnyFile) {
    SimWindow w(0);
    ASSERT_TRUE(w.Connected());
    QTemporaryDir folder;
    SetDirectory(*w.window, folder.path());
    Tick(*w.window, {"CheckBox10"});
    w.Edit("Edit41")->setText(U("✓"));
    w.Button("Button19")->click();
    // ASSERT, because the next line takes the first message.
    ASSERT_EQ(w.Messages().size(), 1);
    EXPECT_TRUE(w.Messages()[0].contains(U("Edit41"))) << w.Messages()[0].toStdString();
    EXPECT_TRUE(FilesIn(folder.path()).isEmpty());
}

TEST(ReportsRun, TheFolderGetsItsSeparatorAndAFolderThatIsNotThereEndsTheRun) {
    SimWindow w(0);
    ASSERT_TRUE(w.Connected());
    QTemporaryDir folder;
    // The subfolder has to exist beforehand; a run does not create one, as the end of this test
    // shows.
    QDir(folder.path()).mkdir(U("out"));
    Tick(*w.window, {"CheckBox9", "CheckBox10"});
    for (const QString& typed : {folder.filePath(U("out")), folder.filePath(U("out/"))}) {
        SCOPED_TRACE(typed.toStdString());
        w.interaction->asked.clear();
        SetDirectory(*w.window, typed);
        w.Button("Button19")->click();
        EXPECT_EQ(w.Messages(), QStringList{U("Успешно!")});
        EXPECT_EQ(FilesIn(folder.filePath(U("out"))), (QStringList{U("RepNalog.dat"), U("RepOpl.dat")}));
        // If the "/" were not added, the reports would land here under names such as
        // "outRepNalog.dat". The subfolder itself is not listed, as FilesIn gives files only.
        EXPECT_EQ(FilesIn(folder.path()), QStringList());
    }

    w.interaction->asked.clear();
    SetDirectory(*w.window, folder.filePath(U("missing")));
    w.Button("Button19")->click();
    // Two reports are ticked but one box appears: the run ends at the first file it cannot open.
    ASSERT_EQ(w.interaction->asked.size(), 1u);
    const MessageRequest& box = w.interaction->asked[0].message;
    EXPECT_EQ(box.text, U("Ошибка открытия файла"));
    EXPECT_EQ(box.caption, U("Ошибка работы с файлом"));
    EXPECT_EQ(box.buttons, MessageButtons::OkCancel);
    // The label keeps the name of the file that failed, the first of the two ticked.
    EXPECT_EQ(w.window->Find<QLabel>("Label44")->text(), U("RepNalog.dat"));
    EXPECT_FALSE(QDir(folder.filePath(U("missing"))).exists());
}

TEST(ReportsRun, NoReportTickedSucceedsAtOnceAndTouchesNoFile) {
    SimWindow w(0);
    ASSERT_TRUE(w.Connected());
    QTemporaryDir folder;
    SetDirectory(*w.window, folder.path());
    w.Button("Button19")->click();
    EXPECT_EQ(w.Messages(), QStringList{U("Успешно!")});
    EXPECT_TRUE(FilesIn(folder.path()).isEmpty());
}

TEST(ReportsRun, WithoutARegisterTheRunIsRefusedAndNoFileIsCreated) {
    WindowHarness h;
    SetDirectory(*h.window, h.directory.path());
    // Button17 ticks all the reports, so the refusal is not merely the case of nothing to do.
    h.Button("Button17")->click();
    // The harness's own folder may already hold files, so the list is compared with this one and
    // not with an empty one.
    const QStringList before = FilesIn(h.directory.path());
    h.Button("Button19")->click();
    EXPECT_EQ(h.interaction->MessageTexts(), QStringList{U("ЭККА не подключен")});
    EXPECT_EQ(FilesIn(h.directory.path()), before);
    EXPECT_TRUE(h.script->sent.empty());
    EXPECT_TRUE(h.Label("Label44")->text().isEmpty());
}

TEST(ReportsPage, TickAllThenClearAll) {
    WindowHarness h;
    // One box is ticked beforehand so that a button that toggled the boxes instead of setting them
    // would fail.
    h.window->Find<QCheckBox>("CheckBox5")->setChecked(true);
    h.Button("Button17")->click();
    for (const char* box : kReportBoxes) EXPECT_TRUE(h.window->Find<QCheckBox>(box)->isChecked()) << box;
    h.Button("Button18")->click();
    for (const char* box : kReportBoxes) EXPECT_FALSE(h.window->Find<QCheckBox>(box)->isChecked()) << box;
}

TEST(ReportsRun, WhileARunIsOnNoSecondRunAndNoOtherConversationCanStart) {
    SimWindow w(0);
    ASSERT_TRUE(w.Connected());
    QTemporaryDir folder;
    SetDirectory(*w.window, folder.path());
    Tick(*w.window, {"CheckBox4"});
    ReportsController& reports = Reports(*w.window);
    const char* locked[] = {"Button19", "Button5", "Button4", "Button9", "Button12", "Button13", "Button6"};
    std::map<std::string, bool> enabledDuring;
    // Starts as true so that the check after the run fails unless the watch has really stored a
    // value.
    bool logoButtonsAfterPageChange = true;
    // The action runs from inside the click below, while the run is on. It only records the button
    // states; they are checked once the run is over.
    PumpWatch watch([&] { return reports.Running(); },
                    [&] {
                        for (const char* name : locked) enabledDuring[name] = w.Enabled(name);
                        // A second start, by the button or by the handler itself, does nothing.
                        w.Button("Button19")->click();
                        // Qt ignores click() on a disabled button, so the handler is also called
                        // directly to test its own refusal.
                        reports.ReadReports();
                        // The logo page's rules would enable its register buttons; the run keeps them locked.
                        w.Select(8);
                        logoButtonsAfterPageChange = w.Enabled("Button12") || w.Enabled("Button13");
                    });
    w.Button("Button19")->click();

    // Without this a watch that did not fire would go unnoticed below: enabledDuring would be
    // empty, and operator[] gives false for a missing name.
    ASSERT_TRUE(watch.fired);
    for (const char* name : locked) EXPECT_FALSE(enabledDuring[name]) << name;
    EXPECT_FALSE(logoButtonsAfterPageChange);
    // A second run would have added a second message.
    EXPECT_EQ(w.Messages(), QStringList{U("Успешно!")});
    ExpectReportFile(w, folder.filePath(U("RepOtd.dat")), 74, 20);
    // Afterwards the buttons are those of the page shown, the logo page.
    EXPECT_TRUE(w.Enabled("Button19"));
    EXPECT_TRUE(w.Enabled("Button5"));
    EXPECT_TRUE(w.Enabled("Button12"));
    EXPECT_FALSE(w.Enabled("Button4"));
    EXPECT_FALSE(w.Enabled("Button6"));
}

// The Datecs MP-50.43 with "Кодировка DOS" ticked reads every report through the register's
// character table, the departments report in a run without the articles report as well.
struct TranslationCase {
    int model;
    bool dos;
    // Whether the file should hold translated text: true only for model 3 with the box ticked.
    bool translated;
};

std::ostream& operator<<(std::ostream& out, const TranslationCase& c) {
    return out << "model " << c.model << (c.dos ? " with" : " without") << " DOS";
}

class ReportTranslation : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(ReportTranslation, FollowsTheArticlesReportsRule) {
    const TranslationCase& c = GetParam();
    SimWindow w(c.model);
    ASSERT_TRUE(w.Connected());
    // Register letters (Cyrillic capitals at 0x60 to 0x7F) in record 1 of the departments report.
    const std::string registerText = "\x60\x6F\x7F;7;";
    ASSERT_GE(w.window->Link().WriteRecord(1, 74, 1, registerText, 0, 0), 0);
    // If ToHost left these bytes alone, the translated and untranslated cases would expect the
    // same line and the test would prove nothing.
    ASSERT_NE(link::ToHost(registerText), registerText);
    QTemporaryDir folder;
    SetDirectory(*w.window, folder.path());
    auto* dos = w.window->Find<QCheckBox>("CheckBox6");
    dos->setChecked(c.dos);
    Tick(*w.window, {"CheckBox4"});
    w.Button("Button19")->click();

    EXPECT_EQ(w.Messages(), QStringList{U("Успешно!")});
    // The lines are checked directly because ExpectReportFile reads the register without
    // translation and could not match the translated case.
    const std::vector<std::string> lines = Lines(folder.filePath(U("RepOtd.dat")));
    ASSERT_EQ(lines.size(), 20u);
    // The leading 1 was not part of the text written above; it comes with the register's answer.
    EXPECT_EQ(lines[0], "1;" + (c.translated ? link::ToHost("\x60\x6F\x7F") : std::string("\x60\x6F\x7F")) + ";7");
}

// The second case shows that the model alone is not enough for translation, the third that the
// tick alone is not.
INSTANTIATE_TEST_SUITE_P(Models, ReportTranslation,
                         ::testing::Values(TranslationCase{3, true, true}, TranslationCase{3, false, false},
                                           TranslationCase{0, true, false}),
                         [](const auto& test) { return std::to_string(test.index); });

}  // namespace
}  // namespace orvanta::app::test
