// The window's controls for what the core names by ids of its own: the edits of the parameter
// pages for the record fields, the grids and dialog texts of the table files, and the check boxes
// and edits of the reports. Through these maps the window finds the same controls as it always has.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "orvanta/files.h"
#include "orvanta/reports.h"
#include "orvanta/tables.h"
#include "ui/parameter_pages.h"
#include "ui/reports_page.h"
#include "ui/table_files.h"

namespace orvanta::ui {
namespace {

using tables::DeviceModel;
using tables::Page;

// Turns a record layout into edit names without losing positions: an empty field stays as "" in
// its place, so the result can be compared field by field with a list from Numbered.
std::vector<std::string> Edits(std::span<const std::string_view> fields) {
    std::vector<std::string> edits;
    for (const std::string_view field : fields) edits.emplace_back(field.empty() ? "" : EditOfField(field));
    return edits;
}

// Builds the expected names from bare numbers, with 0 standing for a field that has no edit: {36,
// 0} gives "Edit36" and "".
std::vector<std::string> Numbered(std::initializer_list<int> numbers) {
    std::vector<std::string> edits;
    for (const int n : numbers) edits.push_back(n == 0 ? "" : "Edit" + std::to_string(n));
    return edits;
}

// Pins the order of the edits as well as the set, because a record is a row of fields told apart
// by position alone. Swapping two edits would put a value into the wrong field of the register.
TEST(FieldEdits, EachModelWritesAndReadsTheEditsItAlwaysHas) {
    struct Case {
        Page page;
        DeviceModel model;
        std::vector<std::string> written;  // "" for a field always sent empty
        // Left empty when the page reads the same edits as it writes; the comparison below then
        // falls back to the written list.
        std::vector<std::string> read;
    };
    // The register lists share their beginning and differ in length. The numbers jump from 14 to
    // 19 because edits 15 to 18 belong to the receipt page.
    const auto reg13 = Numbered({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 24, 35});
    const auto reg12 = Numbered({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 24});
    const auto reg11 = Numbered({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19});
    // NeonW writes these eight fields but reads eleven, so the two directions need separate lists.
    const auto reg8 = Numbered({5, 6, 7, 8, 9, 10, 11, 12});
    const auto service11 = Numbered({25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 36});
    const auto service12 = Numbered({25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 36, 37});
    // Twelve fields are written, the last one always empty, while eleven are read back. Dropping
    // the 0 would shorten the record that is sent.
    const auto serviceEmpty = Numbered({25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 36, 0});
    const auto receipt = Numbered({15, 16, 17, 18, 20, 21, 22, 23});
    using enum DeviceModel;
    const Case cases[] = {
        {Page::RegisterParameters, MP550T, reg13, reg13},
        {Page::RegisterParameters, MP50Junior, reg11, reg11},
        {Page::RegisterParameters, Neon, reg12, reg12},
        {Page::RegisterParameters, MP5043, reg11, reg11},
        {Page::RegisterParameters, NeonW, reg8, reg11},
        {Page::ReceiptParameters, Neon, receipt, receipt},
        {Page::Service, MP550T, service11, service11},
        {Page::Service, MP50Junior, service12, service12},
        {Page::Service, Neon, service11, service11},
        {Page::Service, MP5043, serviceEmpty, service11},
        {Page::Service, NeonW, serviceEmpty, service11},
        {Page::ServiceTypes, MP5043, Numbered({47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58}), {}},
        {Page::ReceiptKinds, MP5043, Numbered({59, 60, 61, 62, 65, 66, 67, 68}), {}},
        {Page::ServiceMP5043, MP5043, Numbered({71, 72, 73, 74, 75, 77, 78, 79, 80, 81}), {}},
        {Page::ReceiptParametersNeonW, NeonW, Numbered({63, 64, 69, 70, 76, 82, 83, 84, 85, 86, 87, 88}), {}},
        {Page::Ports, NeonW, Numbered({89, 90, 91, 92, 93, 94, 95, 96, 97}), {}},
        {Page::PcLink, NeonW, Numbered({98, 99, 100, 103, 104, 105}), {}},
        {Page::Acquirer, NeonW, Numbered({107, 108, 109, 112, 113, 114}), {}},
        {Page::Gprs, NeonW, Numbered({116, 117, 118, 121, 122}), {}},
        {Page::Ethernet, NeonW, Numbered({125, 126, 127}), {}},
    };
    for (const Case& c : cases) {
        // The loop runs many cases through the same assertions, so the trace is what tells which
        // page and model failed.
        SCOPED_TRACE("page " + std::to_string(tables::PageIndex(c.page)) + ", " +
                     std::string(tables::ModelName(c.model)));
        const tables::PageTable* table = tables::FindPageTable(c.page, c.model);
        // A page that a model lacks has no table, and the lines below would read through the null
        // pointer.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(Edits(table->writtenFields), c.written);
        EXPECT_EQ(Edits(table->readFields), c.read.empty() ? c.written : c.read);
    }
}

// Checks that the two lookups are inverses over the parameter pages. The set catches two edits
// that show the same field, and the way back from field to edit must end at the control it began
// with.
TEST(FieldEdits, EveryParameterEditShowsOneFieldAndBack) {
    std::set<std::string> fields;
    for (const Control& control : ParameterPageControls()) {
        if (control.kind != ControlKind::Edit) continue;
        const std::string_view field = FieldOfEdit(control.name);
        ASSERT_FALSE(field.empty()) << control.name;
        EXPECT_TRUE(fields.insert(std::string(field)).second) << field;
        EXPECT_EQ(EditOfField(field), control.name);
    }
    // Each lookup takes one kind of name and returns an empty result for the other, so a control
    // name passed where a field id belongs is not found by chance.
    EXPECT_TRUE(EditOfField("Edit5").empty());
    EXPECT_TRUE(FieldOfEdit("register.1").empty());
}

TEST(FieldEdits, FieldIdsAreNoControlNames) {
    // Every field a record layout names is shown by an edit, and no id is itself a control's name.
    for (const tables::PageInfo& info : tables::Pages()) {
        // Walks the models by casting 0 to kModelCount - 1, which relies on the enum values being
        // numbered without gaps from 0. A pair of page and model that does not exist gives null
        // and is passed over.
        for (int m = 0; m < tables::kModelCount; ++m) {
            const tables::PageTable* table = tables::FindPageTable(info.page, static_cast<DeviceModel>(m));
            if (table == nullptr) continue;
            for (const auto list : {table->writtenFields, table->readFields}) {
                for (const std::string_view field : list) {
                    // An empty entry marks a field that is sent blank, so there is no edit to look
                    // for.
                    if (field.empty()) continue;
                    EXPECT_FALSE(field.starts_with("Edit")) << field;
                    EXPECT_FALSE(EditOfField(field).empty()) << field;
                }
            }
        }
    }
}

// Two lookups by page must agree: the kind of file from the core and the dialog texts from the
// window. A page listed in one and not in the other would fail here.
TEST(TableFileDialogs, EveryFileKindHasItsGridAndDialogTexts) {
    struct Case {
        Page page;
        // Empty for the parameter pages, whose values sit in edits and not in a grid.
        const char* grid;
        const char* openTitle;
    };
    const Case cases[] = {
        {Page::Goods, "StringGrid1", "Открыть файл артикулов"},
        {Page::Operators, "StringGrid2", "Открыть файл кассиров"},
        {Page::PaymentTypes, "StringGrid3", "Открыть файл типов оплаты"},
        {Page::Departments, "StringGrid4", "Открыть файл отделов"},
        {Page::HeaderTexts, "StringGrid5", "Открыть файл заголовка и рекламного текста"},
        {Page::RegisterParameters, "", "Открыть файл параметров кассы"},
        {Page::ReceiptParameters, "", "Открыть параметров чека"},
        {Page::Service, "", "Открыть файл служебной информации"},
        {Page::HeaderTextsMP5043, "StringGrid6", "Открыть файл заголовка и рекламного текста"},
    };
    // Equal counts keep this list complete: a file kind added to the core fails the test until it
    // gets a row here.
    ASSERT_EQ(files::AllTableFileKinds().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(tables::PageIndex(c.page));
        const auto kind = files::TableFileKindOfPage(c.page);
        const TableFileDialog* dialog = TableFileDialogOf(c.page);
        ASSERT_TRUE(kind.has_value());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->grid, c.grid);
        EXPECT_EQ(kind->IsGrid(), !dialog->grid.empty());
        EXPECT_EQ(dialog->openTitle, c.openTitle);
        // The filter offers the kind's own extension first.
        std::string pattern = "(*." + std::string(kind->extension) + ")";
        // The brackets are part of the search, so the extension must stand as a mask of its own in
        // the filter, not merely as the start of a longer one.
        EXPECT_NE(dialog->filter.find(pattern), std::string_view::npos) << dialog->filter;
    }
    // The logo page has no table file, and both lookups must say so, one with a null pointer and
    // the other with an empty optional.
    EXPECT_EQ(TableFileDialogOf(Page::Logo), nullptr);
    EXPECT_EQ(files::TableFileKindOfPage(Page::Logo), std::nullopt);
}

TEST(ReportControls, EveryReportHasItsCheckBoxAndFileNameEdit) {
    // The list must outlive the loop below, because find returns pointers into it.
    const ControlList controls = ReportsPageControls();
    const auto find = [&controls](std::string_view name) -> const Control* {
        for (const Control& c : controls) {
            if (c.name == name) return &c;
        }
        return nullptr;
    };
    // Both arrays are indexed by reports::IndexOf, so their order is that of the report index. The
    // numbers have gaps, with no CheckBox6 or Edit41 here, so a name cannot be worked out from the
    // index.
    const char* boxes[] = {"CheckBox3", "CheckBox4", "CheckBox5", "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11"};
    const char* edits[] = {"Edit38", "Edit39", "Edit40", "Edit42", "Edit43", "Edit44", "Edit45"};
    for (const reports::ReportInfo& report : reports::kReports) {
        SCOPED_TRACE(std::string(report.key));
        const ReportControls& mapped = ControlsOfReport(report.kind);
        EXPECT_EQ(mapped.kind, report.kind);
        EXPECT_EQ(mapped.checkBox, boxes[reports::IndexOf(report.kind)]);
        EXPECT_EQ(mapped.fileNameEdit, edits[reports::IndexOf(report.kind)]);
        // A right name in the map is not enough: the page must really hold a control of that name,
        // and of the right kind.
        const Control* box = find(mapped.checkBox);
        const Control* edit = find(mapped.fileNameEdit);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(box->kind, ControlKind::CheckBox);
        EXPECT_EQ(edit->kind, ControlKind::Edit);
        // The edit starts with the report's default file name.
        EXPECT_EQ(edit->caption, report.defaultFileName);
    }
}

}  // namespace
}  // namespace orvanta::ui
