// The window side of the register search: the button "Найти" beside the connection group.
//
// The search runs like a transfer: ProgressBar1 counts the candidates, Edit1 shows the port, speed
// and number being tried, "Стоп" ends it, and the connection controls are locked meanwhile. It
// starts from what the connection boxes show (tried first) and takes in every port of the list
// as well as a port typed into the box. When it ends, the port, speed and number boxes show the
// first register found, and a message says what was found. It looks only while no register is
// connected: the link belongs to the connection then.
#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <vector>

#include "orvanta/search.h"

namespace orvanta::app {

class MainWindow;

class SearchController final : public QObject, private link::SearchView {
    Q_OBJECT

public:
    SearchController(MainWindow& window, link::PortOpener opener, link::LinkPlatform& platform,
                     std::function<std::vector<std::string>()> listPorts);

    // "Найти". Ignored while a search runs or a register is connected.
    void Search();
    // "Стоп": the search ends before its next identify call.
    void Stop() { search_.Stop(); }
    bool Running() const { return running_; }
    // How the last search ended, for the tests.
    const link::SearchResult& LastResult() const { return lastResult_; }

private:
    link::SearchRequest Request() const;
    void Lock(bool locked);
    void ShowFound(const link::Candidate& candidate);

    // SearchView
    void Trying(const link::Candidate& candidate, std::size_t done, std::size_t total) override;
    void ProcessEvents() override;

    MainWindow& window_;
    link::RegisterSearch search_;
    std::function<std::vector<std::string>()> listPorts_;
    bool running_ = false;
    link::SearchResult lastResult_;
};

}  // namespace orvanta::app
