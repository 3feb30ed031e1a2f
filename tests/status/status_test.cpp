// The one list of statuses and the words each one gives: every status either ends its run without
// a word or is worded, the data a message quotes comes from the outcome, and the two programs get
// the same texts from one place.
#include "link/link_codes.h"
#include "orvanta/status.h"

#include <gtest/gtest.h>

#include "orvanta/files.h"
#include "orvanta/link.h"
#include "orvanta/reports.h"
#include "orvanta/transfer.h"
#include "catalog/texts.h"

namespace orvanta {
namespace {

TEST(Describe, EveryStatusIsWordedOrSilent) {
    // A status with no messages has an empty firstText, which is also what Describe must return
    // for the bare status.
    struct Case {
        Status status;
        std::size_t messages;
        std::string firstText;
    };
    const Case cases[] = {
        {Status::TableDone, 1, "Операция завершена успешно"},
        {Status::ParametersDone, 1, "Операция завершена успешно!"},
        {Status::TableStopped, 1, "Операция прервана"},
        {Status::Declined, 0, ""},
        {Status::ParametersGivenUp, 0, ""},
        {Status::NotConnected, 1, "ЭККА не подключен"},
        {Status::BadPassword, 1, std::string(catalog::kRunBadPassword.source)},
        {Status::BadAnswer, 2, std::string(catalog::kRunBadAnswer.source)},
        {Status::LogoDone, 1, "Успешно!"},
        {Status::LogoBadRepeats, 1, "Количество повторений при ошибке не может быть отрицательным"},
        {Status::ReportsDone, 1, "Успешно!"},
        {Status::ReportsBusy, 0, ""},
        {Status::ReportsEnded, 0, ""},
        {Status::ReportFileNotCreated, 1, "Ошибка открытия файла"},
        {Status::ReportFileNotWritten, 1, "Ошибка записи данных в файл"},
    };
    for (const Case& c : cases) {
        Outcome outcome;
        // Nothing but the status is set, so the expected words are those of a run with no lost
        // port and no records given up.
        outcome.status = c.status;
        const std::vector<Message> messages = Describe(outcome);
        // This has to be an ASSERT: the check below reads messages[0], which is not there if
        // Describe gave nothing.
        ASSERT_EQ(messages.size(), c.messages) << static_cast<int>(c.status);
        if (c.messages > 0) {
            // The fixed words come first; a stopped run names its records on the lines after them.
            EXPECT_EQ(messages[0].text.substr(0, messages[0].text.find('\n')), c.firstText)
                << static_cast<int>(c.status);
        }
        // The overload that takes a bare status has no run to count, so it gives the fixed words
        // alone, even where the outcome's message goes on with more lines. For BadAnswer, which
        // has two messages, it gives the first.
        EXPECT_EQ(Describe(c.status), c.firstText) << static_cast<int>(c.status);
    }
}

TEST(Describe, RunEndsCarryTheProgramsCaptionAndABadAnswerStopsTheRun) {
    Outcome outcome;
    outcome.status = Status::BadAnswer;
    const std::vector<Message> messages = Describe(outcome);
    ASSERT_EQ(messages.size(), 2u);
    // The two messages differ in their caption: the first says what was wrong with the answer and
    // has none, the second ends the run under the caption for run ends.
    EXPECT_TRUE(messages[0].caption.empty());
    EXPECT_EQ(messages[1].text, catalog::kRunStopped.source);
    EXPECT_EQ(messages[1].caption, catalog::kRunCaption.source);

    // The outcome is used again with a new status. The count in the text is recordsGivenUp, and
    // about lets a caller tell which status a message stands for without reading its words.
    outcome.status = Status::ClearIncomplete;
    outcome.recordsGivenUp = 3;
    ASSERT_EQ(Describe(outcome).size(), 1u);
    EXPECT_EQ(Describe(outcome)[0].text, "Операция завершена, но ЭККА не принял записей: 3. Эти записи не очищены.");
    EXPECT_EQ(Describe(outcome)[0].about, Status::ClearIncomplete);
    // Words that depend on the run have no text of the status alone.
    EXPECT_EQ(Describe(Status::ClearIncomplete), "");
}

TEST(Describe, ARunWhosePortVanishedSaysSoBeforeItsEnd) {
    // The full sentence is pinned once here, and the cases below build on the result, so a change
    // of wording shows up in one place.
    const std::string lost = link::DescribeLostPort("ttyUSB0");
    EXPECT_EQ(lost, "Порт ttyUSB0 отключился: вынут кабель или USB-адаптер. Подключите его и повторите.");
    struct Case {
        Status status;
        std::vector<std::string> texts;
    };
    // ParametersGivenUp and ReportsEnded say nothing by themselves, but a lost port makes them
    // speak. The other unstopped runs get the port as a message of its own before their usual one,
    // while TableStopped keeps everything in one message, split by newlines.
    const Case cases[] = {
        // A stopped run keeps its fixed words first and names the port on the next line.
        {Status::TableStopped,
         {std::string(catalog::kRunStopped.source) + "\n" + lost + "\nЗаписано в ЭККА записей: 0"}},
        {Status::TableDone, {lost, std::string(catalog::kRunGridDone.source)}},  // every record given up
        {Status::ParametersGivenUp, {lost}},
        {Status::ReportsEnded, {lost}},
        {Status::LogoFailed, {lost, Describe(Status::LogoFailed)}},
    };
    for (const Case& c : cases) {
        Outcome outcome;
        outcome.status = c.status;
        // One record given up with no record numbers listed: the TableDone text stays at its fixed
        // words, since there is nothing to name in a line of skipped records.
        outcome.recordsGivenUp = 1;
        outcome.lostPort = "ttyUSB0";
        std::vector<std::string> texts;
        for (const Message& message : Describe(outcome)) texts.push_back(message.text);
        EXPECT_EQ(texts, c.texts) << static_cast<int>(c.status);
        // The first message is about PortLost even for TableStopped, where the port's words are
        // only the second line of a joined text.
        EXPECT_EQ(Describe(outcome).front().about, Status::PortLost);
    }
}

// Runs that ended early or gave records up name the records that reached the register and those
// given up, after the fixed words, and say who ended them.
TEST(Describe, EndsNameTheRecordsThatReachedTheRegister) {
    struct Case {
        const char* what;
        Status status;
        // The transfer picks the verb of the count line: "Записано" for Write, "Прочитано" for
        // Read, "Очищено" for Clear.
        tables::Transfer transfer;
        // For a stopped table, User and PromptAnswered both open with "Операция прервана".
        // LinkFailed opens with the words for a register that fell silent, or with the lost port's
        // words if lostPort is set.
        RunStop stop;
        // The count and the range are separate facts, as a range can have gaps: 10 to 14 without
        // 12 is 4 records, shown as "4 (10–14)". One record shows a single number, "1 (5)", and
        // none shows just 0, with no brackets.
        int done, first, last;
        // Neighbouring numbers are joined into ranges, so {3, 5, 6, 7} becomes "4 (3, 5–7)". In
        // the stopped read, 15 lies beyond the last record done and is left out of both the count
        // and the list. In the finished run {3, 4} also lies beyond the last one, 2, yet both are
        // named.
        std::vector<int> skipped;
        int lastFailure;
        std::string lostPort;
        std::string text;  // the last message
        // In these cases the result goes with lastFailure and not with stop: kNoAttention and
        // kBrokenOff give true, kRefused and 0 give false. So a run that went to its end with
        // RunStop::None still counts as a link failure if its last records met silence.
        bool linkFailed;
    };
    const std::string lost = link::DescribeLostPort("ttyUSB0");
    const Case cases[] = {
        {"user stop of a write",
         Status::TableStopped,
         tables::Transfer::Write,
         RunStop::User,
         7,
         1,
         7,
         {},
         0,
         "",
         "Операция прервана\nЗаписано в ЭККА записей: 7 (1–7)",
         false},
        // Record 15 failed and the engineer ended the run there: the run stopped at it, it went past 12.
        {"prompt finish of a read with a gap",
         Status::TableStopped,
         tables::Transfer::Read,
         RunStop::PromptAnswered,
         4,
         10,
         14,
         {12, 15},
         link::kRefused,
         "",
         "Операция прервана\nПрочитано из ЭККА записей: 4 (10–14)\nПропущено записей: 1 (12)",
         false},
        {"user stop of a clear before any record",
         Status::TableStopped,
         tables::Transfer::Clear,
         RunStop::User,
         0,
         0,
         0,
         {},
         0,
         "",
         "Операция прервана\nОчищено в ЭККА записей: 0",
         false},
        {"register fell silent",
         Status::TableStopped,
         tables::Transfer::Write,
         RunStop::LinkFailed,
         3,
         100,
         102,
         {},
         link::kNoAttention,
         "",
         "ЭККА перестал отвечать: операция не завершена\nЗаписано в ЭККА записей: 3 (100–102)",
         true},
        {"answers broke off",
         Status::TableStopped,
         tables::Transfer::Read,
         RunStop::LinkFailed,
         1,
         5,
         5,
         {},
         link::kBrokenOff,
         "",
         "ЭККА перестал отвечать: операция не завершена\nПрочитано из ЭККА записей: 1 (5)",
         true},
        {"line dropped",
         Status::TableStopped,
         tables::Transfer::Read,
         RunStop::LinkFailed,
         3,
         1,
         3,
         {},
         link::kNoAttention,
         "ttyUSB0",
         lost + "\nПрочитано из ЭККА записей: 3 (1–3)",
         true},
        {"records skipped",
         Status::TableDone,
         tables::Transfer::Write,
         RunStop::None,
         5,
         1,
         8,
         {3, 5, 6, 7},
         link::kRefused,
         "",
         "Операция завершена успешно\nПропущено записей: 4 (3, 5–7)",
         false},
        {"records skipped while the register was silent",
         Status::TableDone,
         tables::Transfer::Write,
         RunStop::None,
         2,
         1,
         2,
         {3, 4},
         link::kNoAttention,
         "",
         "Операция завершена успешно\nПропущено записей: 2 (3–4)",
         true},
        {"logo records failed",
         Status::LogoFailed,
         tables::Transfer::Write,
         RunStop::None,
         1,
         1,
         1,
         {2},
         link::kRefused,
         "",
         "Фатальная ошибка!\nПропущено записей: 1 (2)",
         false},
        {"parameter record given up by the prompt itself",
         Status::ParametersGivenUp,
         tables::Transfer::Write,
         RunStop::LinkFailed,
         0,
         0,
         0,
         {1},
         link::kNoAttention,
         "",
         "ЭККА перестал отвечать: операция не завершена",
         true},
    };
    for (const Case& c : cases) {
        Outcome outcome;
        outcome.status = c.status;
        outcome.transfer = c.transfer;
        outcome.stop = c.stop;
        outcome.recordsDone = c.done;
        outcome.firstRecordDone = c.first;
        outcome.lastRecordDone = c.last;
        outcome.recordsSkipped = c.skipped;
        // Derived from the list so that the two fields cannot disagree within a case.
        outcome.recordsGivenUp = static_cast<int>(c.skipped.size());
        outcome.lastFailure = c.lastFailure;
        outcome.lostPort = c.lostPort;
        const std::vector<Message> messages = Describe(outcome);
        // The count lines belong to the same message as the fixed words. A second message here
        // would mean that they had been split off.
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_EQ(messages.back().text, c.text) << c.what;
        EXPECT_EQ(LinkFailed(outcome), c.linkFailed) << c.what;
    }
}

// A report export that a prompt answering by itself ended says what failed and where; the one the
// engineer ended at the prompt stays silent as before.
TEST(Describe, AReportExportEndedByTheLinkSaysWhere) {
    Outcome outcome;
    outcome.status = Status::ReportsEnded;
    // The report kind reaches the text as its table number: Departments is table 74.
    outcome.stoppedIn = reports::ReportKind::Departments;
    outcome.stoppedAtRecord = 4;
    // Only reports written to their end are counted; the one that stopped at record 4 is not among
    // them.
    outcome.reportsWritten = 1;
    outcome.lastFailure = link::kRefused;
    outcome.stop = RunStop::PromptAnswered;
    EXPECT_TRUE(Describe(outcome).empty());
    // Only the stop changes between the two checks, so it alone decides whether ReportsEnded is
    // silent or explains itself.
    outcome.stop = RunStop::LinkFailed;
    const std::vector<Message> messages = Describe(outcome);
    ASSERT_EQ(messages.size(), 1u);
    // A refusal is worded with its code, unlike kNoAttention, which gives the words for a register
    // that stopped answering.
    EXPECT_EQ(messages[0].text,
              "ЭККА отказал в выполнении запроса (код -15): операция не завершена\n"
              "Не прочитана запись 4 таблицы 74; отчётов выгружено полностью: 1");
}

TEST(Describe, MessagesQuoteWhatTheRunFound) {
    Outcome noTable;
    noTable.status = Status::NoTable;
    noTable.transfer = tables::Transfer::Read;
    noTable.page = tables::Page::Reports;
    // With a page set, the text quotes the page's title.
    EXPECT_EQ(Describe(noTable)[0].text, "На странице \"Отчеты\" нет таблицы ЭККА: читать нечего");
    noTable.transfer = tables::Transfer::Clear;
    // Page is optional, and with none set the message speaks of "this page" without a title.
    noTable.page.reset();
    EXPECT_EQ(Describe(noTable)[0].text, "Таблицу этой страницы нельзя очистить");

    // A cell is quoted as the user sees it: its Windows-1251 bytes shown as text.
    Outcome badData;
    badData.status = Status::BadData;
    tables::RecordError error;
    error.kind = tables::RecordError::Kind::NotANumber;
    error.row = 12;
    error.column = 3;
    error.columnName = "Цена";
    // These bytes are "абв" in Windows-1251 and are not valid UTF-8, so they must be converted
    // before they go into the message.
    error.value = "\xE0\xE1\xE2";
    badData.dataError = error;
    const std::vector<Message> data = Describe(badData);
    ASSERT_EQ(data.size(), 1u);
    // Only the quoted cell is looked for, so the words around it can change without breaking this
    // test.
    EXPECT_NE(data[0].text.find("\"абв\""), std::string::npos) << data[0].text;
    EXPECT_EQ(data[0].about, Status::BadData);

    // The byte 0xC0 is the Cyrillic capital "А" in Windows-1251, so a file's line goes through the
    // same conversion as a cell.
    files::FileFailure failure = files::FieldCountFailure("\xC0;", 7);
    const Message file = Describe(failure);
    const std::string fixedWords = "Ошибка чтения данных в файл ";
    EXPECT_EQ(file.caption, "Неверный формат файла");
    EXPECT_EQ(file.text.substr(0, fixedWords.size()), fixedWords);
    // The fixed words hold no capital Cyrillic "А", so a match has to come from the text after
    // them.
    EXPECT_NE(file.text.find("А"), std::string::npos) << file.text;
}

}  // namespace
}  // namespace orvanta
