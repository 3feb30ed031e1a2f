// The link's receiving side against whatever a serial line may deliver: the input is the byte
// stream the "register" sends, and once it is used up every read times out at once. The first
// byte chooses the operation (attention call, identify call, record write or record read) and its
// arguments; the rest is the stream.
//
// Besides the sanitizers, each run checks what the link promises whatever comes in: the raised
// priority is put back on every way out, the memory lock of the open is released at the close,
// answers never exceed their buffers, and a result is one of the link's failure codes or a length
// within the answer's limit.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "link/link_codes.h"
#include "link/link_access.h"
#include "orvanta/link.h"
#include "support/scripted_port.h"
#include "fuzz/require.h"

namespace {

using namespace orvanta;

bool IsLinkFailure(int code) {
    switch (code) {
        case link::kNoAttention:
        case link::kBrokenOff:
        case link::kAnswerTooLong:
        case link::kRefused:
        case link::kBadCheck: return true;
        default: return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    auto script = std::make_shared<testing::PortScript>();
    script->Bytes(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    testing::FakePlatform platform;
    {
        link::RegisterLink link(testing::ScriptedOpener(script), platform);
        FUZZ_REQUIRE(link.OpenLink("fuzz", 4800) == link::kDone);
        const int number = 1 + (choice >> 2) % 99;
        const int translate = (choice >> 2) & 1;
        const int mode = (choice >> 3) & 1;
        switch (choice & 3) {
            case 0: {
                const int result = link::RegisterLinkAccess::Attention(link);
                FUZZ_REQUIRE(result == 0 || result == -1);
                FUZZ_REQUIRE(link::RegisterLinkAccess::ReceiveBuffer(link).size() <= link::kReceiveLimit);
                break;
            }
            case 1: {
                const int result = link::RegisterLinkAccess::Identify(link);
                FUZZ_REQUIRE(result == 0 || result == -1);
                FUZZ_REQUIRE(link::RegisterLinkAccess::ReceiveBuffer(link).size() <= link::kReceiveLimit);
                break;
            }
            case 2: {
                const std::string text = "1;\xD2\xEE\xE2\xE0\xF0;1.00;1;1;1;0;0;1234567890123;0;";
                const int result = link.WriteRecord(number, 7, 1, text, mode, translate);
                FUZZ_REQUIRE(result > 0 || IsLinkFailure(result));
                FUZZ_REQUIRE(link::RegisterLinkAccess::ReceiveBuffer(link).size() <= link::kReceiveLimit);
                break;
            }
            default: {
                std::string answer;
                const int result = link.ReadRecord(number, 7, 1, answer, mode, translate);
                FUZZ_REQUIRE(result >= 0 || IsLinkFailure(result));
                if (result >= 0) FUZZ_REQUIRE(static_cast<std::size_t>(result) <= link::kReadAnswerLimit);
                break;
            }
        }
        FUZZ_REQUIRE(platform.depth == 0);
        link.CloseLink();
    }
    FUZZ_REQUIRE(platform.locked == 0);
    return 0;
}
