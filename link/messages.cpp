#include "orvanta/link.h"

namespace orvanta::link {

std::string DescribeRecordFailure(int code) {
    std::string text;
    switch (code) {
        case kNoAttention: text = "ЭККА не отвечает"; break;
        case kBadNumber: text = "Номер ЭККА вне диапазона 1 - 99"; break;
        case kBadMode: text = "Неверный режим обмена"; break;
        case kRequestTooLong: text = "Запись длиннее 196 байт"; break;
        case kBrokenOff: text = "Обмен прерван: ЭККА не ответил вовремя или не принял запрос"; break;
        case kAnswerTooLong: text = "Ответ ЭККА длиннее буфера"; break;
        case kRefused: text = "ЭККА отказал в выполнении запроса"; break;
        case kBadCheck: text = "Ответ ЭККА повреждён (контрольная сумма)"; break;
        default: text = "Ошибка обмена"; break;
    }
    return text + " (код " + std::to_string(code) + ")";
}

std::string DescribeLostPort(std::string_view port) {
    return "Порт " + std::string(port) + " отключился: вынут кабель или USB-адаптер. Подключите его и повторите.";
}

bool IsNoAnswer(int code) { return code == kNoAttention || code == kBrokenOff; }

}  // namespace orvanta::link
