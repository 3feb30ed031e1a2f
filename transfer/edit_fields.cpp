/*
 * Keeps edit texts in a map: an unknown name reads as empty, and setting one adds or replaces it.
 */
#include "orvanta/transfer.h"

namespace orvanta::transfer {

std::string EditMap::Text(std::string_view edit) const {
    const auto found = texts_.find(edit);
    return found == texts_.end() ? std::string() : found->second;
}

void EditMap::SetText(std::string_view edit, std::string bytes) {
    texts_.insert_or_assign(std::string(edit), std::move(bytes));
}

}  // namespace orvanta::transfer
