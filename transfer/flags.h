// The three flags that the transfer error prompt, the "Стоп" button and the transfers share.
//
// They belong to the main window (the command line keeps its own) and outlive a run: a
// "Завершить операцию" given during a parameter page transfer leaves StopRequested set until the
// next read or grid write clears it. The engine reads and clears them exactly where the window's
// own handlers would, so a caller that shows them, or sets them from a signal, sees the same
// values the window would.
#pragma once

namespace orvanta::transfer {

struct TransferFlags {
    bool StopRequested = false;   // "Стоп" or "Завершить операцию": end the grid run before its next record
    bool SkipRequested = false;   // "Пропустить": give the record up after reopening the link
    bool RetryRequested = false;  // "Повторить": reopen the link and try the record ten more times
};

}  // namespace orvanta::transfer
