// The one list of statuses and the words each one gives: every status either ends its run without
// a word or is worded, the data a message quotes comes from the outcome, and the two programs get
// the same texts from one place.
#include "orvanta/status.h"

#include <gtest/gtest.h>

#include "orvanta/files.h"
#include "orvanta/link.h"
#include "orvanta/transfer.h"

namespace orvanta {
namespace {

TEST(Describe, EveryStatusIsWordedOrSilent) {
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
        {Status::BadPassword, 1, std::string(transfer::kBadPasswordText)},
        {Status::BadAnswer, 2, std::string(transfer::kBadAnswerText)},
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
        outcome.status = c.status;
        const std::vector<Message> messages = Describe(outcome);
        ASSERT_EQ(messages.size(), c.messages) << static_cast<int>(c.status);
        if (c.messages > 0) {
            EXPECT_EQ(messages[0].text, c.firstText) << static_cast<int>(c.status);
        }
        EXPECT_EQ(Describe(c.status), c.firstText) << static_cast<int>(c.status);
    }
}

TEST(Describe, RunEndsCarryTheProgramsCaptionAndABadAnswerStopsTheRun) {
    Outcome outcome;
    outcome.status = Status::BadAnswer;
    const std::vector<Message> messages = Describe(outcome);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].caption.empty());
    EXPECT_EQ(messages[1].text, transfer::kStoppedText);
    EXPECT_EQ(messages[1].caption, transfer::kRunCaption);

    outcome.status = Status::ClearIncomplete;
    outcome.recordsGivenUp = 3;
    ASSERT_EQ(Describe(outcome).size(), 1u);
    EXPECT_EQ(Describe(outcome)[0].text, "Операция завершена, но ЭККА не принял записей: 3. Эти записи не очищены.");
    EXPECT_EQ(Describe(outcome)[0].icon, MessageIcon::Warning);
    // Words that depend on the run have no text of the status alone.
    EXPECT_EQ(Describe(Status::ClearIncomplete), "");
}

TEST(Describe, ARunWhosePortVanishedSaysSoBeforeItsEnd) {
    const std::string lost = link::DescribeLostPort("ttyUSB0");
    EXPECT_EQ(lost, "Порт ttyUSB0 отключился: вынут кабель или USB-адаптер. Подключите его и повторите.");
    struct Case {
        Status status;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {Status::TableStopped, {lost, std::string(transfer::kStoppedText)}},
        {Status::TableDone, {lost, std::string(transfer::kGridDoneText)}},  // every record given up
        {Status::ParametersGivenUp, {lost}},
        {Status::ReportsEnded, {lost}},
        {Status::LogoFailed, {lost, Describe(Status::LogoFailed)}},
    };
    for (const Case& c : cases) {
        Outcome outcome;
        outcome.status = c.status;
        outcome.recordsGivenUp = 1;
        outcome.lostPort = "ttyUSB0";
        std::vector<std::string> texts;
        for (const Message& message : Describe(outcome)) texts.push_back(message.text);
        EXPECT_EQ(texts, c.texts) << static_cast<int>(c.status);
        EXPECT_EQ(Describe(outcome).front().icon, MessageIcon::Error);
    }
}

TEST(Describe, MessagesQuoteWhatTheRunFound) {
    Outcome noTable;
    noTable.status = Status::NoTable;
    noTable.transfer = tables::Transfer::Read;
    noTable.pageCaption = "Отчеты";
    EXPECT_EQ(Describe(noTable)[0].text, "На странице \"Отчеты\" нет таблицы ЭККА: читать нечего");
    noTable.transfer = tables::Transfer::Clear;
    noTable.pageCaption.clear();
    EXPECT_EQ(Describe(noTable)[0].text, "Таблицу этой страницы нельзя очистить");

    // A cell is quoted as the user sees it: its Windows-1251 bytes shown as text.
    Outcome badData;
    badData.status = Status::BadData;
    tables::RecordError error;
    error.kind = tables::RecordError::Kind::NotANumber;
    error.row = 12;
    error.column = 3;
    error.columnName = "Цена";
    error.value = "\xE0\xE1\xE2";
    badData.dataError = error;
    const std::vector<Message> data = Describe(badData);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_NE(data[0].text.find("\"абв\""), std::string::npos) << data[0].text;
    EXPECT_EQ(data[0].icon, MessageIcon::Error);

    files::FileFailure failure = files::FieldCountFailure("\xC0;", 7);
    const Message file = Describe(failure);
    EXPECT_EQ(file.caption, failure.title);
    EXPECT_EQ(file.text.substr(0, failure.text.size()), failure.text);
    EXPECT_NE(file.text.find("А"), std::string::npos) << file.text;
}

}  // namespace
}  // namespace orvanta
