#include "files/failure.h"

#include <string_view>

namespace orvanta::files {

namespace {
constexpr std::string_view kFileWorkTitle = "Ошибка работы с файлом";
constexpr std::string_view kUnexpectedEndTitle = "Незапланированный конец файла";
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
    std::string text = "Число записей в файле=" + std::to_string(linesRead) + ", \nожидаемое число записей=" +
                       std::to_string(expected);
    return {std::move(text), std::string(kUnexpectedEndTitle), MessageButtons::Ok, {}};
}

FileFailure EndOfFileFailure() {
    return {"Конец файла! \n В файле неверное число записей!", std::string(kUnexpectedEndTitle), MessageButtons::Ok,
            {}};
}

FileFailure FieldCountFailure(std::string_view line) {
    // The message quotes the line's first character; a line reaching this point is never empty.
    return {"Ошибка чтения данных в файл ", "Неверный формат файла", MessageButtons::Ok,
            std::string(line.substr(0, 1))};
}

}  // namespace orvanta::files
