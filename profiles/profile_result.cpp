// The words of a profile run's end and the lines of a comparison, the same for every client: the
// command line prints them, the window shows them in its message boxes and comparison table.
#include <string>

#include "orvanta/profile.h"

namespace orvanta::profile {

std::vector<std::string> DescribeProfileResult(const ProfileResult& result, std::size_t pagesAsked) {
    std::string done =
        "Страницы выполнены (" + std::to_string(result.completed.size()) + " из " + std::to_string(pagesAsked) + "):";
    for (const int page : result.completed) done += " " + std::to_string(page);
    std::vector<std::string> lines = {std::move(done)};
    switch (result.end) {
        case RunEnd::Done: lines.emplace_back(transfer::kGridDoneText); break;
        case RunEnd::Stopped: lines.emplace_back(transfer::kStoppedText); break;
        case RunEnd::FileFailed: {
            std::string line = Describe(result.fileFailure.value_or(files::WriteFailure())).text;
            if (!result.failedPath.empty()) line += " (" + files::PathToUtf8(result.failedPath) + ")";
            lines.push_back(std::move(line));
            break;
        }
        case RunEnd::PageFailed:
            lines.push_back("Страница " + std::to_string(result.failedPage) + ":");
            // A backup ends at a page that went through with records given up at the prompt: the
            // single-page read would call that a success, but the profile was not written.
            if (result.pageOutcome && result.pageOutcome->recordsGivenUp > 0 &&
                (result.pageOutcome->status == Status::TableDone ||
                 result.pageOutcome->status == Status::ParametersDone)) {
                lines.push_back("Записей пропущено: " + std::to_string(result.pageOutcome->recordsGivenUp) +
                                ". Профиль не сохранён: в нём не должно быть пустых записей вместо пропущенных");
            } else if (result.pageOutcome) {
                // The outcome's messages, as the single-page run of that page ends with them.
                for (const Message& message : Describe(*result.pageOutcome)) lines.push_back(message.text);
            }
            break;
    }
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
