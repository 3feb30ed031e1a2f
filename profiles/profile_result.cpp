// The words of a profile run's end and the lines of a comparison, the same for every client: the
// command line prints them, the window shows them in its message boxes and comparison table.
#include <string>

#include "orvanta/profile.h"
#include "orvanta/text.h"

namespace orvanta::profile {

namespace {

// Whether a count takes the singular: 1, 21, 101, but not 11.
bool Singular(long count) { return count % 10 == 1 && count % 100 != 11; }

// "запись", "записи" or "записей" after a count.
std::string RecordsWord(long count) {
    if (Singular(count)) return "запись";
    const long last = count % 10;
    const long lastTwo = count % 100;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return "записи";
    return "записей";
}

// What of the page under way reached the register or came from it, after "Страница N \"...\": ".
std::string PageRecords(const Outcome& outcome, RunKind kind) {
    // A page of a restore is written or, with --clear-first, cleared; a backup or a comparison reads.
    std::string where = "из ЭККА";
    std::string stem = "прочитан";
    if (kind == RunKind::Restore) {
        where = "в ЭККА";
        stem = outcome.transfer == tables::Transfer::Clear ? "очищен" : "записан";
    }
    const long count = outcome.recordsDone;
    if (count <= 0 || outcome.firstRecordDone <= 0) return where + " не " + stem + "о ни одной записи";
    std::string text = where + " " + stem + (Singular(count) ? "а " : "о ") + std::to_string(count) + " " +
                       RecordsWord(count) + " (" + std::to_string(outcome.firstRecordDone);
    if (outcome.lastRecordDone > outcome.firstRecordDone) text += "–" + std::to_string(outcome.lastRecordDone);
    // The records given up inside the interval; a long list is cut after the first few.
    constexpr std::size_t kListed = 10;
    std::vector<int> inside;
    for (const int record : outcome.recordsSkipped) {
        if (record > outcome.firstRecordDone && record < outcome.lastRecordDone) inside.push_back(record);
    }
    for (std::size_t i = 0; i < inside.size() && i < kListed; ++i) {
        text += (i == 0 ? ", кроме " : ", ") + std::to_string(inside[i]);
    }
    if (inside.size() > kListed) text += " и ещё " + std::to_string(inside.size() - kListed);
    text += ")";
    // A comparison compares a page only once it was read whole.
    if (kind == RunKind::Diff) text += "; страница не сравнивалась";
    return text;
}

}  // namespace

std::vector<std::string> DescribeProfileResult(const ProfileResult& result, std::size_t pagesAsked) {
    std::vector<std::string> lines;
    for (const auto& stale : result.staleRemoved) {
        lines.push_back("Удалена папка незавершённого профиля, оставшаяся от прерванного сохранения: " +
                        files::PathToUtf8(stale));
    }
    // The pages a backup read are kept only when the whole profile is: until then they were read,
    // not done.
    const bool unsaved = result.kind == RunKind::Backup && result.end != RunEnd::Done;
    std::string done = std::string(unsaved ? "Страницы прочитаны (" : "Страницы выполнены (") +
                       std::to_string(result.completed.size()) + " из " + std::to_string(pagesAsked) + "):";
    for (const int page : result.completed) done += " " + std::to_string(page);
    lines.push_back(std::move(done));
    // A backup ends at a page that went through with records given up at the prompt: the
    // single-page read would call that a success, but the profile was not written.
    const bool givenUp =
        result.end == RunEnd::PageFailed && result.pageOutcome && result.pageOutcome->recordsGivenUp > 0 &&
        (result.pageOutcome->status == Status::TableDone || result.pageOutcome->status == Status::ParametersDone);
    if ((result.end == RunEnd::Stopped || result.end == RunEnd::PageFailed) && result.failedPage >= 0 &&
        result.pageOutcome) {
        const std::optional<tables::Page> page = tables::PageAt(result.failedPage);
        std::string line = "Страница " + std::to_string(result.failedPage);
        if (page) line += " \"" + std::string(tables::InfoOf(*page).caption) + "\"";
        lines.push_back(line + ": " + PageRecords(*result.pageOutcome, result.kind));
    }
    switch (result.end) {
        case RunEnd::Done: lines.emplace_back(transfer::kGridDoneText); break;
        case RunEnd::Stopped: lines.emplace_back(transfer::kStoppedText); break;
        case RunEnd::FileFailed: {
            if (!result.refusal.empty()) {
                lines.push_back(result.refusal);
                return lines;
            }
            // The fixed words and the file, then the system's reason on a line of its own.
            const files::FileFailure failure = result.fileFailure.value_or(files::WriteFailure());
            std::string line = failure.text + text::Cp1251ToUtf8(failure.quotedBytes);
            if (!result.failedPath.empty()) line += " (" + files::PathToUtf8(result.failedPath) + ")";
            lines.push_back(std::move(line));
            if (!failure.detail.empty()) lines.push_back(failure.detail);
            break;
        }
        case RunEnd::PageFailed:
            if (givenUp) {
                lines.push_back("Записей пропущено: " + std::to_string(result.pageOutcome->recordsGivenUp) +
                                ". Профиль не сохранён: в нём не должно быть пустых записей вместо пропущенных");
                return lines;
            }
            // The outcome's messages, as the single-page run of that page ends with them.
            if (result.pageOutcome) {
                for (const Message& message : Describe(*result.pageOutcome)) lines.push_back(message.text);
            }
            break;
    }
    if (unsaved) lines.push_back("Профиль в папку " + files::PathToUtf8(result.folder) + " не сохранён");
    return lines;
}

std::string DescribeDifferenceCount(std::size_t differences) {
    if (differences == 0) return "Различий нет";
    return "Записей с различиями: " + std::to_string(differences);
}

std::string DifferenceLine(const Difference& difference) {
    return std::to_string(difference.page) + "\t" + std::to_string(difference.record) + "\t" + difference.registerText +
           "\t" + difference.profileText;
}

}  // namespace orvanta::profile
