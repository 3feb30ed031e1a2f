// The words of the logo runs.
#include <string>

#include "catalog/texts.h"
#include "orvanta/logo.h"

namespace orvanta::logo {

std::string LogoTooLargeText(long long width, long long height, long long limit) {
    return catalog::Say(catalog::kLogoTooLarge, {std::to_string(width), std::to_string(height), std::to_string(limit)});
}

}  // namespace orvanta::logo
