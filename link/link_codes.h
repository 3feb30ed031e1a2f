// The integer results of the register link's operations. They stay the operations' own return
// values, several sharing a number between operations; what leaves the core is the Status that
// LinkStatus() gives for them. Beside them, what the transfer engine reads from them and says of
// a port that vanished.
#pragma once

#include <string>
#include <string_view>

namespace orvanta::link {

inline constexpr int kDone = 1;
inline constexpr int kNoAttention = -1;      // ReadRecord, WriteRecord: no answer to five attention calls
inline constexpr int kNotOpen = -1;          // StopLink, CheckPresence: the link is not open
inline constexpr int kCloseFailed = -1;      // CloseLink
inline constexpr int kBadSpeed = -2;         // OpenLink
inline constexpr int kBadNumber = -2;        // ReadRecord, WriteRecord, CheckPresence: not 1..99
inline constexpr int kOpenFailed = -3;       // OpenLink
inline constexpr int kNoIdentify = -3;       // CheckPresence: no answer to sixteen identify calls
inline constexpr int kSettingsRefused = -5;  // OpenLink
inline constexpr int kBadMode = -10;         // ReadRecord, WriteRecord
inline constexpr int kRequestTooLong = -11;  // WriteRecord: request text over 196 bytes, nothing sent
inline constexpr int kBrokenOff = -12;       // a byte missing after the request frame, or the request refused
inline constexpr int kAnswerTooLong = -14;   // an answer that does not fit its buffer
inline constexpr int kRefused = -15;         // "E" to the tenth attempt
inline constexpr int kBadCheck = -1000;      // a read answer damaged on the line

// Whether a negative result of ReadRecord or WriteRecord means that the register did not answer
// (no answer to the attention calls, or an answer that broke off), as opposed to one that answered
// and refused or whose answer was damaged.
bool IsNoAnswer(int code);

// What a run says when its port vanished under it: the cable or adapter was pulled out.
std::string DescribeLostPort(std::string_view port);

}  // namespace orvanta::link
