// The transfer error prompt's contract: how one record is exchanged, and what happens when it
// still fails after ten attempts in a row.
//
// The prompt (the window's TForm3, or the command line's --on-error) only answers; the answer is
// recorded in the flags exactly as the prompt's buttons record it, and ExchangeRecord then acts on
// the flags in their fixed order: skip, then retry, then neither. Table reads and writes and the
// report run share this one function, so they cannot drift apart.
#pragma once

#include <functional>
#include <vector>

#include "tables/page_tables.h"
#include "transfer/flags.h"
#include "transfer/link_calls.h"

namespace orvanta::transfer {

// Attempts at one record before the prompt is shown, and again after each "Повторить".
inline constexpr int kAttemptsPerRecord = 10;

// The prompt's buttons. Closed: the window was closed by its title bar and no button was chosen.
enum class PromptChoice { Skip, Retry, Finish, Closed };

// The record that failed, for a prompt that says more than the window's fixed label does.
struct FailedRecord {
    tables::Transfer transfer = tables::Transfer::Write;
    int page = 0;
    int table = 0;
    int record = 0;
    int code = 0;  // the link's result of the last attempt
};

class ErrorPrompt {
public:
    virtual ~ErrorPrompt() = default;
    // Shown modally; returns when the engineer has answered.
    virtual PromptChoice Ask(const FailedRecord& record) = 0;
};

// A prompt that always gives the same answer: the command line's --on-error stop (Finish), skip
// or retry. `notify`, when set, hears every record asked about, so that the caller can report it.
class FixedPrompt final : public ErrorPrompt {
public:
    explicit FixedPrompt(PromptChoice choice, std::function<void(const FailedRecord&)> notify = {});
    PromptChoice Ask(const FailedRecord& record) override;
    int Asked() const { return asked_; }

private:
    PromptChoice choice_;
    std::function<void(const FailedRecord&)> notify_;
    int asked_ = 0;
};

// What the prompt's buttons set: "Пропустить" SkipRequested, "Повторить" RetryRequested,
// "Завершить операцию" StopRequested; closing the window sets nothing.
void ApplyPromptChoice(PromptChoice choice, TransferFlags& flags);

// How the exchange of one record ended.
enum class RecordFate {
    Done,      // the link reported success
    Skipped,   // given up after "Пропустить"; the link was reopened
    Finished,  // given up after "Завершить операцию"; StopRequested is set
    Closed,    // given up after the prompt was closed without a choice; the link was not touched
};

struct RecordExchange {
    RecordFate fate = RecordFate::Done;
    int result = 0;    // the link's result of the last attempt
    int attempts = 0;  // attempts made in all, over every series
};

// Exchanges one record under the prompt contract: `exchange` is called up to ten times in a row
// until it returns 0 or more; after the tenth failure the prompt is asked and its answer applied to
// the flags, then
//   SkipRequested:  ReopenLink, SkipRequested := 0, the record is given up;
//   RetryRequested: RetryRequested := 0, ReopenLink, ten more attempts;
//   neither:        the record is given up and the link is not touched.
// `what` describes the record to the prompt; its code is filled in here.
RecordExchange ExchangeRecord(const std::function<int()>& exchange, FailedRecord what, RecordLink& link,
                              ErrorPrompt& prompt, TransferFlags& flags);

}  // namespace orvanta::transfer
