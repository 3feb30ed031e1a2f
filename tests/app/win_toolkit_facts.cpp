/*
 * Supplies this platform's answer to a toolkit question: always true.
 */
#include "toolkit_facts.h"

namespace orvanta::app::test {

bool ToolkitFitsMessageBoxesToTheirCaption() { return true; }

}  // namespace orvanta::app::test
