// A table transfer wired to a simulated register in-process: the engine's link calls go through a
// real RegisterLink whose port feeds every byte to the register model and plays its replies back.
// Nothing sleeps (the link's platform is a fake) and nothing waits on a 300 ms read: a silent
// register is a read that returns at once with nothing.
//
// The register answers "E" for the records a test names; Heal() puts a healthy register with the
// same records on the line in its place, which is how a test makes "Повторить" succeed.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "orvanta/files.h"
#include "orvanta/link.h"
#include "sim/record_store.h"
#include "sim/register.h"
#include "support/loopback_port.h"
#include "support/scripted_port.h"
#include "orvanta/transfer.h"

namespace orvanta::transfer::testing {

// The short names every transfer test uses; a test takes them with the harness by
// `using namespace testing;`.
using M = tables::DeviceModel;
using Calls = std::vector<std::string>;
using Cells = std::vector<std::string>;

using RecordKey = std::pair<int, int>;  // table, record

// The wire between the host and the register: which register answers, and every byte the host sent.
struct Line {
    Line(int model, std::set<RecordKey> refused)
        : healthy({model, 1, {}}, store), refusing({model, 1, MakeFaults(std::move(refused))}, store) {
        active = &refusing;
    }
    static sim::Faults MakeFaults(std::set<RecordKey> refused) {
        sim::Faults faults;
        faults.errorRecords = std::move(refused);
        return faults;
    }
    void Heal() { active = &healthy; }

    sim::RecordStore store;
    sim::SimulatedRegister healthy;
    sim::SimulatedRegister refusing;
    sim::SimulatedRegister* active = nullptr;
    std::string wire;  // every byte the host sent, across reopens
    int opens = 0;
};

// The link calls as the engine made them, in order: "W9;3 t0", "R3;1 t0", "reopen", "stop",
// "pause 1000".
class CallLog final : public RecordLink {
public:
    explicit CallLog(RecordLink& inner) : inner_(inner) {}
    int ReadRecord(int number, int table, int record, std::string& answer, int translate) override {
        calls.push_back(Name('R', table, record, translate));
        return inner_.ReadRecord(number, table, record, answer, translate);
    }
    int WriteRecord(int number, int table, int record, std::string_view text, int translate) override {
        calls.push_back(Name('W', table, record, translate));
        return inner_.WriteRecord(number, table, record, text, translate);
    }
    void ReopenLink() override {
        calls.push_back("reopen");
        inner_.ReopenLink();
    }
    int StopLink() override {
        calls.push_back("stop");
        return inner_.StopLink();
    }
    void Pause(int milliseconds) override {
        calls.push_back("pause " + std::to_string(milliseconds));
        inner_.Pause(milliseconds);
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
    // The calls with every run of one repeated call folded into one: the story of a run in brief.
    std::vector<std::string> Distinct() const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            if (out.empty() || out.back() != c) out.push_back(c);
        }
        return out;
    }

    std::vector<std::string> calls;

private:
    static std::string Name(char command, int table, int record, int translate) {
        return std::string(1, command) + std::to_string(table) + ";" + std::to_string(record) + " t" +
               std::to_string(translate);
    }
    RecordLink& inner_;
};

// Answers the prompt from a script; an empty script closes the window without a choice.
class ScriptedPrompt final : public ErrorPrompt {
public:
    PromptChoice Ask(const FailedRecord& record) override {
        asked.push_back(record);
        PromptChoice choice = PromptChoice::Closed;
        if (!script.empty()) {
            choice = script.front();
            script.pop_front();
        }
        if (onAsk) onAsk(choice);
        return choice;
    }
    bool AnsweredItself() const override { return answersItself; }
    std::deque<PromptChoice> script;
    // The answers are given without the engineer, as the command line's --on-error gives them.
    bool answersItself = false;
    std::vector<FailedRecord> asked;
    std::function<void(PromptChoice)> onAsk;
};

// One message a client shows for an outcome (Describe), with the outcome's status and data error.
struct Notice {
    Status status = Status::TableDone;
    std::string text;
    std::string caption;
    std::optional<tables::RecordError> dataError;
};

// Answers the overwrite question, and keeps what a client would show of every outcome.
class RecordingSink final : public Confirmation {
public:
    bool Confirm(std::string_view question) override {
        questions.emplace_back(question);
        return answerYes;
    }
    const Outcome& Record(const Outcome& outcome) {
        for (const Message& message : Describe(outcome)) {
            notices.push_back({outcome.status, message.text, message.caption, outcome.dataError});
        }
        return outcome;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& n : notices) out.push_back(n.text);
        return out;
    }

    bool answerYes = true;
    std::vector<std::string> questions;
    std::vector<Notice> notices;
};

class RecordingView final : public RunView, public EventPump {
public:
    void RunStarted(const RunStart& start) override { starts.push_back(start); }
    void RecordFinished(const RunStep& step) override { steps.push_back(step); }
    void ProcessEvents() override {
        ++pumps;
        if (onPump) onPump(pumps);
    }
    std::vector<std::string> CursorTexts() const {
        std::vector<std::string> out;
        for (const auto& s : steps) out.push_back(s.cursorText);
        return out;
    }

    std::vector<RunStart> starts;
    std::vector<RunStep> steps;
    int pumps = 0;
    std::function<void(int)> onPump;  // told the number of the pump, from 1
};

// A grid of byte cells; cells never written read as empty.
class MemoryGrid final : public files::GridCells {
public:
    MemoryGrid(int rows, int columns) : rows_(rows), columns_(columns) {}
    int RowCount() const override { return rows_; }
    int ColumnCount() const override { return columns_; }
    const std::string& Cell(int row, int column) const override {
        static const std::string empty;
        const auto found = cells_.find({row, column});
        return found == cells_.end() ? empty : found->second;
    }
    void SetCell(int row, int column, std::string bytes) override { cells_[{row, column}] = std::move(bytes); }
    // Sets the cells of a row from column 1 on.
    void SetRow(int row, const std::vector<std::string>& cells) {
        for (std::size_t k = 0; k < cells.size(); ++k) SetCell(row, static_cast<int>(k) + 1, cells[k]);
    }
    std::vector<std::string> Row(int row, int columns) const {
        std::vector<std::string> out;
        for (int column = 1; column <= columns; ++column) out.push_back(Cell(row, column));
        return out;
    }

private:
    int rows_;
    int columns_;
    std::map<std::pair<int, int>, std::string> cells_;
};

// Everything a run needs, wired together, for one model and a set of records the register refuses.
struct Bench {
    explicit Bench(tables::DeviceModel model, std::set<RecordKey> refused = {})
        : line(static_cast<int>(model), std::move(refused)),
          registerLink(
              [this](const std::string&, int) {
                  ++line.opens;
                  line.healthy.ResetLine();
                  line.refusing.ResetLine();
                  link::OpenedPort opened;
                  opened.port = std::make_unique<orvanta::testing::LoopbackPort>([this](std::string_view bytes) {
                      line.wire.append(bytes);
                      return line.active->Feed(bytes);
                  });
                  return opened;
              },
              platform),
          calls(registerLink),
          log(calls),
          engine(log, prompt, sink, flags, &view, &view) {
        registerLink.OpenLink("loopback", 4800);
        run.model = model;
        run.registerNumber = 1;
    }

    std::optional<std::string> Stored(int table, int record) const { return line.store.Get(table, record); }
    Outcome Write(const PageData& data) { return sink.Record(engine.Write(run, data)); }
    Outcome Read(const PageData& data) { return sink.Record(engine.Read(run, data)); }
    Outcome Clear(std::string_view password = "0000") { return sink.Record(engine.Clear(run, password)); }

    Line line;
    orvanta::testing::FakePlatform platform;
    link::RegisterLink registerLink;
    RegisterLinkCalls calls;
    CallLog log;
    ScriptedPrompt prompt;
    RecordingSink sink;
    RecordingView view;
    TransferFlags flags;
    TableTransfer engine;
    PageRun run;
};

}  // namespace orvanta::transfer::testing
