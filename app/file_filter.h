// File dialog filters. The window descriptions give them as "description|patterns" pairs joined
// by "|" ("Текстовые файлы (*.txt, *.csv)|*.TXT;*.CSV|Все файлы (*.*)|*.*"); Qt wants
// "description (patterns)" entries joined by ";;".
#pragma once

#include <QString>

#include <string_view>

namespace orvanta::app {

// The Qt filter of a "description|patterns|..." filter. Patterns match without regard to case, as
// file names on the register's home system do, so each is offered in both cases.
QString QtFileFilter(std::string_view pairs);

}  // namespace orvanta::app
