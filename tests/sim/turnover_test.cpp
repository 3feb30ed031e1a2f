// The turnover reports of the simulated register: every record of every report table of every
// model answers with fields a report line can carry, always the same, and the record after the last
// is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "link/frame.h"
#include "sim/catalog.h"
#include "sim/register.h"
#include "sim/turnover.h"

namespace orvanta::sim {
namespace {

constexpr int kReportTables[] = {65, 74, 75, 76, 77, 78, 79};

// A report line holds the answer less its first field and its last ";"; the export files keep a
// line to 198 characters.
constexpr std::size_t kLongestLine = 198;

// The host's side of one read: attention call, acknowledgement, request frame, and the answer
// text taken out of the answer frame.
std::string Read(SimulatedRegister& simulated, int table, int record) {
    simulated.Feed(link::AttentionCall(link::AddressDigits(1)) + link::HostAcknowledgement());
    const std::string reply = simulated.Feed(
        link::Preamble() + link::BuildFrame("R" + std::to_string(table) + ";" + std::to_string(record) + ";"));
    simulated.Feed(link::HostAcknowledgement() + link::ReadRelease());
    // 0x06, then 0x0A, the text, 0x0D and the two check bytes.
    if (reply.size() < 5 || reply[0] != '\x06') return "(no answer)";
    return reply.substr(2, reply.size() - 5);
}

bool IsNumberField(std::string_view field) {
    return !field.empty() &&
           std::all_of(field.begin(), field.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

std::vector<std::string> Fields(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end = text.find(';'); end != std::string_view::npos; end = text.find(';', start)) {
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

TEST(Turnover, EveryRecordOfEveryReportIsFilledAndTheOneAfterTheLastIsRefused) {
    for (int model = 0; model < kModelCount; ++model) {
        RecordStore store;
        SimulatedRegister simulated(RegisterConfig{model, 1, {}}, store);
        for (const int table : kReportTables) {
            SCOPED_TRACE("model " + std::to_string(model) + " table " + std::to_string(table));
            const TableEntry* entry = FindTable(model, table);
            ASSERT_NE(entry, nullptr);
            std::size_t fieldCount = 0;
            for (int record = 1; record <= entry->records; ++record) {
                const std::string answer = Read(simulated, table, record);
                const std::string lead = std::to_string(table) + ";" + std::to_string(record) + ";";
                ASSERT_EQ(answer.rfind(lead, 0), 0u) << answer;
                const std::string text = answer.substr(lead.size());
                ASSERT_EQ(text, TurnoverRecord(table, record));
                ASSERT_FALSE(text.empty());
                ASSERT_EQ(text.back(), ';') << text;
                // Every record of a table has the same fields, all of them numbers.
                const std::vector<std::string> fields = Fields(text);
                if (record == 1) fieldCount = fields.size();
                ASSERT_EQ(fields.size(), fieldCount) << text;
                for (const std::string& field : fields) ASSERT_TRUE(IsNumberField(field)) << text;
                ASSERT_LE(answer.size() - answer.find(';') - 2, kLongestLine);
            }
            EXPECT_EQ(Read(simulated, table, entry->records + 1), kErrorText);
        }
    }
}

TEST(Turnover, NumberedReportsStartWithTheirOwnNumber) {
    // The article, department, goods group and operator that a record is about.
    for (const int table : {65, 74, 75, 76}) {
        for (const int record : {1, 7, 20}) {
            EXPECT_EQ(TurnoverRecord(table, record).rfind(std::to_string(record) + ";", 0), 0u)
                << table << ";" << record;
        }
    }
}

TEST(Turnover, FiguresAreFixedAndDifferFromRecordToRecord) {
    std::map<std::string, int> seen;
    for (int record = 1; record <= 99; ++record) {
        const std::string text = TurnoverRecord(75, record);
        EXPECT_EQ(TurnoverRecord(75, record), text);
        ++seen[text.substr(text.find(';') + 1)];
    }
    // Some groups sold nothing and share their zero figures; the others look unrelated.
    EXPECT_GT(seen.size(), 20u);
    // Tables that are no report hold no turnover.
    EXPECT_EQ(TurnoverRecord(0, 1), "");
    EXPECT_EQ(TurnoverRecord(136, 1), "");
}

}  // namespace
}  // namespace orvanta::sim
