// The integer results of the register link's operations. They stay the operations' own return
// values, several sharing a number between operations; what leaves the core is the Status that
// LinkStatus() gives for them.
#pragma once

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

}  // namespace orvanta::link
