#include "orvanta/files.h"

#include <string_view>

namespace orvanta::files {

namespace {
constexpr std::string_view kFileWorkTitle = "Ошибка работы с файлом";
constexpr std::string_view kUnexpectedEndTitle = "Незапланированный конец файла";
constexpr std::string_view kBadFormatTitle = "Неверный формат файла";
constexpr std::string_view kSaveAs1251 = " Файлы таблиц — текст в кодировке Windows-1251: сохраните файл в ней.";

FileFailure BadFormat(std::string text) {
    return {std::move(text), std::string(kBadFormatTitle), MessageButtons::Ok, {}};
}
}  // namespace

FileFailure OpenFailure() {
    return {"Ошибка открытия файла", "Файл отсутствует или неверный формат", MessageButtons::Ok, {}};
}

FileFailure CreateFailure() {
    return {"Ошибка открытия файла", std::string(kFileWorkTitle), MessageButtons::OkCancel, {}};
}

FileFailure WriteFailure() {
    return {"Ошибка записи данных в файл", std::string(kFileWorkTitle), MessageButtons::OkCancel, {}};
}

FileFailure RecordCountFailure(int linesRead, int expected) {
    std::string text = "Число записей в файле=" + std::to_string(linesRead) +
                       ", \nожидаемое число записей=" + std::to_string(expected);
    return {std::move(text), std::string(kUnexpectedEndTitle), MessageButtons::Ok, {}};
}

FileFailure EndOfFileFailure() {
    return {
        "Конец файла! \n В файле неверное число записей!", std::string(kUnexpectedEndTitle), MessageButtons::Ok, {}};
}

FileFailure FieldCountFailure(std::string_view line) {
    // The message quotes the line's first character; a line reaching this point is never empty.
    return {"Ошибка чтения данных в файл ", std::string(kBadFormatTitle), MessageButtons::Ok,
            std::string(line.substr(0, 1))};
}

FileFailure LongLineFailure(int line, std::size_t longest) {
    return BadFormat("Строка " + std::to_string(line) + " файла длиннее " + std::to_string(longest) +
                     " байт: это не файл таблицы.");
}

FileFailure BinaryFileFailure(int line) {
    return BadFormat("В строке " + std::to_string(line) +
                     " файла есть нулевой байт: это двоичный файл, а не файл таблицы.");
}

FileFailure Utf16FileFailure() { return BadFormat("Файл записан в кодировке UTF-16." + std::string(kSaveAs1251)); }

FileFailure Utf8FileFailure() { return BadFormat("Файл записан в кодировке UTF-8." + std::string(kSaveAs1251)); }

bool IsEarlyEnd(const FileFailure& failure) { return failure.title == kUnexpectedEndTitle; }

}  // namespace orvanta::files
