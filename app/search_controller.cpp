/*
 * Runs a register search from the window: Search builds a request from the connection boxes and
 * the port list, locks the controls and passes itself to the search as its view. The search
 * reports back through Trying, which shows the candidate, and ProcessEvents, which lets clicks and
 * repaints through. The whole run happens inside that one call to Search, so the lock and running_
 * must hold off whatever those events could start.
 */
#include "app/search_controller.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

#include "app/window_language.h"
#include "app/interaction.h"
#include "app/main_window.h"

namespace orvanta::app {
namespace {

// Locked while a search runs: the connection, the search itself, and the buttons that close the
// window or open another, which would leave the search running under them.
constexpr const char* kLockedDuringSearch[] = {"Button5",   "SearchButton", "ComboBox1", "ComboBox2",
                                               "ComboBox3", "ComboBox4",    "Button1",   "Button10"};

// Blanks around the number are accepted, but the rest must be a whole decimal int: " 9600 " gives
// 9600, while "9600 baud", an empty text or a value too large for int gives nothing.
std::optional<int> WholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Selects the box's item with this text, or shows the text in the box's edit field when no item
// has it (a typed port, a speed the list lacks such as 57700).
void ShowInBox(QComboBox* box, const QString& text) {
    if (box == nullptr) return;
    // MatchFixedString compares the whole text but ignores case, so "ttyusb0" selects an item
    // "ttyUSB0". A box that has no such item and cannot be edited keeps its selection.
    const int index = box->findText(text, Qt::MatchFixedString);
    if (index >= 0) {
        box->setCurrentIndex(index);
    } else if (box->isEditable()) {
        box->setEditText(text);
    }
}

}  // namespace

SearchController::SearchController(MainWindow& window, link::PortOpener opener, link::LinkPlatform& platform,
                                   std::function<std::vector<std::string>()> listPorts)
    : QObject(&window), window_(window), search_(std::move(opener), platform), listPorts_(std::move(listPorts)) {
    if (auto* button = window_.Find<QPushButton>("SearchButton")) {
        connect(button, &QPushButton::clicked, this, &SearchController::Search);
    }
}

link::SearchRequest SearchController::Request() const {
    link::SearchRequest request;
    request.scope = link::SearchScope::Usual;
    // The port travels as bytes in the system's file name encoding; ShowFound turns it back with
    // decodeName.
    const std::string shownPort = QFile::encodeName(window_.Find<QComboBox>("ComboBox1")->currentText()).toStdString();
    // The port shown leads; then the ports of the list, each once.
    if (!shownPort.empty()) request.ports.push_back(shownPort);
    for (const std::string& port : listPorts_()) {
        // With ttyS1 shown and a list of ttyS0 and ttyS1, the request holds ttyS1, then ttyS0.
        if (std::find(request.ports.begin(), request.ports.end(), port) == request.ports.end()) {
            request.ports.push_back(port);
        }
    }
    const auto speed = WholeNumber(window_.Find<QComboBox>("ComboBox2")->currentText());
    const auto number = WholeNumber(window_.Find<QComboBox>("ComboBox3")->currentText());
    // The remembered candidate needs all three values. If the speed or number box holds no whole
    // number it stays unset, though the shown port still leads the list.
    if (!shownPort.empty() && speed && number) request.remembered = link::Candidate{shownPort, *speed, *number};
    return request;
}

void SearchController::Search() {
    // Events are handled during a run, so this can be entered again before the first call has
    // returned.
    if (running_ || window_.state.Connected == 1) return;
    const link::SearchRequest request = Request();
    if (request.ports.empty()) {
        window_.interaction().Message({Tr(ORVANTA_TR("Orvanta", "Поиск ЭККА")),
                                       Tr(ORVANTA_TR("Orvanta",
                                                     "Последовательные порты не найдены. Укажите порт в поле "
                                                     "\"Последовательный порт\".")),
                                       MessageIcon::Warning});
        return;
    }
    running_ = true;
    Lock(true);
    lastResult_ = search_.Run(request, *this);
    // Unlocking clears the bar and Edit1, and running_ falls before the message opens, so the
    // closing message finds the window at rest.
    Lock(false);
    running_ = false;
    if (!lastResult_.found.empty()) ShowFound(lastResult_.found.front());
    const bool found = !lastResult_.found.empty();
    window_.interaction().Message({Tr(ORVANTA_TR("Orvanta", "Поиск ЭККА")),
                                   QString::fromStdString(link::DescribeSearchResult(lastResult_)),
                                   found ? MessageIcon::Information : MessageIcon::Warning});
}

void SearchController::Lock(bool locked) {
    // Earlier states are not remembered: unlocking enables every control of the list that the
    // window has. Add a control only if it should be enabled whenever a search has ended.
    for (const char* name : kLockedDuringSearch) {
        if (QWidget* widget = window_.Find(name)) widget->setEnabled(!locked);
    }
    // The stop button goes the opposite way to the others: enabled during the search, disabled
    // after it.
    if (QWidget* stop = window_.Find("Button6")) stop->setEnabled(locked);
    if (auto* progress = window_.Find<QProgressBar>("ProgressBar1")) progress->setValue(0);
    if (auto* edit = window_.Find<QLineEdit>("Edit1")) edit->clear();
}

void SearchController::ShowFound(const link::Candidate& candidate) {
    ShowInBox(window_.Find<QComboBox>("ComboBox1"), QFile::decodeName(candidate.port.c_str()));
    ShowInBox(window_.Find<QComboBox>("ComboBox2"), QString::number(candidate.speed));
    ShowInBox(window_.Find<QComboBox>("ComboBox3"), QString::number(candidate.number));
}

void SearchController::Trying(const link::Candidate& candidate, std::size_t done, std::size_t total) {
    if (auto* progress = window_.Find<QProgressBar>("ProgressBar1")) {
        // The maximum is kept at 1 or more, since a range of 0 to 0 turns a QProgressBar into a
        // busy indicator. With 3 of 12 candidates done, the bar stands at a quarter.
        progress->setRange(0, static_cast<int>(std::max<std::size_t>(total, 1)));
        progress->setValue(static_cast<int>(done));
    }
    if (auto* edit = window_.Find<QLineEdit>("Edit1")) {
        edit->setText(QString::fromStdString(link::CandidateLine(candidate)));
    }
}

// This delivers the events of every control still enabled, which is why Lock comes before the
// search starts.
void SearchController::ProcessEvents() { QCoreApplication::processEvents(); }

}  // namespace orvanta::app
