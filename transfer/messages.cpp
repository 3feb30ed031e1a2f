#include "orvanta/transfer.h"

#include <cstdio>
#include <string>

namespace orvanta::transfer {

std::string OverwriteQuestion(std::string_view pageCaption) {
    // Two spaces after the closing quotation mark and a space before the question mark, as the
    // engineers have always seen it.
    return "Таблица \"" + std::string(pageCaption) + "\"  в ЭККА будет перезаписана. Продолжить ?";
}

std::string ClearIncompleteText(int recordsPassedOver) {
    return "Операция завершена, но ЭККА не принял записей: " + std::to_string(recordsPassedOver) +
           ". Эти записи не очищены.";
}

std::string FormatRecordCursor(int recordCursor) {
    // A precision of five gives at least five digits, zero-filled, with the sign in front of them.
    char text[16];
    std::snprintf(text, sizeof text, "%.5d", recordCursor);
    return text;
}

}  // namespace orvanta::transfer
