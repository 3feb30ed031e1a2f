#include "sim/turnover.h"

#include <cstdint>
#include <cstdio>

#include "sim/catalog.h"

namespace orvanta::sim {

namespace {

// A fixed pseudo-random number for one (table, record, field): a few rounds of multiply and
// shift, enough to make neighbouring records look unrelated.
std::uint32_t Mix(int table, int record, int field) {
    std::uint32_t x = static_cast<std::uint32_t>(table) * 0x9E3779B1u;
    x ^= static_cast<std::uint32_t>(record) * 0x85EBCA77u;
    x ^= static_cast<std::uint32_t>(field) * 0xC2B2AE3Du;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    x *= 0x297A2D39u;
    x ^= x >> 15;
    return x;
}

std::string Fixed(std::uint64_t units, int decimals) {
    const std::uint64_t scale = decimals == 3 ? 1000 : 100;
    char text[32];
    std::snprintf(text, sizeof text, "%llu.%0*llu;", static_cast<unsigned long long>(units / scale), decimals,
                  static_cast<unsigned long long>(units % scale));
    return text;
}

std::string Whole(std::uint64_t value) { return std::to_string(value) + ";"; }

// Quantity in thousandths and sum in hundredths of one line; about two lines in three stay at
// zero, as in a shift where most articles were not sold.
std::string QuantityAndSum(int table, int record) {
    if (Mix(table, record, 0) % 3 != 0) {
        return Fixed(0, 3) + Fixed(0, 2);
    }
    const std::uint64_t thousandths = 1 + Mix(table, record, 1) % 25000;  // up to 25 pieces or kg
    const std::uint64_t priceCents = 50 + Mix(table, record, 2) % 50000;  // 0.50 to 500.49
    const std::uint64_t sumCents = (thousandths * priceCents + 500) / 1000;
    return Fixed(thousandths, 3) + Fixed(sumCents, 2);
}

std::string CountAndSum(int table, int record) {
    const std::uint64_t receipts = Mix(table, record, 3) % 120;
    const std::uint64_t sumCents = receipts * (100 + Mix(table, record, 4) % 20000);
    return Whole(receipts) + Fixed(sumCents, 2);
}

std::string Sums(int table, int fields) {
    std::string text;
    for (int field = 0; field < fields; ++field) {
        text += Fixed(Mix(table, 1, field) % 5000000, 2);
    }
    return text;
}

}  // namespace

std::string TurnoverRecord(int table, int record) {
    switch (table) {
        case kArticlesReportTable:  // article code, quantity sold, sum
            return Whole(static_cast<std::uint64_t>(record)) + QuantityAndSum(table, record);
        case 74:  // department, receipts, sum
        case 76:  // operator, receipts, sum
            return Whole(static_cast<std::uint64_t>(record)) + CountAndSum(table, record);
        case 75:  // goods group, quantity, sum
            return Whole(static_cast<std::uint64_t>(record)) + QuantityAndSum(table, record);
        case 77:  // sums by the five payment types
        case 78:  // turnover of the five tax groups
            return Sums(table, 5);
        case 79: {  // receipts, refunds, voided receipts, sales sum, refunds sum
            const std::uint64_t receipts = 40 + Mix(table, record, 0) % 400;
            const std::uint64_t refunds = Mix(table, record, 1) % 6;
            const std::uint64_t voided = Mix(table, record, 2) % 4;
            return Whole(receipts) + Whole(refunds) + Whole(voided) +
                   Fixed(receipts * (500 + Mix(table, record, 3) % 9000), 2) +
                   Fixed(refunds * (500 + Mix(table, record, 4) % 9000), 2);
        }
        default: return {};
    }
}

}  // namespace orvanta::sim
