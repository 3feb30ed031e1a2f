// Taking a read answer apart into the fields of its record, and those fields into the cells of a
// grid row or the edits of a parameter page, by the same layouts the records are built with.
//
// An answer is a run of fields, each closed by ";". The register puts two fields of its own before
// the record's fields; they are passed over. Text after the last ";" is no field and is dropped.
// Fields are neither trimmed nor converted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orvanta/tables.h"

namespace orvanta::tables {

// The record's own fields of an answer. When the answer has fewer than two ";", passing over the
// leading fields stops where the ";" run out, so "15;" and "15" give no field.
std::vector<std::string> SplitAnswerFields(std::string_view answer);

struct GridAnswer {
    // cells[k - 1] goes to grid column k. Only columns the model's grid has are given: an eleventh
    // goods field is dropped for every model but the Datecs MP-50.43, whose grid has column 11.
    std::vector<std::string> cells;
    // The answer had a field (among its first eleven) that the page has no column for; `cells`
    // holds the fields before it, which the read still puts into the row before it stops.
    bool malformed = false;
};

// Splits a read answer for one row of a grid page. At most eleven fields are looked at; on the
// barcode parameters page an empty field reads as "0".
GridAnswer SplitGridAnswer(const PageTable& table, std::string_view answer);

struct EditValue {
    std::string_view edit;  // the field's id, "receipt.1"
    std::string text;
};

// Splits a read answer for a parameter page: the edits of the page's read list, in order, each
// with its field, as far as the answer has fields. The edits past the last field are not listed
// (they keep their text); fields past the list are not used. On the pages 10, 11, 13 and 16 an
// empty field reads as "0".
std::vector<EditValue> SplitParameterAnswer(const PageTable& table, std::string_view answer);

}  // namespace orvanta::tables
