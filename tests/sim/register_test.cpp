// The register model driven byte by byte, as a host drives it over the line.
#include <gtest/gtest.h>

#include "link/frame.h"
#include "sim/register.h"

namespace orvanta::sim {
namespace {

using link::BuildFrame;

const std::string kAck(1, '\x06');
const std::string kRefusal(1, '\x15');

// What the host sees of one answer frame: its text, and whether the check came out whole.
struct Answer {
    std::string text;
    bool intact = false;
    bool halfZero = false;  // at least one of the two check halves ended at zero
};

Answer TakeAnswerFrame(std::string_view frame) {
    Answer answer;
    if (frame.size() < 4 || frame.front() != '\x0A' || frame[frame.size() - 3] != '\x0D') {
        ADD_FAILURE() << "not an answer frame: " << link::HexBytes(frame);
        return answer;
    }
    answer.text = std::string(frame.substr(1, frame.size() - 4));
    link::CheckAccumulator check;
    for (std::size_t i = 1; i < frame.size(); ++i) check.Feed(static_cast<std::uint8_t>(frame[i]));
    answer.intact = check.Intact();
    answer.halfZero = check.High() == 0 || check.Low() == 0;
    return answer;
}

// A register and the host's side of whole conversations with it.
class RegisterTest : public ::testing::Test {
protected:
    SimulatedRegister& Make(int model, int number = 7, Faults faults = {}) {
        simulated_ = std::make_unique<SimulatedRegister>(RegisterConfig{model, number, std::move(faults)}, store_);
        return *simulated_;
    }

    std::string Call(int number = 7) { return simulated_->Feed(link::AttentionCall(link::AddressDigits(number))); }

    // One request as the host sends it: attention, acknowledgement, preamble, the frame. Returns
    // the reply to the frame; the call must have been answered.
    std::string Request(std::string_view text) {
        const std::string called = Call(simulated_->Config().number) + simulated_->Feed(link::HostAcknowledgement());
        EXPECT_FALSE(called.empty()) << "no answer to the attention call";
        const std::string reply = simulated_->Feed(link::Preamble() + BuildFrame(text));
        // Whatever the answer, the host acknowledges it and releases the line.
        EXPECT_EQ(simulated_->Feed(link::HostAcknowledgement() + link::ReadRelease()), "");
        return reply;
    }

    // The answer text of a request that the register took (0x06 first).
    std::string AnswerTo(std::string_view text) {
        const std::string reply = Request(text);
        if (reply.empty() || reply.front() != '\x06') {
            ADD_FAILURE() << "request " << text << " not taken: " << link::HexBytes(reply);
            return {};
        }
        const Answer answer = TakeAnswerFrame(std::string_view(reply).substr(1));
        EXPECT_TRUE(answer.intact) << text;
        return answer.text;
    }

    RecordStore store_;
    std::unique_ptr<SimulatedRegister> simulated_;
};

TEST_F(RegisterTest, AnswersCallsForItsOwnNumberOnly) {
    struct Case {
        int own;
        int called;
    };
    const Case cases[] = {{7, 7}, {42, 42}, {1, 1}, {99, 99}, {7, 70}, {7, 17}, {42, 24}, {10, 1}, {1, 99}};
    for (const Case& c : cases) {
        Make(0, c.own);
        EXPECT_EQ(Call(c.called), c.own == c.called ? BuildFrame(kStatusText) : "") << c.own << " called " << c.called;
    }
    // The identify call has no trailing fill: the answer comes right after the digits.
    Make(0, 5);
    EXPECT_EQ(simulated_->Feed(link::FillRun(5) + link::IdentifyCall("05")), BuildFrame(kStatusText));
}

TEST_F(RegisterTest, WhatWasWrittenReadsBackByteForByte) {
    Make(4);
    // Every byte a record can carry: all but 0x0D, which ends the frame, in both code page halves,
    // with the call and release bytes among them.
    std::string record;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != 0x0D) record.push_back(static_cast<char>(byte));
    }
    record +=
        "\x11\x11"
        "07\x13\x13;";
    EXPECT_EQ(AnswerTo("W0;10000;" + record), kWriteDoneText);
    EXPECT_EQ(AnswerTo("R0;10000;"), "0;10000;" + record);
    // The bytes inside the frame were not taken for a call or a release: the register went on.
    EXPECT_EQ(AnswerTo("W6;1;1;\xC0\xFF;"), kWriteDoneText);
    EXPECT_EQ(AnswerTo("R6;1;"), "6;1;1;\xC0\xFF;");
    EXPECT_EQ(AnswerTo("W6;1;"), kWriteDoneText);
    EXPECT_EQ(AnswerTo("R6;1;"), "6;1;");
}

TEST_F(RegisterTest, UnwrittenRecordsAnswerTheirLeadingFields) {
    Make(1);
    EXPECT_EQ(AnswerTo("R3;20;"), "3;20;");
    // Reports are filled, the same way every time.
    const std::string turnover = AnswerTo("R65;5000;");
    EXPECT_GT(turnover.size(), std::string("65;5000;").size());
    EXPECT_EQ(turnover.rfind("65;5000;", 0), 0u) << turnover;
    EXPECT_EQ(turnover.back(), ';');
    EXPECT_EQ(AnswerTo("R65;5000;"), turnover);
    EXPECT_NE(AnswerTo("R79;1;"), "79;1;");
}

TEST_F(RegisterTest, RefusesWithEWhatTheModelDoesNotHold) {
    struct Case {
        int model;
        std::string request;
    };
    const Case cases[] = {
        {1, "R0;5001;"},                                   // beyond the Junior's 5000 goods
        {1, "W0;5001;x;"}, {3, "R0;5841;"}, {0, "R0;0;"},  // records count from 1
        {0, "R3;21;"},                                     // 20 operators
        {3, "R10;1;"},                                     // no departments table on the MP-50.43
        {4, "R30;1;"},                                     // no barcode parameters on the Neon-W
        {0, "R11;1;"},                                     // weight barcodes are the Neon-W's
        {0, "R2;2;"},                                      // a parameter table has one record
        {0, "R137;1;"},    {0, "X0;1;"},                   // malformed requests
        {0, "R0;1"},       {0, "R0;1;x"},   {0, "R;1;"},  {0, "R-1;1;"}, {0, "W0;"}, {0, "R0;1234567890;"}, {0, ""},
    };
    for (const Case& c : cases) {
        Make(c.model);
        EXPECT_EQ(AnswerTo(c.request), kErrorText) << "model " << c.model << " " << c.request;
    }
    // The last record of each of those tables is there.
    Make(1);
    EXPECT_EQ(AnswerTo("R0;5000;"), "0;5000;");
    Make(3);
    EXPECT_EQ(AnswerTo("R0;5840;"), "0;5840;");
}

TEST_F(RegisterTest, RefusesADamagedFrameWithTheRefusalByteAlone) {
    Make(0);
    std::string frame = BuildFrame("W0;1;damaged;");
    frame[3] ^= 0x01;
    Call();
    EXPECT_EQ(simulated_->Feed(link::HostAcknowledgement() + link::Preamble() + frame), kRefusal);
    // Nothing was stored, and the next attempt goes through.
    EXPECT_EQ(AnswerTo("R0;1;"), "0;1;");
}

TEST_F(RegisterTest, TakesRequestsOnlyWithinACall) {
    Make(0);
    const std::string frame = BuildFrame("R0;1;");
    // No call yet.
    EXPECT_EQ(simulated_->Feed(link::Preamble() + frame), "");
    // One request per call: a second frame without a new call is passed over.
    Call();
    EXPECT_EQ(simulated_->Feed(frame).substr(0, 1), kAck);
    EXPECT_EQ(simulated_->Feed(link::HostAcknowledgement() + frame), "");
    // A release ends the call.
    Call();
    EXPECT_EQ(simulated_->Feed(link::StandardRelease() + frame), "");
    // So does a call for another register.
    Call();
    EXPECT_EQ(simulated_->Feed(link::AttentionCall("08") + frame), "");
}

TEST_F(RegisterTest, ForgetsAFrameCutShort) {
    Make(0);
    Call();
    // The frame's 0x0D never comes; without the line going quiet the next call would be taken for
    // more of its text.
    EXPECT_EQ(simulated_->Feed("\x0AR0;1;"), "");
    simulated_->DropPartial();
    EXPECT_EQ(AnswerTo("R0;1;"), "0;1;");
}

TEST_F(RegisterTest, SilentRegisterAnswersNothing) {
    Make(0, 7, Faults{.silent = true});
    EXPECT_EQ(Call(), "");
    EXPECT_EQ(simulated_->Feed(BuildFrame("R0;1;")), "");
}

TEST_F(RegisterTest, SilentAfterAnsweringSoManyRequests) {
    Make(0, 7, Faults{.silentAfter = 2});
    EXPECT_EQ(AnswerTo("W0;1;a;"), kWriteDoneText);
    EXPECT_EQ(AnswerTo("R0;1;"), "0;1;a;");
    EXPECT_EQ(Call(), "");
}

TEST_F(RegisterTest, RefusingRequestsStoresNothing) {
    Make(0, 7, Faults{.refuseRequests = true});
    EXPECT_EQ(Request("W0;1;a;"), kRefusal);
    Make(0);
    EXPECT_EQ(AnswerTo("R0;1;"), "0;1;");
}

TEST_F(RegisterTest, AnswerEToEveryRequestStoresNothing) {
    Make(0, 7, Faults{.answerE = true});
    EXPECT_EQ(AnswerTo("W0;1;a;"), kErrorText);
    EXPECT_EQ(AnswerTo("R0;1;"), kErrorText);
    Make(0);
    EXPECT_EQ(AnswerTo("R0;1;"), "0;1;");
}

TEST_F(RegisterTest, ErrorRecordsAnswerEForThatRecordOnly) {
    Make(0, 7, Faults{.errorRecords = {{0, 5}, {6, 2}}});
    EXPECT_EQ(AnswerTo("W0;5;a;"), kErrorText);
    EXPECT_EQ(AnswerTo("R0;5;"), kErrorText);
    EXPECT_EQ(AnswerTo("R6;2;"), kErrorText);
    EXPECT_EQ(AnswerTo("W0;4;a;"), kWriteDoneText);
    EXPECT_EQ(AnswerTo("R0;4;"), "0;4;a;");
    EXPECT_EQ(AnswerTo("R5;1;"), "5;1;");
}

TEST_F(RegisterTest, CorruptsTheCheckOfEveryNthReadAnswer) {
    Make(0, 7, Faults{.corruptEvery = 3});
    std::vector<bool> damaged;
    for (int i = 1; i <= 7; ++i) {
        // Writes in between are not counted.
        EXPECT_EQ(AnswerTo("W0;" + std::to_string(i) + ";x;"), kWriteDoneText);
        const std::string reply = Request("R0;" + std::to_string(i) + ";");
        ASSERT_EQ(reply.front(), '\x06');
        const Answer answer = TakeAnswerFrame(std::string_view(reply).substr(1));
        EXPECT_EQ(answer.text, "0;" + std::to_string(i) + ";x;");
        // A damaged answer must fail even a host that takes a half-zero check.
        EXPECT_EQ(answer.halfZero, answer.intact) << i;
        damaged.push_back(!answer.intact);
    }
    EXPECT_EQ(damaged, (std::vector<bool>{false, false, true, false, false, true, false}));
}

TEST_F(RegisterTest, FillBytesInsideAnswersLeaveTheFieldsAlone) {
    Make(0, 7, Faults{.ffInside = true});
    EXPECT_EQ(Call(), BuildFrame("0\xFF\xFF"));
    simulated_->Feed(link::StandardRelease());
    EXPECT_EQ(AnswerTo("W0;1;a;"), "0\xFF\xFF");
    // The check covers the fill bytes as sent, and the fill stays outside every field.
    EXPECT_EQ(AnswerTo("R0;1;"), "0\xFF;1;a;\xFF");
    EXPECT_EQ(AnswerTo("R0;0;"), "E\xFF\xFF");
}

}  // namespace
}  // namespace orvanta::sim
