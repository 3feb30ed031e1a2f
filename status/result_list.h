// Every result with its stable key, for StatusKey() and for the check that no two results share a
// number or a key.
#pragma once

#include <span>
#include <string_view>

#include "orvanta/result.h"

namespace orvanta {

struct StatusEntry {
    Status status;
    std::string_view key;
};

std::span<const StatusEntry> AllStatuses();

}  // namespace orvanta
