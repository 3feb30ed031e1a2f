/*
 * Runs RegisterLink against a scripted port and a fake platform, and compares the bytes it sends,
 * the codes it returns and the words it gives for a failure. A test queues the register's answers
 * first, then calls an operation, which takes them from the script's incoming bytes and adds its
 * own to sent. Both belong to the script and outlive a call, so tests that run several operations
 * clear sent in between where they compare it. The later tests bring their own openers to play
 * ports that fail to open or vanish.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "link/link_codes.h"
#include "link/charset.h"
#include "link/link_access.h"
#include "orvanta/link.h"
#include "support/scripted_port.h"

namespace orvanta::link {
namespace {

using testing::FakePlatform;
using testing::PortScript;

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// A link opened on a scripted port; every test ends with the priorities as they were.
class LinkTest : public ::testing::Test {
protected:
    LinkTest() : link_(testing::ScriptedOpener(script_), platform_) {}
    // A fatal failure here keeps the test body from running on a closed link. Opening sends
    // nothing, so the exact comparisons of sent can start from the first byte of the operation.
    void SetUp() override { ASSERT_EQ(link_.OpenLink("ttyS0", 4800), kDone); }
    void TearDown() override { EXPECT_EQ(platform_.depth, 0) << "priorities not restored"; }

    // The expected calls are built for register 1, so a test that compares sent with attention_
    // has to address that number.
    const std::string digits_ = AddressDigits(1);
    const std::string attention_ = AttentionCall(digits_);
    const std::string ack_ = HostAcknowledgement();
    std::shared_ptr<PortScript> script_ = std::make_shared<PortScript>();
    FakePlatform platform_;
    // Declared last because members are built in order of declaration: the constructor hands
    // script_ and platform_ to the link, so both must exist by then. The link is also destroyed
    // first, while the platform it uses is still there.
    RegisterLink link_;
};

TEST_F(LinkTest, GoodWriteIsOneExactConversation) {
    script_->Answer("S").Reply("0");
    // A write returns the length of the frame it sent: "W5;1;1;2" is 8 characters, and 0x0A, 0x0D
    // and two check bytes make 12.
    EXPECT_EQ(link_.WriteRecord(1, 5, 1, "1;2", 0, 0), 12);
    EXPECT_EQ(HexBytes(script_->sent),
              HexBytes(Preamble() + attention_ + ack_ + Preamble() + BuildFrame("W5;1;1;2") + ack_ + WriteRelease()));
    // Together with the depth of 0 checked in TearDown this shows that the priority was raised and
    // then put back; depth alone would also pass if it had never been raised.
    EXPECT_GT(platform_.raises, 0);
}

// The answer to an earlier request that came after its time-out is still waiting when the next
// operation starts; it is dropped, so that the operation takes its own answer and not that one.
TEST_F(LinkTest, LateAnswerToAnEarlierRequestIsNotTakenForTheNextOne) {
    // A complete and undamaged answer to a write, so neither its form nor its check could give it
    // away as stale.
    const std::string lateWriteAnswer = std::string(1, static_cast<char>(kAck)) + BuildFrame("0");
    script_->Late(lateWriteAnswer).Answer("S").Reply("0");
    EXPECT_EQ(link_.WriteRecord(1, 5, 1, "1;2", 0, 0), 12);
    EXPECT_EQ(HexBytes(script_->sent),
              HexBytes(Preamble() + attention_ + ack_ + Preamble() + BuildFrame("W5;1;1;2") + ack_ + WriteRelease()));

    script_->sent.clear();
    // The stale answer is for record 9 and the request is for record 2, so the text in out tells
    // which of the two was taken.
    script_->Late(std::string(1, static_cast<char>(kAck)) + BuildFrame("5;9;old;")).Answer("S").Reply("5;2;new;");
    std::string out;
    EXPECT_EQ(link_.ReadRecord(1, 5, 2, out, 0, 0), 8);
    EXPECT_EQ(out, "5;2;new;");

    script_->Late(BuildFrame("late status")).Answer("identified");
    EXPECT_EQ(link_.CheckPresence(1), kDone);
    // One discard for each of the two record calls and the presence check; opening the port adds
    // none.
    EXPECT_EQ(script_->discards, 3);
    EXPECT_TRUE(script_->incoming.empty());
}

TEST_F(LinkTest, GoodReadReturnsTheAnswerText) {
    script_->Answer("S").Reply("15;2;\xC0\xFF;");
    std::string out;
    // A read returns the length of the answer text, not of a frame: "15;2;", two high bytes and
    // ";" make 8.
    EXPECT_EQ(link_.ReadRecord(1, 15, 2, out, 0, 0), 8);
    EXPECT_EQ(out, "15;2;\xC0\xFF;");  // 0xFF stays in a read answer
    EXPECT_EQ(HexBytes(script_->sent),
              HexBytes(Preamble() + attention_ + ack_ + Preamble() + BuildFrame("R15;2;") + ack_ + ReadRelease()));
}

TEST_F(LinkTest, ReadAnsweredEmptyGivesZero) {
    script_->Answer("S").Reply("");
    std::string out = "old";
    // Zero is a success with no text, so out is emptied. Failures are negative, and a caller must
    // not treat 0 as one of them.
    EXPECT_EQ(link_.ReadRecord(1, 1, 1, out, 0, 0), 0);
    EXPECT_EQ(out, "");
}

TEST_F(LinkTest, ReadTranslatesTheAnswerWhenAsked) {
    script_->Answer("S").Reply("1;1;\x6B\x6A\xC5;");
    std::string out;
    // The last argument asks for translation. It replaces byte for byte, so the returned length of
    // 8 is that of the untranslated answer as well.
    EXPECT_EQ(link_.ReadRecord(7, 1, 1, out, 0, 1), 8);
    EXPECT_EQ(out, "1;1;\xCB\xCA\xC5;");  // 0x80..0xFF pass unchanged
}

TEST_F(LinkTest, ReadRefusedTenTimesGivesMinus15AfterTenAttempts) {
    // A refusal is an undamaged answer with the text "E", so the link acknowledges each one before
    // it starts the next attempt.
    for (int i = 0; i < 10; ++i) script_->Answer("S").Reply("E");
    std::string out = "untouched";
    EXPECT_EQ(link_.ReadRecord(1, 1, 1, out, 0, 0), kRefused);
    EXPECT_EQ(out, "untouched");
    const std::string attempt = attention_ + ack_ + Preamble() + BuildFrame("R1;1;") + ack_;
    // The opening preamble goes out once for the whole operation, and each attempt begins again at
    // the attention call. The release follows the tenth attempt only.
    EXPECT_EQ(HexBytes(script_->sent), HexBytes(Preamble() + Repeat(attempt, 10) + ReadRelease()));
}

TEST_F(LinkTest, ReadRequestNotTakenIsNotRepeated) {
    // The second answer is bait: a link that tried again after 0x15 would take it and succeed. The
    // single request in sent, with no release behind it, shows that a read stops at once here.
    script_->Answer("S").Byte(0x15).Answer("S").Reply("1;1;");
    std::string out;
    EXPECT_EQ(link_.ReadRecord(1, 1, 1, out, 0, 0), kBrokenOff);
    EXPECT_EQ(script_->sent, Preamble() + attention_ + ack_ + Preamble() + BuildFrame("R1;1;"));
}

TEST_F(LinkTest, WriteRequestRefusedTenTimesIsAFailure) {
    // Unlike a read, a write whose request is answered with 0x15 is tried again, up to ten times.
    for (int i = 0; i < 10; ++i) script_->Answer("S").Byte(0x15);
    EXPECT_EQ(link_.WriteRecord(1, 5, 1, "1;2", 0, 0), kBrokenOff);
    // No acknowledgement closes this attempt, because no answer frame came that could be
    // acknowledged.
    const std::string attempt = attention_ + ack_ + Preamble() + BuildFrame("W5;1;1;2");
    EXPECT_EQ(HexBytes(script_->sent), HexBytes(Preamble() + Repeat(attempt, 10) + WriteRelease()));
}

TEST_F(LinkTest, WriteRefusedWithEOnEveryAttemptGivesMinus15) {
    for (int i = 0; i < 10; ++i) script_->Answer("S").Reply("E");
    EXPECT_EQ(link_.WriteRecord(1, 5, 1, "1;2", 0, 0), kRefused);
    const std::string attempt = attention_ + ack_ + Preamble() + BuildFrame("W5;1;1;2") + ack_;
    // A write refused with "E" to the end sends a standard release after its own; one that ran out
    // of attempts on 0x15 sends only its own.
    EXPECT_EQ(HexBytes(script_->sent), HexBytes(Preamble() + Repeat(attempt, 10) + WriteRelease() + StandardRelease()));
}

TEST_F(LinkTest, TranslatedWriteSendsTheSameFrameOnEveryAttempt) {
    script_->Answer("S").Reply("E").Answer("S").Reply("0");
    EXPECT_EQ(link_.WriteRecord(1, 5, 1, "ab\xE0;", 0, 1), 13);
    // The frame is the same on the second attempt, so converting the already converted text once
    // more would show here if it altered a byte. Its 9 characters of text and 4 framing bytes give
    // the 13 returned above.
    const std::string frame = BuildFrame("W5;1;AB\x60;");
    const std::string attempt = attention_ + ack_ + Preamble() + frame + ack_;
    EXPECT_EQ(HexBytes(script_->sent), HexBytes(Preamble() + attempt + attempt + WriteRelease()));
}

TEST_F(LinkTest, UntranslatedWriteSendsHighBytesUnchanged) {
    script_->Answer("S").Reply("0");
    EXPECT_GT(link_.WriteRecord(1, 5, 1, "\x80\xC0\xFF;", 0, 0), 0);
    // 0xFF is also the fill byte, yet inside the text of a write it must reach the register like
    // any other.
    EXPECT_NE(script_->sent.find(BuildFrame("W5;1;\x80\xC0\xFF;")), std::string::npos);
}

TEST_F(LinkTest, FillBytesInsideStatusAnswersAreDropped) {
    // The explicit length of 6 keeps the two zero bytes, which would otherwise end the string. The
    // literals are split so that a hex escape does not swallow the character after it: "\x0AE"
    // would be read as one number.
    script_
        ->Bytes(std::string("\x0A"
                            "E\xFF"
                            "\x0D\x00\x00",
                            6))
        .Reply(
            "\xFF"
            "0\xFF");
    EXPECT_GT(link_.WriteRecord(1, 5, 1, "1;", 0, 0), 0);
    // Both 0xFF bytes around the "0" are gone. A status answer has to be compared without them,
    // whereas the text of a read keeps its 0xFF.
    EXPECT_EQ(RegisterLinkAccess::ReceiveBuffer(link_), "0");
}

TEST_F(LinkTest, DamagedReadAnswerIsNeitherAcknowledgedNorReleased) {
    std::string answer = BuildFrame("1;1;ABC;");
    // Damaging only the last check byte leaves h = 0 and l non-zero: still a damaged answer.
    answer.back() = static_cast<char>(answer.back() ^ 0x5C);
    script_->Answer("S").Byte(kAck).Bytes(answer);
    std::string out = "untouched";
    // A bad check ends the read at the first attempt, unlike a refusal with "E", which is tried
    // ten times.
    EXPECT_EQ(link_.ReadRecord(1, 1, 1, out, 0, 0), kBadCheck);
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(script_->sent, Preamble() + attention_ + ack_ + Preamble() + BuildFrame("R1;1;"));
}

TEST_F(LinkTest, OverlongAnswersFailWithTheirOwnCode) {
    script_->Answer("S").Reply(std::string(499, 'A'));
    std::string out;
    // 499 characters is the longest answer a read takes; one more gives the failure below.
    EXPECT_EQ(link_.ReadRecord(1, 1, 1, out, 0, 0), 499);

    script_->sent.clear();
    script_->Answer("S").Reply(std::string(500, 'A'));
    EXPECT_EQ(link_.ReadRecord(1, 1, 1, out, 0, 0), kAnswerTooLong);
    // Here out does change on a failure: it holds the first 499 of the 500 characters. Callers
    // must go by the returned code and not by whether out has text.
    EXPECT_EQ(out, std::string(499, 'A'));
    EXPECT_TRUE(script_->incoming.empty()) << "the rest of the answer must be taken off the line";

    // A write expects only a short status, so 300 characters are too many for it although a read
    // would accept them. The excess must not grow the receive buffer past its limit.
    script_->Answer("S").Reply(std::string(300, 'A'));
    EXPECT_EQ(link_.WriteRecord(1, 5, 1, "1;", 0, 0), kAnswerTooLong);
    EXPECT_LE(RegisterLinkAccess::ReceiveBuffer(link_).size(), kReceiveLimit);
}

TEST_F(LinkTest, OverlongRequestIsRefusedBeforeAnythingIsSent) {
    EXPECT_EQ(link_.WriteRecord(1, 1, 1, std::string(192, 'A'), 0, 0), kRequestTooLong);  // "W1;1;" + 192 bytes
    EXPECT_EQ(script_->sent, "");
    script_->Answer("S").Reply("0");
    // The longest request that fits: "W1;1;" and 191 characters make 196, and 4 framing bytes
    // bring the frame to 200. The request above would have made 201.
    EXPECT_EQ(link_.WriteRecord(1, 1, 1, std::string(191, 'A'), 0, 0), 200);
}

TEST_F(LinkTest, BadArgumentsSendNothing) {
    std::string out;
    // The two values just outside 1 to 99, the numbers that two address digits can carry.
    for (int number : {0, 100}) {
        EXPECT_EQ(link_.ReadRecord(number, 1, 1, out, 0, 0), kBadNumber);
        EXPECT_EQ(link_.WriteRecord(number, 1, 1, "1;", 0, 0), kBadNumber);
        EXPECT_EQ(link_.CheckPresence(number), kBadNumber);
    }
    // The fifth argument is the mode; it is tried above and below the 0 that the other tests pass,
    // once for each kind of call.
    EXPECT_EQ(link_.ReadRecord(1, 1, 1, out, 2, 0), kBadMode);
    EXPECT_EQ(link_.WriteRecord(1, 1, 1, "1;", -1, 0), kBadMode);
    EXPECT_EQ(script_->sent, "");
}

// Where the register stops answering, and what the link sends before it gives up.
struct SilenceCase {
    const char* name;
    bool write;
    // Queues the answers up to the point where the register falls silent. It runs just before the
    // operation, since the script is emptied for each case.
    std::function<void(PortScript&)> script;
    int result;
    bool released;  // a standard release follows the last byte sent
};

TEST_F(LinkTest, TimeOutAtEachStep) {
    // Eight bytes in all: the first 3 are 0x0A, "1" and ";", a cut inside the text, while all but
    // the last leave a single check byte missing.
    const std::string answer = BuildFrame("1;1;");
    const SilenceCase cases[] = {
        {"read: no attention answer", false, [](PortScript& s) { s.Silence(5); }, kNoAttention, true},
        {"read: no acknowledgement", false, [](PortScript& s) { s.Answer("S").Silence(); }, kBrokenOff, false},
        {"read: no answer", false, [](PortScript& s) { s.Answer("S").Byte(kAck).Silence(); }, kBrokenOff, false},
        {"read: answer cut", false,
         [&](PortScript& s) { s.Answer("S").Byte(kAck).Bytes(answer.substr(0, 3)).Silence(); }, kBrokenOff, false},
        {"read: no check byte", false,
         [&](PortScript& s) { s.Answer("S").Byte(kAck).Bytes(answer.substr(0, answer.size() - 1)).Silence(); },
         kBrokenOff, false},
        {"write: no attention answer", true, [](PortScript& s) { s.Silence(5); }, kNoAttention, true},
        {"write: no acknowledgement", true, [](PortScript& s) { s.Answer("S").Silence(); }, kBrokenOff, true},
        {"write: no answer", true, [](PortScript& s) { s.Answer("S").Byte(kAck).Silence(); }, kBrokenOff, true},
        {"write: no check byte", true,
         [&](PortScript& s) { s.Answer("S").Byte(kAck).Bytes(answer.substr(0, answer.size() - 1)).Silence(); },
         kBrokenOff, true},
    };
    // The cases share one open link, so each also shows that the failure before it left the link
    // usable without a reopen.
    for (const auto& c : cases) {
        script_->sent.clear();
        // Bytes left over from the case before must not be taken for answers in this one.
        script_->incoming.clear();
        c.script(*script_);
        std::string out;
        const int result = c.write ? link_.WriteRecord(1, 1, 1, "1;", 0, 0) : link_.ReadRecord(1, 1, 1, out, 0, 0);
        EXPECT_EQ(result, c.result) << c.name;
        // Only a standard release passes. The read and write releases end in 5 and 15 fill bytes
        // where this one has 8, so their 0x13 pair sits in another place.
        const bool endsReleased =
            script_->sent.size() >= StandardRelease().size() && script_->sent.ends_with(StandardRelease());
        // A read that breaks off after the attention step sends no release, while a write does.
        // With no attention answer both are released, because the attention step itself sends the
        // release when it gives up.
        EXPECT_EQ(endsReleased, c.released) << c.name;
        EXPECT_EQ(platform_.depth, 0) << c.name;
    }
}

TEST_F(LinkTest, AttentionTriesFiveTimesThenReleases) {
    // Four silent attempts and an answer to the fifth, the last one allowed: five calls go out and
    // then the acknowledgement.
    script_->Silence(4).Answer("S");
    EXPECT_EQ(RegisterLinkAccess::Attention(link_), 0);
    EXPECT_EQ(script_->sent, Repeat(attention_, 5) + ack_);
    script_->sent.clear();
    // The wrong byte uses up one attempt and the silences the other four, so the step gives up
    // without acknowledging anything.
    script_->Byte('X').Silence(4);  // a first byte other than 0x0A fails the attempt too
    EXPECT_EQ(RegisterLinkAccess::Attention(link_), -1);
    EXPECT_EQ(script_->sent, Repeat(attention_, 5) + StandardRelease());
}

TEST_F(LinkTest, PresenceCheckIdentifiesBetweenTwoStops) {
    // The first three calls go unanswered and the fourth is identified, hence four calls in the
    // expected bytes.
    script_->Silence(3).Answer("READY");
    EXPECT_EQ(link_.CheckPresence(42), kDone);
    const std::string call = IdentifyCall("42");
    EXPECT_EQ(HexBytes(script_->sent),
              HexBytes(StandardRelease() + FillRun(5) + Repeat(call, 4) + ack_ + StandardRelease()));
    // The check stops the line before and after the calls, and each stop waits one millisecond
    // more than kStopWaitMs.
    EXPECT_EQ(platform_.sleptMs, 2 * (kStopWaitMs + 1));
}

TEST_F(LinkTest, SilentRegisterFailsThePresenceCheckAfterSixteenCalls) {
    // With nothing scripted, each call meets silence. The closing release is still sent on this
    // failure, but no acknowledgement is, as there was no answer.
    EXPECT_EQ(link_.CheckPresence(1), kNoIdentify);
    EXPECT_EQ(script_->sent, StandardRelease() + FillRun(5) + Repeat(IdentifyCall("01"), 16) + StandardRelease());
}

TEST_F(LinkTest, ClosedLinkRefusesPresenceAndStopWithoutSending) {
    EXPECT_EQ(link_.CloseLink(), kDone);
    // The release goes out while the port is still open; the calls that follow must add nothing to
    // it.
    EXPECT_EQ(script_->sent, StandardRelease());
    script_->sent.clear();
    EXPECT_EQ(link_.CheckPresence(1), kNotOpen);
    EXPECT_EQ(link_.StopLink(), kNotOpen);
    // A second close is reported with a code of its own and not as kNotOpen, so callers can tell
    // it from a presence check or a stop on a closed link.
    EXPECT_EQ(link_.CloseLink(), kCloseFailed);
    EXPECT_EQ(RegisterLinkAccess::OpenFlag(link_), -1);
    EXPECT_EQ(script_->sent, "");
    // Calls refused on a closed link must not leave the platform's lock held.
    EXPECT_EQ(platform_.locked, 0);
}

TEST(LinkOpen, AcceptsOnlyTheNineSpeeds) {
    FakePlatform platform;
    int opened = 0;
    RegisterLink link(
        [&](const std::string&, int) {
            ++opened;
            OpenedPort port;
            port.port = std::make_unique<testing::ScriptedPort>(std::make_shared<PortScript>());
            return port;
        },
        platform);
    // The link is not closed between these opens, so each one also replaces a port that is still
    // open.
    for (int speed : {4800, 9600, 14400, 19200, 28800, 38400, 56000, 57700, 115200}) {
        EXPECT_EQ(link.OpenLink("ttyS0", speed), kDone) << speed;
    }
    EXPECT_EQ(opened, 9);
    // 57600 is refused although its neighbour 57700 is accepted: the speeds are a fixed list, not
    // a range.
    for (int speed : {57600, 0, -4800, 2400, 230400}) {
        EXPECT_EQ(link.OpenLink("ttyS0", speed), kBadSpeed) << speed;
        EXPECT_EQ(link.LastOpenFailure(), OpenFailure::Speed);
    }
    // The count has not moved, so the speed is checked before the opener is called.
    EXPECT_EQ(opened, 9);
    // The last accepted speed had left the link open; an open refused for its speed leaves it
    // closed.
    EXPECT_EQ(RegisterLinkAccess::OpenFlag(link), -1);
}

TEST(LinkOpen, ReportsWhyThePortFailed) {
    FakePlatform platform;
    // The opener captures this by reference, so the assignment further down changes what the next
    // open reports.
    OpenFailure failure = OpenFailure::Open;
    RegisterLink link(
        [&](const std::string& name, int) {
            OpenedPort port;
            port.failure = failure;
            port.message = "No such file or directory: /dev/" + name;
            return port;
        },
        platform);
    EXPECT_EQ(link.OpenLink("ttyUSB9", 4800), kOpenFailed);
    EXPECT_EQ(link.LastOpenMessage(), "No such file or directory: /dev/ttyUSB9");
    // The link's own sentence comes first and the opener's message follows on a new line.
    EXPECT_EQ(link.DescribeOpenFailure(), "Не удалось открыть порт ttyUSB9.\nNo such file or directory: /dev/ttyUSB9");
    failure = OpenFailure::Settings;
    EXPECT_EQ(link.OpenLink("ttyUSB9", 4800), kSettingsRefused);
    EXPECT_EQ(RegisterLinkAccess::OpenFlag(link), -1);
    EXPECT_EQ(platform.locked, 0);
    // Both programs show these words: the speed is refused before any port is touched.
    EXPECT_EQ(link.OpenLink("ttyUSB9", 57600), kBadSpeed);
    // The message from the failed opens before this one is not carried over into the words for a
    // refused speed.
    EXPECT_EQ(link.DescribeOpenFailure(), "Скорость 57600 не поддерживается.");
}

// The integer results share numbers between operations (-1 is no attention to a record call, a
// link not open to a presence call); the result that leaves the core tells them apart, and the words
// of a record failure follow it.
TEST(LinkResults, EachOperationsCodeMapsToItsOwnResult) {
    const struct {
        int code;
        LinkCall call;
        Status status;
    } cases[] = {
        {kDone, LinkCall::Open, Status::LinkDone},
        {kBadSpeed, LinkCall::Open, Status::PortBadSpeed},
        {kOpenFailed, LinkCall::Open, Status::PortNotOpened},
        {kSettingsRefused, LinkCall::Open, Status::PortSettingsRefused},
        {kCloseFailed, LinkCall::Close, Status::LinkCloseFailed},
        {kNotOpen, LinkCall::Stop, Status::LinkNotOpen},
        {kNotOpen, LinkCall::Presence, Status::LinkNotOpen},
        {kBadNumber, LinkCall::Presence, Status::BadRegisterNumber},
        {kNoIdentify, LinkCall::Presence, Status::NoIdentify},
        {0, LinkCall::Record, Status::LinkDone},
        {kNoAttention, LinkCall::Record, Status::NoAttention},
        {kBadNumber, LinkCall::Record, Status::BadRegisterNumber},
        {kBadMode, LinkCall::Record, Status::BadMode},
        {kRequestTooLong, LinkCall::Record, Status::RequestTooLong},
        {kBrokenOff, LinkCall::Record, Status::BrokenOff},
        {kAnswerTooLong, LinkCall::Record, Status::AnswerTooLong},
        {kRefused, LinkCall::Record, Status::RecordRefused},
        {kBadCheck, LinkCall::Record, Status::BadCheck},
        {-7, LinkCall::Record, Status::ExchangeFailed},
    };
    for (const auto& c : cases) {
        // The call is printed beside the code because the code alone does not identify a row: -1
        // appears under more than one call.
        EXPECT_EQ(LinkStatus(c.code, c.call), c.status) << c.code << " " << static_cast<int>(c.call);
    }
    EXPECT_EQ(DescribeRecordFailure(kRefused), "ЭККА отказал в выполнении запроса (код -15)");
    EXPECT_EQ(DescribeRecordFailure(kNoAttention), "ЭККА не отвечает (код -1)");
    // A code without words of its own gets the general sentence, and the number in brackets keeps
    // it traceable.
    EXPECT_EQ(DescribeRecordFailure(-7), "Ошибка обмена (код -7)");
    EXPECT_EQ(OpenFailureCaption(), "Ошибка подключения");
}

TEST(LinkResults, AFailedOpenNamesItsResult) {
    FakePlatform platform;
    OpenFailure failure = OpenFailure::Open;
    RegisterLink link(
        [&](const std::string&, int) {
            OpenedPort port;
            port.failure = failure;
            return port;
        },
        platform);
    // Before the first open there is no failure to report, so the status reads as done.
    EXPECT_EQ(link.LastOpenStatus(), Status::LinkDone);
    link.OpenLink("ttyUSB9", 4800);
    EXPECT_EQ(link.LastOpenStatus(), Status::PortNotOpened);
    failure = OpenFailure::Settings;
    link.OpenLink("ttyUSB9", 4800);
    EXPECT_EQ(link.LastOpenStatus(), Status::PortSettingsRefused);
    // The opener would still report Settings, but it is not asked: the speed is refused first, and
    // the status has to follow that.
    link.OpenLink("ttyUSB9", 57600);
    EXPECT_EQ(link.LastOpenStatus(), Status::PortBadSpeed);
}

// Failures the user can act on get a line that says what to do; the others keep their words.
struct OpenFailureCase {
    const char* what;
    OpenFailure failure;
    int error;
    // The group named in the advice on a permission error; when it is empty the advice speaks of
    // the port's group without a name.
    const char* group;
    // Programs that hold the port, as one ready-made list separated by ", ". One entry gives the
    // singular wording, two give the plural, and an empty list gives the wording without names.
    const char* holders;
    const char* text;
    // The last two fields have defaults so that only the owner-only rows need to spell them out.
    bool ownerOnly = false;
    const char* serialGroup = "";
};

// Lets GoogleTest print a failing case by its description; without it the parameter would be shown
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const OpenFailureCase& c) { return out << c.what; }

class OpenFailureWords : public ::testing::TestWithParam<OpenFailureCase> {};

TEST_P(OpenFailureWords, SayWhatToDo) {
    const OpenFailureCase& c = GetParam();
    FakePlatform platform;
    RegisterLink link(
        [&c](const std::string& name, int) {
            OpenedPort port;
            port.failure = c.failure;
            port.error = c.error;
            port.message = "System words: /dev/" + name;
            port.group = c.group;
            port.holders = c.holders;
            port.ownerOnly = c.ownerOnly;
            port.serialGroup = c.serialGroup;
            return port;
        },
        platform);
    // Only the sign is checked, since the rows mix open and settings failures and these return
    // different negative codes.
    EXPECT_LT(link.OpenLink("ttyUSB0", 9600), 0);
    EXPECT_EQ(link.DescribeOpenFailure(), c.text);
    // A port that was not open before cannot have vanished, even when the error is ENOENT.
    EXPECT_FALSE(link.PortVanished());
}

// The error number picks the advice line: EACCES and EPERM speak of rights, EBUSY of the programs
// holding the port, and ENOENT adds nothing to the system's words. Among the permission rows
// ownerOnly decides first, since there the advice is a udev rule and not just joining a group.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenFailureWords,
    ::testing::Values(
        OpenFailureCase{"no such device", OpenFailure::Open, ENOENT, "", "",
                        "Не удалось открыть порт ttyUSB0.\nSystem words: /dev/ttyUSB0"},
        OpenFailureCase{"permission with the owner group", OpenFailure::Open, EACCES, "dialout", "",
                        "Не удалось открыть порт ttyUSB0.\nSystem words: /dev/ttyUSB0\nНет прав на порт: добавьте "
                        "пользователя в группу dialout и войдите в систему заново."},
        OpenFailureCase{"permission, group unknown", OpenFailure::Open, EPERM, "", "",
                        "Не удалось открыть порт ttyUSB0.\nSystem words: /dev/ttyUSB0\nНет прав на порт: добавьте "
                        "пользователя в группу, которой принадлежит порт, и войдите в систему заново."},
        OpenFailureCase{"held by two programs", OpenFailure::Open, EBUSY, "", "minicom (PID 4242), screen (PID 4243)",
                        "Не удалось открыть порт ttyUSB0.\nSystem words: /dev/ttyUSB0\nПорт занят другими программами: "
                        "minicom (PID 4242), screen (PID 4243). Закройте их и подключитесь снова."},
        // Only the device's owner may open it: joining a group would not help.
        OpenFailureCase{"permission, owner only", OpenFailure::Open, EACCES, "", "",
                        "Не удалось открыть порт ttyUSB0.\nSystem words: /dev/ttyUSB0\nНет прав на порт: открыть его "
                        "может только администратор. Чтобы дать доступ, добавьте правило udev, которое отдаёт порт "
                        "группе dialout (GROUP=\"dialout\", MODE=\"0660\"), добавьте пользователя в группу dialout и "
                        "войдите в систему заново.",
                        true, "dialout"},
        OpenFailureCase{"permission, owner only, no serial group", OpenFailure::Open, EPERM, "", "",
                        "Не удалось открыть порт ttyUSB0.\nSystem words: /dev/ttyUSB0\nНет прав на порт: открыть его "
                        "может только администратор. Чтобы дать доступ, добавьте правило udev, которое даёт группе "
                        "пользователя чтение и запись порта (MODE=\"0660\").",
                        true, ""},
        OpenFailureCase{"held by a program", OpenFailure::Open, EBUSY, "", "minicom (PID 4242)",
                        "Не удалось открыть порт ttyUSB0.\nSystem words: /dev/ttyUSB0\nПорт занят другой программой: "
                        "minicom (PID 4242). Закройте её и подключитесь снова."},
        OpenFailureCase{"held, holder unseen", OpenFailure::Open, EBUSY, "", "",
                        "Не удалось открыть порт ttyUSB0.\nSystem words: /dev/ttyUSB0\nПорт занят другой программой. "
                        "Закройте её и подключитесь снова."},
        OpenFailureCase{"settings refused", OpenFailure::Settings, ENOTTY, "", "",
                        "Порт ttyUSB0 не принял настройки линии.\nSystem words: /dev/ttyUSB0\nПроверьте, что это "
                        "последовательный порт и что он работает на скорости 9600."}));

TEST(LinkVanish, APortThatVanishedIsRememberedUntilAnOpenSucceeds) {
    FakePlatform platform;
    auto script = std::make_shared<PortScript>();
    bool deviceThere = true;
    // Made once and used for both successful opens, so the port that comes back runs on the same
    // script as the one that vanished.
    const PortOpener scripted = testing::ScriptedOpener(script);
    RegisterLink link(
        [&](const std::string& name, int speed) {
            if (deviceThere) return scripted(name, speed);
            OpenedPort gone;
            gone.failure = OpenFailure::Open;
            gone.error = ENOENT;
            gone.message = "No such file or directory: /dev/" + name;
            return gone;
        },
        platform);
    ASSERT_EQ(link.OpenLink("ttyUSB0", 4800), kDone);
    EXPECT_FALSE(link.PortVanished());

    // The cable is pulled: the port says so, and a record fails.
    script->vanishesAtEnd = true;
    std::string answer;
    // The script has no answers queued, so the read runs into its end, where the port reports that
    // it is gone.
    EXPECT_LT(link.ReadRecord(1, 5, 1, answer, 0, 0), 0);
    EXPECT_TRUE(link.PortVanished());

    // Reopening finds no device: still vanished, and the open failure says what happened.
    deviceThere = false;
    link.CloseLink();
    // Closing must not clear the mark, or the failed open that follows could not explain what
    // happened.
    EXPECT_TRUE(link.PortVanished());
    EXPECT_EQ(link.OpenLink("ttyUSB0", 4800), kOpenFailed);
    EXPECT_TRUE(link.PortVanished());
    // The same ENOENT in the table above gets no advice. The lost-port sentence is added here
    // because this link had the port open before.
    EXPECT_EQ(
        link.DescribeOpenFailure(),
        "Не удалось открыть порт ttyUSB0.\nNo such file or directory: /dev/ttyUSB0\n" + DescribeLostPort("ttyUSB0"));

    // Plugged in again: the open goes through and the port is there.
    deviceThere = true;
    // The script is shared with the new port, which would otherwise report itself gone again at
    // the end of its bytes.
    script->vanishesAtEnd = false;
    EXPECT_EQ(link.OpenLink("ttyUSB0", 4800), kDone);
    EXPECT_FALSE(link.PortVanished());
}

}  // namespace
}  // namespace orvanta::link
