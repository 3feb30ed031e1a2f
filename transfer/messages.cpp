#include "orvanta/transfer.h"

#include <cstdio>
#include <string>
#include <vector>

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

std::string RecordsDoneText(tables::Transfer transfer, int count, int first, int last) {
    std::string text;
    switch (transfer) {
        case tables::Transfer::Write: text = "Записано в ЭККА записей: "; break;
        case tables::Transfer::Read: text = "Прочитано из ЭККА записей: "; break;
        case tables::Transfer::Clear: text = "Очищено в ЭККА записей: "; break;
    }
    text += std::to_string(count);
    if (count > 0) {
        text += " (" + std::to_string(first);
        if (last != first) text += "–" + std::to_string(last);
        text += ")";
    }
    return text;
}

std::string RecordsSkippedText(const std::vector<int>& records) {
    // Consecutive numbers are joined into one run, so that a register that refused a long stretch
    // gives one short line rather than a thousand numbers.
    std::string list;
    for (std::size_t i = 0; i < records.size();) {
        std::size_t end = i;
        while (end + 1 < records.size() && records[end + 1] == records[end] + 1) ++end;
        if (!list.empty()) list += ", ";
        list += std::to_string(records[i]);
        if (end > i) list += "–" + std::to_string(records[end]);
        i = end + 1;
    }
    return "Пропущено записей: " + std::to_string(records.size()) + " (" + list + ")";
}

std::string LinkFailureText(int code, std::string_view lostPort) {
    if (!lostPort.empty()) return link::DescribeLostPort(lostPort);
    if (link::IsNoAnswer(code)) return "ЭККА перестал отвечать: операция не завершена";
    return link::DescribeRecordFailure(code) + ": операция не завершена";
}

std::string FormatRecordCursor(int recordCursor) {
    // A precision of five gives at least five digits, zero-filled, with the sign in front of them.
    char text[16];
    std::snprintf(text, sizeof text, "%.5d", recordCursor);
    return text;
}

}  // namespace orvanta::transfer
