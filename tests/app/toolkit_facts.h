// What the toolkit does differently by system, for the tests whose fixtures rely on it
// (posix_toolkit_facts.cpp, win_toolkit_facts.cpp).
#pragma once

namespace orvanta::app::test {

// On Windows Qt makes a message box as wide as its own estimate of the title bar needs, so a short
// caption may fit without the window's help; elsewhere the box is as wide as its text and buttons.
bool ToolkitFitsMessageBoxesToTheirCaption();

}  // namespace orvanta::app::test
