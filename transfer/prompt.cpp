/*
 * Exchanges one record in series of attempts until one succeeds or the prompt's answer gives the
 * record up. Each answer goes into the caller's flags first, and the flags then choose between
 * giving up and another series.
 */
#include "orvanta/transfer.h"

#include <utility>

namespace orvanta::transfer {

FixedPrompt::FixedPrompt(PromptChoice choice, std::function<void(const FailedRecord&)> notify)
    : choice_(choice), notify_(std::move(notify)) {}

PromptChoice FixedPrompt::Ask(const FailedRecord& record) {
    // An empty std::function must not be called; it would throw std::bad_function_call.
    if (notify_) notify_(record);
    return choice_;
}

void ApplyPromptChoice(PromptChoice choice, TransferFlags& flags) {
    switch (choice) {
        case PromptChoice::Skip: flags.SkipRequested = true; break;
        case PromptChoice::Retry: flags.RetryRequested = true; break;
        case PromptChoice::Finish: flags.StopRequested = true; break;
        case PromptChoice::Closed: break;
    }
}

RecordExchange ExchangeRecord(const std::function<int()>& exchange, FailedRecord what, RecordLink& link,
                              ErrorPrompt& prompt, TransferFlags& flags) {
    RecordExchange outcome;
    for (;;) {
        for (int attempt = 0; attempt < link::kRecordAttempts; ++attempt) {
            outcome.result = exchange();
            // Never reset between series: with ten attempts to a series, a success on the third
            // try after one Retry gives 13.
            ++outcome.attempts;
            if (outcome.result >= 0) {
                outcome.fate = RecordFate::Done;
                return outcome;
            }
        }
        what.code = outcome.result;
        what.lostPort = link.LostPort();
        const PromptChoice choice = prompt.Ask(what);
        outcome.answeredItself = prompt.AnsweredItself();
        ApplyPromptChoice(choice, flags);
        // The flags, not the choice, decide: this is the order every user of the prompt tests them in.
        if (flags.SkipRequested) {
            link.ReopenLink();
            flags.SkipRequested = false;
            outcome.fate = RecordFate::Skipped;
            return outcome;
        }
        if (flags.RetryRequested) {
            flags.RetryRequested = false;
            link.ReopenLink();
            continue;
        }
        // Tests the choice because StopRequested may already be set by an earlier stop, which
        // would make a closed prompt look like Finish.
        outcome.fate = choice == PromptChoice::Finish ? RecordFate::Finished : RecordFate::Closed;
        return outcome;
    }
}

}  // namespace orvanta::transfer
