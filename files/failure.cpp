#include "orvanta/files.h"

#include <string_view>
#include <system_error>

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

FileFailure FieldCountFailure(std::string_view line, int number) {
    // The message quotes the line's first character; a line reaching this point is never empty. The
    // character alone rarely finds the line in a file of thousands, so its number follows.
    return {"Ошибка чтения данных в файл ", std::string(kBadFormatTitle), MessageButtons::Ok,
            std::string(line.substr(0, 1)),
            "Строка " + std::to_string(number) + " файла: полей в ней меньше, чем нужно"};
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

std::string DescribeSystemError(const std::error_code& error) {
    // The portable condition, so that a Windows error code and errno name the same reasons.
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category()) {
        switch (static_cast<std::errc>(condition.value())) {
            case std::errc::no_space_on_device: return "нет места на диске";
            case std::errc::read_only_file_system: return "файловая система только для чтения";
            case std::errc::permission_denied:
            case std::errc::operation_not_permitted: return "нет прав доступа";
            case std::errc::no_such_file_or_directory: return "нет такого файла или папки";
            case std::errc::not_a_directory: return "часть пути не является папкой";
            case std::errc::is_a_directory: return "это папка, а не файл";
            case std::errc::file_exists: return "файл уже существует";
            case std::errc::directory_not_empty: return "папка не пуста";
            case std::errc::device_or_resource_busy: return "устройство или ресурс заняты";
            case std::errc::io_error: return "ошибка ввода-вывода";
            case std::errc::filename_too_long: return "слишком длинное имя файла";
            case std::errc::too_many_files_open:
            case std::errc::too_many_files_open_in_system: return "открыто слишком много файлов";
            case std::errc::cross_device_link: return "папки на разных файловых системах";
            case std::errc::file_too_large: return "файл слишком велик";
            case std::errc::no_such_device:
            case std::errc::no_such_device_or_address: return "нет такого устройства";
            default: break;
        }
    }
    return error.message();
}

FileFailure WithSystemReason(FileFailure failure, const std::error_code& error) {
    if (error) failure.detail = DescribeSystemError(error);
    return failure;
}

}  // namespace orvanta::files
