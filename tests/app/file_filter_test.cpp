// File dialog filters in the form Qt takes them.
#include <gtest/gtest.h>

#include "app/file_filter.h"

namespace orvanta::app::test {
namespace {

// The input alternates descriptions and patterns between bars. A pattern with letters is written
// in lower and then upper case, so "*.TXT" gives "*.txt *.TXT", while "*.*" appears once. A
// description without patterns gives no entry.
TEST(FileFilter, PairsBecomeQtEntriesWithBothCases) {
    const struct {
        const char* pairs;
        const char* expected;
    } cases[] = {
        {"Текстовые файлы (*.txt, *.csv)|*.TXT;*.CSV|Все файлы (*.*)|*.*",
         "Текстовые файлы (*.txt, *.csv) (*.txt *.TXT *.csv *.CSV);;Все файлы (*.*) (*.*)"},
        {"BMP files (*.BMP)|*.BMP|All files (*.*)|*.*", "BMP files (*.BMP) (*.bmp *.BMP);;All files (*.*) (*.*)"},
        {"", ""},
        {"description without patterns", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QtFileFilter(c.pairs).toStdString(), c.expected) << c.pairs;
    }
}

}  // namespace
}  // namespace orvanta::app::test
