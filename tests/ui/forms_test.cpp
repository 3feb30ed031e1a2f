// Invariants of the window descriptions that a window built from them depends on: names that
// find one control each, owners and buddies that exist, controls that lie inside what holds them
// and do not cover each other, and texts that are valid UTF-8.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/fleet_window.h"
#include "ui/logo_page.h"
#include "ui/main_window.h"
#include "ui/parameter_pages.h"
#include "ui/profile_window.h"
#include "ui/reports_page.h"
#include "ui/sales_window.h"
#include "ui/transfer_prompt.h"

namespace orvanta::ui {
namespace {

// One window as the tests see it: a flat list of controls in which the hierarchy is given by owner
// names.
struct Window {
    // Also the name that the window's form control must carry.
    const char* name;
    ControlList controls;
    bool pagesKnown;  // the window's pages TabSheet1..TabSheet24 hold some of these controls
};

// The windows as the program builds them. The main window's own list names the pages; the
// parameter, logo and reports pages are filled from their lists.
std::vector<Window> Windows() {
    // The three page lists are appended to the main window's own, so that names, owners and
    // overlaps are checked across the whole window and not page by page. The lists come back by
    // value: pointers into a window's controls are good only while the loop over Windows() runs.
    ControlList main = MainWindowControls();
    for (const ControlList& part : {ParameterPageControls(), LogoPageControls(), ReportsPageControls()}) {
        main.insert(main.end(), part.begin(), part.end());
    }
    return {
        {"TForm1", main, true},
        {"TForm3", TransferPromptControls(), false},
        {"TForm4", SalesWindowControls(), false},
        {"ProfileDialog", ProfileWindowControls(), false},
        {"FleetDialog", FleetWindowControls(), false},
    };
}

// TabSheet1 to TabSheet24, the pages that the main window's own list makes.
bool IsPageName(const std::string& name) {
    // Accepts one spelling for each page: "TabSheet7" passes, while "TabSheet", "TabSheet07" and
    // "TabSheet25" do not.
    const std::string prefix = "TabSheet";
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const std::string number = name.substr(prefix.size());
    // These checks also guard the conversion below: std::stoi throws on text without digits and on
    // values too large for int, and at most two digits can be neither.
    if (number.empty() || number.size() > 2 || number[0] == '0' ||
        number.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const int value = std::stoi(number);
    return value >= 1 && value <= 24;
}

// Strict check, one character at a time: the lead byte gives the length, the following bytes add
// their bits, and the finished code is tested for range. An empty text is valid.
bool IsValidUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain char may be signed, and a byte such as 0xD0 would then be negative and fail the
        // range comparisons below.
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // Leads 0xC0 and 0xC1 are left out of this range because they could only spell codes
            // below 0x80, which belong in one byte.
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // Must come before the loop, which reads length - 1 bytes past the lead without looking at
        // the end of the text.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each following byte adds six bits. For E2 82 AC the code grows from 0x2 to 0x82 and
            // then to 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        // A code below the smallest one for its length is overlong. The lead byte alone does not
        // settle this for three and four bytes: E0 80 80 passes the ranges above and is caught
        // here, as are surrogates and codes past 0x10FFFF.
        const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// The text test further down rests on this checker, so the checker itself is tried first, with a
// sample for several of its ways to say no.
TEST(WindowDescriptions, UtfCheckerTellsValidFromInvalid) {
    EXPECT_TRUE(IsValidUtf8("Параметры кассы \xE2\x82\xAC"));
    // 0xCF announces two bytes, but 0xE0 does not have the form of a following byte.
    EXPECT_FALSE(IsValidUtf8("\xCF\xE0\xF0"));  // Windows-1251 bytes of "Пар"
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));      // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // a surrogate
    EXPECT_FALSE(IsValidUtf8("\xD0"));          // cut short
}

// The set is made anew for each window, so two windows may use the same name but one window may
// not. A lookup by name would otherwise depend on the order of the list.
TEST(WindowDescriptions, EveryNameFindsOneControlOfItsWindow) {
    for (const Window& window : Windows()) {
        std::set<std::string> names;
        for (const Control& c : window.controls) {
            EXPECT_FALSE(c.name.empty()) << window.name;
            EXPECT_TRUE(names.insert(c.name).second) << window.name << ": " << c.name << " twice";
        }
    }
}

TEST(WindowDescriptions, EachWindowHasOneFormAndEveryOwnerExists) {
    for (const Window& window : Windows()) {
        // The names are gathered in a pass of their own because a control may stand in the list
        // before its owner.
        std::set<std::string> names;
        for (const Control& c : window.controls) {
            names.insert(c.name);
        }
        int forms = 0;
        for (const Control& c : window.controls) {
            if (c.kind == ControlKind::Form) {
                ++forms;
                EXPECT_EQ(c.name, window.name);
                EXPECT_TRUE(c.owner.empty()) << c.name;
                // The form is the root and has no owner, so the owner checks below do not apply to
                // it.
                continue;
            }
            EXPECT_NE(c.owner, c.name) << c.name;
            // Pages are also accepted by the pattern of their name, but just in the window that is
            // marked as having them.
            EXPECT_TRUE(names.count(c.owner) == 1 || (window.pagesKnown && IsPageName(c.owner)))
                << window.name << ": " << c.name << " sits in unknown " << c.owner;
        }
        EXPECT_EQ(forms, 1) << window.name;
    }
}

TEST(WindowDescriptions, EveryLabelNamesAFieldBesideIt) {
    for (const Window& window : Windows()) {
        // The pointers refer to window.controls, which stays unchanged for the length of this loop
        // pass.
        std::map<std::string, const Control*> byName;
        for (const Control& c : window.controls) {
            byName[c.name] = &c;
        }
        std::set<std::string> named;
        for (const Control& c : window.controls) {
            // A label without a buddy is plain text here; whether it ought to have one is the
            // concern of the next test.
            if (c.kind != ControlKind::Label || c.buddy.empty()) {
                continue;
            }
            const auto found = byName.find(c.buddy);
            ASSERT_NE(found, byName.end()) << window.name << ": " << c.name << " names " << c.buddy;
            const Control& field = *found->second;
            EXPECT_TRUE(field.kind == ControlKind::Edit || field.kind == ControlKind::ComboBox ||
                        field.kind == ControlKind::DirectoryEdit || field.kind == ControlKind::CheckBox ||
                        field.kind == ControlKind::CheckList || field.kind == ControlKind::Table ||
                        field.kind == ControlKind::TextBox)
                << c.name << " names " << c.buddy << ", which takes no input";
            // A label on another page would not be visible together with the field it names.
            EXPECT_EQ(field.owner, c.owner) << c.name << " and " << c.buddy << " are on different pages";
            // The set holds the fields already named, so a second label for the same field fails
            // here.
            EXPECT_TRUE(named.insert(c.buddy).second) << c.buddy << " named by two labels";
        }
    }
}

// The parameter, logo and reports pages name every field they label; the window's own list has
// labels without fields (status texts), so it is not held to this.
TEST(WindowDescriptions, PageLabelsAllNameTheirFields) {
    // Label44 is the one label on these pages that may stand without a field.
    for (const ControlList& list : {ParameterPageControls(), LogoPageControls(), ReportsPageControls()}) {
        for (const Control& c : list) {
            if (c.kind == ControlKind::Label && c.name != "Label44") {
                EXPECT_FALSE(c.buddy.empty()) << c.name;
            }
        }
    }
    // Every parameter edit has its label.
    std::set<std::string> labelled;
    for (const Control& c : ParameterPageControls()) {
        if (c.kind == ControlKind::Label) {
            labelled.insert(c.buddy);
        }
    }
    // The reverse of the check above: the labels were gathered first so that it does not matter
    // whether a label comes before or after its edit.
    for (const Control& c : ParameterPageControls()) {
        if (c.kind == ControlKind::Edit) {
            EXPECT_EQ(labelled.count(c.name), 1u) << c.name;
        }
    }
}

// Size without a position, since a control's left and top are counted from the corner of what
// holds it.
struct Area {
    int width;
    int height;
};

TEST(WindowDescriptions, ControlsLieInsideWhatHoldsThemAndDoNotOverlap) {
    for (const Window& window : Windows()) {
        std::map<std::string, Area> areas;
        for (const Control& c : window.controls) {
            // A control without a size gets no entry, so it sets no bounds for what it holds.
            if (c.width > 0 && c.height > 0) {
                areas[c.name] = {c.width, c.height};
            }
        }
        std::map<std::string, std::vector<const Control*>> byOwner;
        for (const Control& c : window.controls) {
            // Forms and pages are the holders here; their own position is not checked.
            if (c.kind == ControlKind::Form || c.kind == ControlKind::Page) {
                continue;
            }
            EXPECT_GE(c.left, 0) << c.name;
            EXPECT_GE(c.top, 0) << c.name;
            // A width of 0 means that the holder's size is not known, and the two upper bounds are
            // then not checked.
            Area area{0, 0};
            if (window.pagesKnown && IsPageName(c.owner)) {
                // Pages take the shared client size, whatever size their own entry in the list may
                // give.
                area = {kPageClientWidth, kPageClientHeight};
            } else if (const auto found = areas.find(c.owner); found != areas.end()) {
                area = found->second;
            }
            if (area.width > 0) {
                // Reaching the edge is allowed: left 90 with width 10 fits a holder 100 wide, left
                // 91 does not.
                EXPECT_LE(c.left + c.width, area.width) << window.name << ": " << c.name << " in " << c.owner;
                EXPECT_LE(c.top + c.height, area.height) << window.name << ": " << c.name << " in " << c.owner;
            }
            if (c.width > 0 && c.height > 0) {
                // Only controls with the same owner are compared, because their coordinates share
                // one origin.
                byOwner[c.owner].push_back(&c);
            }
        }
        for (const auto& [owner, controls] : byOwner) {
            for (std::size_t i = 0; i < controls.size(); ++i) {
                // Starting at i + 1 takes each pair once and keeps a control from being compared
                // with itself.
                for (std::size_t k = i + 1; k < controls.size(); ++k) {
                    const Control& a = *controls[i];
                    const Control& b = *controls[k];
                    // Two rectangles are apart if one ends where the other begins or sooner, in
                    // either direction. A control at left 10 with width 20 ends at 30, so a
                    // neighbour at left 30 touches it without overlapping.
                    const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                                       a.top + a.height <= b.top || b.top + b.height <= a.top;
                    EXPECT_TRUE(apart) << window.name << ": " << a.name << " and " << b.name << " overlap in " << owner;
                }
            }
        }
    }
}

TEST(WindowDescriptions, TextsAreUtf8WithRealLineBreaks) {
    for (const Window& window : Windows()) {
        for (const Control& c : window.controls) {
            // Captions, hints, headers and items are put into one list so that each text goes
            // through the same checks.
            std::vector<std::string> texts = {c.caption, c.hint};
            texts.insert(texts.end(), c.headers.begin(), c.headers.end());
            texts.insert(texts.end(), c.items.begin(), c.items.end());
            for (const std::string& text : texts) {
                EXPECT_TRUE(IsValidUtf8(text)) << c.name;
                // A line break written as the four characters \ r \ n would show as such.
                EXPECT_EQ(text.find("\\r"), std::string::npos) << c.name;
                EXPECT_EQ(text.find("\\n"), std::string::npos) << c.name;
            }
        }
    }
}

TEST(WindowDescriptions, GridShapesAgreeWithTheirTexts) {
    for (const Window& window : Windows()) {
        for (const Control& c : window.controls) {
            if (c.kind != ControlKind::Grid) {
                continue;
            }
            EXPECT_GT(c.columns, 0) << c.name;
            // At least two rows, so that a grid has one beyond its first.
            EXPECT_GT(c.rows, 1) << c.name;
            // There may be fewer headers than columns but not more, as a surplus one would have no
            // column to stand over.
            EXPECT_LE(static_cast<int>(c.headers.size()), c.columns) << c.name;
            // Widths are given for each column or not at all; a shorter list would leave it open
            // which columns it means.
            if (!c.columnWidths.empty()) {
                EXPECT_EQ(static_cast<int>(c.columnWidths.size()), c.columns) << c.name;
            }
        }
    }
}

}  // namespace
}  // namespace orvanta::ui
