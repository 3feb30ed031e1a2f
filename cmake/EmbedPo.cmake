# cmake -DOUTPUT=FILE.cpp -DUKRAINIAN=uk.po -DENGLISH=en.po -P EmbedPo.cmake
# Writes the catalog's translation files into a C++ source as they stand, so that every program
# (the Windows command line included, which carries no other file) has them compiled in.
file(READ ${UKRAINIAN} uk)
file(READ ${ENGLISH} en)
foreach(text uk en)
  string(FIND "${${text}}" ")orvanta_po\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "a translation file holds the text that ends its embedded copy")
  endif()
endforeach()
file(CONFIGURE OUTPUT ${OUTPUT}.new CONTENT [=[// Made at build time from translations/catalog_uk.po and catalog_en.po; do not edit.
#include "catalog/language.h"

namespace orvanta::catalog {

const std::string_view kUkrainianPo = R"orvanta_po(${uk})orvanta_po";
const std::string_view kEnglishPo = R"orvanta_po(${en})orvanta_po";

}  // namespace orvanta::catalog
]=])
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
