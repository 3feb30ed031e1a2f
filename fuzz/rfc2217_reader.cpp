// The server's stream of an rfc2217:// port read apart into the line's bytes and the server's
// answers, fed in pieces as the network cuts it: the first byte chooses where the stream is cut.
//
// Checked on every run: the line's bytes come out the same however the stream is cut, never more
// of them than came in, each 255 among them only from a doubled 255; the replies owed are whole
// three-byte refusals, one per option and verb at most; the option is never both accepted and
// refused.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/require.h"
#include "link/rfc2217.h"

using namespace orvanta::link;

namespace {

struct Outcome {
    std::string data;
    std::string replies;
    bool accepted = false;
    bool refused = false;
};

Outcome Read(const std::uint8_t* bytes, std::size_t size, std::size_t cut) {
    rfc2217::Reader reader;
    Outcome out;
    for (std::size_t i = 0; i < size; ++i) {
        std::uint8_t data = 0;
        if (reader.Feed(bytes[i], data)) out.data.push_back(static_cast<char>(data));
        // The replies are taken as the port takes them: after each piece of the stream.
        if (cut != 0 && (i + 1) % cut == 0) out.replies += reader.TakeReplies();
    }
    out.replies += reader.TakeReplies();
    out.accepted = reader.ComPortAccepted();
    out.refused = reader.ComPortRefused();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t cut = data[0] % 17;
    const Outcome whole = Read(data + 1, size - 1, 0);
    const Outcome pieces = Read(data + 1, size - 1, cut);
    FUZZ_REQUIRE(whole.data == pieces.data);
    FUZZ_REQUIRE(whole.replies == pieces.replies);
    FUZZ_REQUIRE(whole.data.size() <= size - 1);
    FUZZ_REQUIRE(!(whole.accepted && whole.refused));

    // Every 255 handed out came from a doubled one, so there are at least twice as many in.
    std::size_t in = 0;
    for (std::size_t i = 1; i < size; ++i) in += data[i] == 0xFF ? 1 : 0;
    std::size_t out = 0;
    for (const char c : whole.data) out += static_cast<std::uint8_t>(c) == 0xFF ? 1 : 0;
    FUZZ_REQUIRE(2 * out <= in);

    FUZZ_REQUIRE(whole.replies.size() % 3 == 0);
    // Two verbs (WONT, DONT) for each of 256 options, each at most once.
    FUZZ_REQUIRE(whole.replies.size() <= 3 * 2 * 256);
    for (std::size_t i = 0; i < whole.replies.size(); i += 3) {
        const auto verb = static_cast<std::uint8_t>(whole.replies[i + 1]);
        FUZZ_REQUIRE(static_cast<std::uint8_t>(whole.replies[i]) == rfc2217::kIac);
        FUZZ_REQUIRE(verb == rfc2217::kWont || verb == rfc2217::kDont);
        for (std::size_t j = i + 3; j < whole.replies.size(); j += 3) {
            FUZZ_REQUIRE(whole.replies.compare(j, 3, whole.replies, i, 3) != 0);
        }
    }

    // What the port sends is read back by the reader as the same line bytes.
    const std::string escaped = rfc2217::EscapeData(whole.data);
    const Outcome again = Read(reinterpret_cast<const std::uint8_t*>(escaped.data()), escaped.size(), 0);
    FUZZ_REQUIRE(again.data == whole.data);
    return 0;
}
