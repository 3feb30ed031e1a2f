// The window descriptions as data: every control of the windows with its name, kind, owner,
// caption, hint, place and state at start. The window builds its widgets from these lists, and
// tests and screenshots find each control by its name. Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a text the window shows (a caption, a hint, a header, a dialog title) for the translation
// tools and leaves it as it is: the Russian source. scripts/update-translations.sh tells lupdate to
// read the marker as Qt's QT_TRANSLATE_NOOP, so the context is the first argument; every text of
// the window uses the one context "Orvanta". The window translates the text where it reaches a
// control; the descriptions stay plain C++ without Qt.
#define ORVANTA_TR(context, text) text

namespace orvanta::ui {

enum class ControlKind {
    Form,         // a top-level window
    PageControl,  // a tab widget
    Page,         // one page of a page control
    GroupBox,
    Panel,
    Label,
    Edit,  // one-line text edit
    Button,
    CheckBox,
    ComboBox,  // editable drop-down list unless `fixedList`
    Grid,      // a table view over byte cells
    ProgressBar,
    Image,          // a picture box
    DirectoryEdit,  // a directory edit with a folder-browse button
    CheckList,      // a list of items, each with its own tick box; the program fills it
    Table,          // a table of texts with a header row and no edits; the program fills its rows
    TextBox,        // a text of many lines, typed or filled by the program
};

struct Control {
    ControlKind kind = ControlKind::Label;
    std::string name;     // the control's name, used as its objectName
    std::string owner;    // the name of the control it sits in (empty for a form)
    std::string caption;  // caption, label text or edit text at start
    std::string hint;     // tooltip; "\r\n" breaks lines
    int left = 0;
    int top = 0;
    int width = 0;  // 0: the kind's natural size
    int height = 0;
    bool visible = true;
    bool enabled = true;
    bool fixedList = false;          // ComboBox: choose only from the items
    std::vector<std::string> items;  // ComboBox items
    std::string buddy;               // Label: the name of the edit or box it names
    // Grid shape at start: columns and rows (header row and column included), and header texts.
    // Table: its columns, their headers and widths; its rows come from the program.
    int columns = 0;
    int rows = 0;
    std::vector<std::string> headers;
    std::vector<int> columnWidths;
    // Grid: column 0 texts from row 1 on; rows past the end of this list are numbered.
    std::vector<std::string> rowLabels;
    int rowHeight = 0;      // Grid: row height in pixels, 0 for the default
    bool readOnly = false;  // Grid, Edit: shows its text but takes no edits
    int fontHeight = 0;     // font height in pixels, 0 for the window's font
    bool centered = false;  // Label: text centred
};

using ControlList = std::vector<Control>;

// Row labels of a word and a number, "Заголовок 1" to "Заголовок 4". The window translates the
// word and keeps the number, so the word alone is marked for translation.
inline std::vector<std::string> NumberedLabels(std::string_view word, int first, int last) {
    std::vector<std::string> labels;
    for (int i = first; i <= last; ++i) labels.push_back(std::string(word) + " " + std::to_string(i));
    return labels;
}

// The words of the header grids' row labels.
inline constexpr const char* kHeaderRow = ORVANTA_TR("Orvanta", "Заголовок");
inline constexpr const char* kAdvertRow = ORVANTA_TR("Orvanta", "Рекламный текст");
inline constexpr const char* kServiceRow = ORVANTA_TR("Orvanta", "Сервис");
inline constexpr const char* kServiceTextRow = ORVANTA_TR("Orvanta", "Сервисный текст");
inline constexpr const char* kLineRow = ORVANTA_TR("Orvanta", "Строка");

// A control with its name, owner, caption and place; every other field keeps its default. The
// descriptions start most of their controls this way and set the rest on the result. A size of
// 0 leaves the kind's natural size.
inline Control MakeControl(ControlKind kind, std::string name, std::string owner, std::string caption, int left,
                           int top, int width = 0, int height = 0) {
    Control c;
    c.kind = kind;
    c.name = std::move(name);
    c.owner = std::move(owner);
    c.caption = std::move(caption);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}

}  // namespace orvanta::ui
