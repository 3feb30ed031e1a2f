// Prices and quantities: exact decimal rounding of the text, and what counts as a number.
#include "tables/decimal_format.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta::tables {
namespace {

struct NumberCase {
    std::string text;
    std::string price;     // two decimals
    std::string quantity;  // three decimals
};

TEST(DecimalFormat, RoundsTheDecimalTextHalfAwayFromZero) {
    const NumberCase cases[] = {
        // Values a single-precision float would spoil keep every digit.
        {"1234567.89", "1234567.89", "1234567.890"},
        {"9999999.99", "9999999.99", "9999999.990"},
        {"123456789012345678901234567890.125", "123456789012345678901234567890.13",
         "123456789012345678901234567890.125"},
        // Halves go away from zero, also where a binary fraction would fall short of the half.
        {"2.675", "2.68", "2.675"},
        {"0.125", "0.13", "0.125"},
        {"1.0005", "1.00", "1.001"},
        {"-2.675", "-2.68", "-2.675"},
        {"-0.005", "-0.01", "-0.005"},
        {"2.674999", "2.67", "2.675"},
        // A carry through every digit adds one in front.
        {"9.995", "10.00", "9.995"},
        {"999.9996", "1000.00", "1000.000"},
        // Plain forms.
        {"12", "12.00", "12.000"},
        {"12.5", "12.50", "12.500"},
        {" 12.50 ", "12.50", "12.500"},
        {"\t3\r\n", "3.00", "3.000"},
        {"+7", "7.00", "7.000"},
        {"007.10", "7.10", "7.100"},
        {".5", "0.50", "0.500"},
        {"5.", "5.00", "5.000"},
        {"0", "0.00", "0.000"},
        {"-0", "0.00", "0.000"},
        // A value that rounds to zero has no sign.
        {"-0.001", "0.00", "-0.001"},
        {"-0.0004", "0.00", "0.000"},
        // Exponents move the point before rounding.
        {"1e3", "1000.00", "1000.000"},
        {"1E+3", "1000.00", "1000.000"},
        {"1.5e-2", "0.02", "0.015"},
        {"5e-3", "0.01", "0.005"},
        {"125e-3", "0.13", "0.125"},
        {"1e-9", "0.00", "0.000"},
        {"1e-99999999999999999999", "0.00", "0.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDecimal(c.text, 2), c.price) << '"' << c.text << '"';
        EXPECT_EQ(FormatDecimal(c.text, 3), c.quantity) << '"' << c.text << '"';
    }
}

TEST(DecimalFormat, RefusesTextThatIsNoNumber) {
    const std::string cases[] = {
        "",   "   ", "abc", "12,5", "1 000", ".",   "-",     "+",     "--1",  "1.2.3",
        "1e", "1e+", "e5",  "0x10", "inf",   "nan", "12abc", "1e3.5", "1.5e", "\xC0",
    };
    for (const auto& text : cases) EXPECT_EQ(FormatDecimal(text, 2), std::nullopt) << '"' << text << '"';
}

TEST(DecimalFormat, HugeExponentStaysBounded) {
    // Far too long for any record, but produced without running away; the record check refuses it.
    const auto text = FormatDecimal("1e99999999999999999999", 2);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->front(), '1');
    EXPECT_LT(text->size(), 20000u);
    EXPECT_EQ(text->substr(text->size() - 3), ".00");
}

}  // namespace
}  // namespace orvanta::tables
