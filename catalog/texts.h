// Every text of the catalog as a constant, by subject (catalog/texts.def). The texts the programs
// show themselves are declared in orvanta/catalog.h and defined once in all_texts.cpp.
#pragma once

#include "orvanta/catalog.h"

namespace orvanta::catalog {

#define ORVANTA_TEXT(name, ...) inline constexpr Text name{__VA_ARGS__};
#define ORVANTA_SHOWN(name, ...)
#define ORVANTA_PLURAL(name, ...) inline constexpr PluralText name{__VA_ARGS__};
#include "catalog/texts.def"
#undef ORVANTA_TEXT
#undef ORVANTA_SHOWN
#undef ORVANTA_PLURAL

}  // namespace orvanta::catalog
