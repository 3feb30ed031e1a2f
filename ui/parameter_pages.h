// The labels and edits of the twelve parameter pages, one register table each: page 5
// (TabSheet6), 6 (TabSheet7), 7 (TabSheet8), 10 (TabSheet12), 11 (TabSheet13), 13 (TabSheet15),
// 14 (TabSheet16), 16 (TabSheet18), 18 (TabSheet20), 19 (TabSheet21), 20 (TabSheet22) and 21
// (TabSheet23). Each field is a label naming an edit, laid out in rows; a page with more than ten
// fields uses two columns.
#pragma once

#include <string_view>

#include "ui/controls.h"

namespace orvanta::ui {

// The room that every page of PageControl1 leaves for its contents: the page control's width less
// its borders, and its height less three rows of tabs. The largest grids of the window fill it.
inline constexpr int kPageClientWidth = 841;
inline constexpr int kPageClientHeight = 249;

// Every label and edit of the parameter pages as the window shows them before any model switch:
// the labels of pages 5 and 7 read as for Datecs MP-550T, `Label42` is empty and `Edit37` hidden.
// Within a page the controls come in field order, each label just before its edit.
ControlList ParameterPageControls();

// Which edit shows which field of a parameter record. The core names the fields by ids of their
// own ("register.1", the first field of the register parameters); the window's edits are found by
// their names ("Edit5"). Both give an empty view for a name they do not know.
std::string_view EditOfField(std::string_view field);
std::string_view FieldOfEdit(std::string_view edit);

}  // namespace orvanta::ui
