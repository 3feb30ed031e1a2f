// The link calls of the logo and report runs, over the main window's own link: one record read or
// written, and the window's ReopenLink after the prompt's "Пропустить" or "Повторить", which
// opens the port and speed the connection boxes show at that moment.
#pragma once

#include <string>
#include <string_view>

#include "orvanta/transfer.h"

namespace orvanta::app {

class MainWindow;

class WindowRecordLink final : public transfer::RecordLink {
public:
    // The window must outlive this.
    explicit WindowRecordLink(MainWindow& window) : window_(window) {}

    int ReadRecord(int registerNumber, int table, int record, std::string& answer, int translate) override;
    int WriteRecord(int registerNumber, int table, int record, std::string_view recordText, int translate) override;
    void ReopenLink() override;
    int StopLink() override;
    void Pause(int milliseconds) override;

private:
    MainWindow& window_;
};

}  // namespace orvanta::app
