/*
 * Answers the toolkit question with a fixed false, without probing anything.
 */
#include "toolkit_facts.h"

namespace orvanta::app::test {

bool ToolkitFitsMessageBoxesToTheirCaption() { return false; }

}  // namespace orvanta::app::test
