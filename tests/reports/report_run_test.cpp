// The reports, their record counts per model, and the plan of an export run.
#include "orvanta/reports.h"
#include "reports/report_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta::reports {
namespace {

using enum tables::DeviceModel;
using enum ReportKind;

// The order in which a run takes the reports. It is not the order of the table numbers: Taxes
// (table 78) comes before Payments (table 77).
constexpr ReportKind kRunOrder[] = {Articles, Departments, Groups, Operators, Taxes, Payments, Operations};

TEST(ReportCatalog, RecordCountsPerModel) {
    // Columns: Datecs MP-550T, Datecs MP-50 Junior, Neon, Datecs MP-50.43, Neon-W.
    struct Case {
        ReportKind kind;
        int table;
        // Indexed by the numeric value of the model, so the columns have to stay in the order of
        // the DeviceModel enumerators. Articles on MP5043, for example, is column 3, which holds
        // 5840.
        int counts[tables::kModelCount];
    };
    const Case cases[] = {
        {Articles, 65, {10000, 5000, 10000, 5840, 10000}},
        {Departments, 74, {20, 20, 20, 20, 99}},
        {Groups, 75, {99, 99, 99, 99, 99}},
        {Operators, 76, {20, 20, 20, 30, 30}},
        {Taxes, 78, {1, 1, 1, 1, 1}},
        {Payments, 77, {1, 1, 1, 1, 1}},
        {Operations, 79, {1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Report(c.kind).table, c.table);
        for (int model = 0; model < tables::kModelCount; ++model) {
            EXPECT_EQ(ReportRecordCount(c.kind, static_cast<tables::DeviceModel>(model)), c.counts[model])
                << Report(c.kind).key << " model " << model;
        }
    }
}

TEST(ReportCatalog, ShortNamesAndLists) {
    // Round trip: the key of each catalogue entry must parse back to the kind of that same entry,
    // so two reports cannot share a key.
    for (const ReportInfo& report : kReports) EXPECT_EQ(ParseReportKey(report.key), report.kind);
    EXPECT_EQ(ParseReportKey("OPERAC"), Operations);
    // A key has to match whole. "oper" begins both "operac" and "operat", so accepting a prefix
    // would leave the choice between two reports open.
    EXPECT_FALSE(ParseReportKey("oper").has_value());
    EXPECT_FALSE(ParseReportKey("").has_value());

    struct Case {
        const char* list;
        bool valid;
        // One flag per report, placed by its position in the run order and not in the list.
        // "art,opl" sets positions 0 and 5. The flags are not compared where the list is invalid.
        std::array<bool, kReportCount> ticked;
    };
    // The order of the keys does not matter and a repeated key is harmless. One bad entry, be it
    // empty, preceded by a space or joined with ";", rejects the whole list instead of being
    // dropped from it.
    const Case cases[] = {
        {"art,opl", true, {true, false, false, false, false, true, false}},
        {"nalog", true, {false, false, false, false, true, false, false}},
        {"operac,art,otd,grp,operat,nalog,opl", true, {true, true, true, true, true, true, true}},
        {"grp,grp", true, {false, false, true, false, false, false, false}},
        {"", false, {}},
        {"art,", false, {}},
        {"art,,opl", false, {}},
        {"art, opl", false, {}},
        {"art;opl", false, {}},
    };
    for (const auto& c : cases) {
        const auto ticked = ParseReportList(c.list);
        ASSERT_EQ(ticked.has_value(), c.valid) << c.list;
        if (ticked) {
            EXPECT_EQ(*ticked, c.ticked) << c.list;
        }
    }
}

// Sets just the ticks. File names, model, encoding and separator keep the defaults of the request,
// and a test overrides the ones it is about.
ReportRunRequest AllTicked() {
    ReportRunRequest request;
    request.ticked.fill(true);
    return request;
}

TEST(ReportRun, NothingTickedPlansNothing) {
    ReportRunRequest request;
    // The directory is filled in so that the missing ticks alone explain the empty plan.
    request.directory = "/tmp/reports/";
    EXPECT_TRUE(PlanReportRun(request).steps.empty());
}

TEST(ReportRun, TakesTheTickedReportsInOrderWithTheirFilesAndRecords) {
    ReportRunRequest request = AllTicked();
    request.directory = "/home/service/reports/";
    // NeonW differs from the first three models in both departments (99 instead of 20) and
    // operators (30 instead of 20), so a plan that ignored the model would fail here.
    request.model = NeonW;
    const ReportRunPlan plan = PlanReportRun(request);

    struct Expected {
        ReportKind kind;
        const char* name;
        int table;
        int last;
    };
    const Expected expected[] = {
        {Articles, "RepArt.dat", 65, 10000},  {Departments, "RepOtd.dat", 74, 99}, {Groups, "RepGrp.dat", 75, 99},
        {Operators, "RepOperat.dat", 76, 30}, {Taxes, "RepNalog.dat", 78, 1},      {Payments, "RepOpl.dat", 77, 1},
        {Operations, "RepOperac.dat", 79, 1},
    };
    // The loop below indexes expected[] by the position of the step, so a plan with extra steps
    // has to stop the test here, before it reads past the array.
    ASSERT_EQ(plan.steps.size(), std::size(expected));
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
        const ReportStep& step = plan.steps[i];
        EXPECT_EQ(step.kind, expected[i].kind) << i;
        EXPECT_EQ(step.fileName, expected[i].name) << i;
        EXPECT_EQ(step.path, std::string("/home/service/reports/") + expected[i].name) << i;
        EXPECT_EQ(step.table, expected[i].table) << i;
        // Records are numbered from 1 and the last one is included, so last is also the number of
        // records to read.
        EXPECT_EQ(step.records.first, 1) << i;
        EXPECT_EQ(step.records.last, expected[i].last) << i;
        EXPECT_FALSE(step.translate) << i;
    }
}

TEST(ReportRun, SkipsUntickedReportsAndUsesTheGivenNames) {
    ReportRunRequest request;
    // Operators and Taxes sit at positions 3 and 4 of the run order but become steps 0 and 1,
    // because unticked reports leave no gap in the plan.
    request.ticked[IndexOf(Operators)] = true;
    request.ticked[IndexOf(Taxes)] = true;
    // Just the Taxes name is replaced. Operators must still get its default name, which shows that
    // names are looked up per report and not per step.
    request.fileNames[IndexOf(Taxes)] = "taxes.csv";
    request.directory = "out";
    request.model = MP5043;
    const ReportRunPlan plan = PlanReportRun(request);
    // Both steps are indexed below, so a shorter plan must end the test at this point.
    ASSERT_EQ(plan.steps.size(), 2u);
    EXPECT_EQ(plan.steps[0].kind, Operators);
    EXPECT_EQ(plan.steps[0].path, "out/RepOperat.dat");
    EXPECT_EQ(plan.steps[0].records.last, 30);
    EXPECT_EQ(plan.steps[1].kind, Taxes);
    EXPECT_EQ(plan.steps[1].fileName, "taxes.csv");
    EXPECT_EQ(plan.steps[1].path, "out/taxes.csv");
}

TEST(ReportRun, EveryReportTranslatesLikeTheArticlesReport) {
    struct Case {
        const char* what;
        tables::DeviceModel model;
        bool dos;
        bool articlesTicked;
        bool translate;
    };
    const Case cases[] = {
        {"MP-50.43 with DOS, articles in the run", MP5043, true, true, true},
        {"MP-50.43 with DOS, articles not in the run", MP5043, true, false, true},
        {"MP-50.43 without DOS", MP5043, false, true, false},
        {"Neon with DOS", Neon, true, true, false},
    };
    for (const auto& c : cases) {
        ReportRunRequest request = AllTicked();
        // Taking Articles out of the run shows that the choice to translate comes from the model
        // and the encoding, and not from an Articles step having been planned first.
        request.ticked[IndexOf(Articles)] = c.articlesTicked;
        request.model = c.model;
        request.dosEncoding = c.dos;
        const ReportRunPlan plan = PlanReportRun(request);
        // Without this check an empty plan would pass, since the loop below would compare nothing.
        ASSERT_FALSE(plan.steps.empty());
        for (const ReportStep& step : plan.steps)
            EXPECT_EQ(step.translate, c.translate) << c.what << " " << Report(step.kind).key;
    }
}

TEST(ReportRun, SeparatorIsFixedForTheRunAndEmptyMeansSemicolon) {
    struct Case {
        std::string text;
        char separator;
    };
    const Case cases[] = {{";", ';'}, {",", ','}, {"", ';'}};
    for (const auto& c : cases) {
        ReportRunRequest request = AllTicked();
        request.separatorText = c.text;
        // The separator belongs to the plan and not to a step, so reports of one run cannot differ
        // in it.
        EXPECT_EQ(PlanReportRun(request).separator, c.separator) << '"' << c.text << '"';
    }
}

TEST(ReportRun, DefaultNamesFollowTheReports) {
    // The names are matched to reports by position, the same position IndexOf gives when a test
    // replaces a name. Reordering the catalogue without the names would send a report to the file
    // of another one.
    const auto names = DefaultReportFileNames();
    const std::vector<std::string> expected = {"RepArt.dat",   "RepOtd.dat", "RepGrp.dat",   "RepOperat.dat",
                                               "RepNalog.dat", "RepOpl.dat", "RepOperac.dat"};
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), expected);
    for (std::size_t i = 0; i < std::size(kRunOrder); ++i) EXPECT_EQ(kReports[i].kind, kRunOrder[i]);
}

}  // namespace
}  // namespace orvanta::reports
