/*
 * Builds widgets from control descriptions in one pass over a list: Build resolves the owner by
 * name, Create makes and configures the widget, and Place gives it its geometry. The name map is
 * what ties the steps together, since owners, buddies and later callers are all looked up in it.
 * Labels that name a buddy wait in a pending list until the field exists, possibly through several
 * Build calls. Mistakes in a description are collected as text rather than stopping the build. The
 * map holds plain pointers: the builder deletes no widget, so they are valid only while the Qt
 * parents live.
 */
#include "app/form_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

#include "app/byte_grid_view.h"
#include "app/directory_edit.h"
#include "app/page_control.h"
#include "app/port_box.h"
#include "app/text_codec.h"
#include "app/window_language.h"

namespace orvanta::app {

namespace {

using ui::Control;
using ui::ControlKind;

// A label built without a width keeps fitting its text, as an auto-sized label does.
constexpr const char* kAutoSize = "orvantaAutoSize";

// Heights of the kinds whose description leaves the height open.
int NaturalHeight(ControlKind kind) {
    // 0 means there is no fixed height for the kind, and Place then takes the height from the
    // widget's size hint.
    switch (kind) {
        case ControlKind::Edit:
        case ControlKind::ComboBox:
        case ControlKind::DirectoryEdit: return 21;
        case ControlKind::Button: return 25;
        case ControlKind::CheckBox: return 17;
        default: return 0;
    }
}

// Grid row 0 holds the column headers and column 0 the row labels, so headers[0] lands in the
// corner cell. Data row r takes rowLabels[r - 1]; rows past the end of the labels show their own
// number. With 3 labels and 6 grid rows, rows 1 to 3 are labelled and rows 4 and 5 show "4" and
// "5".
void FillGrid(ByteGridModel& model, const Control& control) {
    for (std::size_t c = 0; c < control.headers.size(); ++c) {
        model.SetCellText(0, static_cast<int>(c), Tr(control.headers[c]));
    }
    for (int row = 1; row < model.RowCount(); ++row) {
        const auto index = static_cast<std::size_t>(row - 1);
        const QString label =
            index < control.rowLabels.size() ? TrRowLabel(control.rowLabels[index]) : QString::number(row);
        model.SetCellText(row, 0, label);
    }
}

// The text a control shows at start: a caption, a label or a title is the window's own and shown in
// the window's language; the text an edit or a box starts with is data, shown as it is.
QString StartText(const Control& control) {
    switch (control.kind) {
        case ControlKind::Edit:
        case ControlKind::ComboBox:
        case ControlKind::DirectoryEdit:
        case ControlKind::TextBox: return CaptionText(control.caption);
        default: return Tr(control.caption);
    }
}

// A caption wider than the room its control was given is set in a smaller font until it fits, so
// no text is cut off; the window's own font is kept wherever it fits. A caption that does not fit
// even in the smallest font (a translation longer than the room) is cut by the control and shown
// whole in its hint, unless the control has a hint of its own.
void FitCaption(QWidget* widget, const QString& caption, int room) {
    constexpr int kSmallestPixelSize = 8;
    QFont font = widget->font();
    int size = font.pixelSize();
    // A font set in points reports a pixel size of -1; there is nothing to step down from, so the
    // caption is left alone.
    if (size <= 0) return;
    const auto widest = [&caption](const QFont& f) {
        const QFontMetrics metrics(f);
        int width = 0;
        // A caption may hold several lines; the longest one decides whether it fits.
        for (const QString& line : caption.split(QLatin1Char('\n')))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    if (widest(font) <= room) return;
    while (size > kSmallestPixelSize && widest(font) > room) font.setPixelSize(--size);
    widget->setFont(font);
    // Create sets the described hint before it calls this function, so an empty tooltip here means
    // that the control has none.
    if (widest(font) > room && widget->toolTip().isEmpty()) widget->setToolTip(caption);
}

}  // namespace

void SetLabelText(QLabel* label, const QString& text) {
    if (label == nullptr) return;
    label->setText(text);
    // Place sets the property only on widgets it had to size itself. A label with a described
    // width has no such property, which reads as false, and keeps its geometry whatever the text.
    if (label->property(kAutoSize).toBool()) label->adjustSize();
}

FormBuilder::FormBuilder(QWidget* root, Interaction* interaction) : root_(root), interaction_(interaction) {}

QWidget* FormBuilder::Find(const std::string& name) const {
    const auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

void FormBuilder::Build(const ui::ControlList& controls) {
    for (const Control& control : controls) {
        // The first control keeps the name and the repeated one is not built. Controls that name
        // it as their owner therefore end up inside the first.
        if (widgets_.count(control.name) != 0) {
            problems_ << QStringLiteral("%1: the name is used twice").arg(FromUtf8(control.name));
            continue;
        }
        QWidget* owner = nullptr;
        if (control.kind != ControlKind::Form) {
            owner = Find(control.owner);
            if (owner == nullptr) {
                problems_
                    << QStringLiteral("%1: unknown owner %2").arg(FromUtf8(control.name), FromUtf8(control.owner));
                // The control is still built, on the root, so that one wrong owner name does not
                // lose it.
                owner = root_;
            }
        }
        QWidget* widget = Create(control, owner);
        if (widget == nullptr) continue;
        widgets_[control.name] = widget;
    }
    // Resolved only after the loop, because a label usually stands before the field it names.
    ResolveBuddies();
}

QWidget* FormBuilder::Create(const Control& control, QWidget* owner) {
    const QString name = FromUtf8(control.name);
    const QString caption = StartText(control);
    QWidget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::Form: {
            // Reached with no root only when none was passed in and no Form was built yet. A later
            // Form control reuses the same root and changes its name and title.
            if (root_ == nullptr) {
                auto* dialog = new QDialog;
                dialog->setFixedSize(control.width, control.height);
                // A position of 0, 0 counts as not given and leaves the placing of the dialog to
                // the system.
                if (control.left != 0 || control.top != 0) dialog->move(control.left, control.top);
                root_ = dialog;
            }
            root_->setObjectName(name);
            root_->setWindowTitle(caption);
            if (control.width > 0 && control.height > 0) root_->resize(control.width, control.height);
            if (control.fontHeight > 0) {
                // Set while the root is still without the children of this list, so they inherit
                // the pixel size that FitCaption measures from.
                QFont font = root_->font();
                font.setPixelSize(control.fontHeight);
                root_->setFont(font);
            }
            // Returns before the common steps below: a Form's hint, enabled state and visibility
            // are not applied.
            return root_;
        }
        case ControlKind::PageControl: widget = new PageControl(owner); break;
        case ControlKind::Page: {
            auto* pages = qobject_cast<PageControl*>(owner);
            auto* page = new QWidget;
            page->setObjectName(name);
            if (pages == nullptr) {
                problems_ << QStringLiteral("%1: its owner is no page control").arg(name);
                page->setParent(owner);
                return page;
            }
            // The page control takes over the page and its visibility, so a page skips the common
            // steps too, and its described position and size are not used.
            const int index = pages->AddPage(page, caption);
            pages->SetPageVisible(index, control.visible);
            page->setEnabled(control.enabled);
            return page;
        }
        case ControlKind::GroupBox: widget = new QGroupBox(caption, owner); break;
        case ControlKind::Panel: {
            auto* panel = new QFrame(owner);
            panel->setFrameShape(QFrame::StyledPanel);
            panel->setFrameShadow(QFrame::Raised);
            widget = panel;
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(caption, owner);
            if (control.centered) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            if (!control.buddy.empty()) pendingBuddies_.emplace_back(label, control.buddy);
            widget = label;
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(caption, owner);
            edit->setReadOnly(control.readOnly);
            // The constructor leaves the cursor at the end, which would show the tail of a text
            // longer than the field.
            edit->setCursorPosition(0);
            widget = edit;
            break;
        }
        case ControlKind::Button: widget = new QPushButton(caption, owner); break;
        case ControlKind::CheckBox: widget = new QCheckBox(caption, owner); break;
        case ControlKind::ComboBox: {
            auto* box = new ComboBox(owner);
            box->setEditable(!control.fixedList);
            // Text typed into an editable box is not added to its list when Enter is pressed.
            box->setInsertPolicy(QComboBox::NoInsert);
            for (const std::string& item : control.items) box->addItem(FromUtf8(item));
            if (box->isEditable()) {
                // Must follow the filling: the first item added to an empty box becomes current
                // and would replace the text.
                box->setEditText(caption);
            } else {
                // Undoes the automatic choice of the first item, so a fixed list starts with
                // nothing chosen; its caption is not shown.
                box->setCurrentIndex(-1);
            }
            widget = box;
            break;
        }
        case ControlKind::Grid: {
            auto* model = new ByteGridModel(control.rows, control.columns);
            auto* view = new ByteGridView(model, owner);
            // The model is made without a parent; this ties its life to the view's.
            model->setParent(view);
            if (control.rowHeight > 0) view->SetRowHeight(control.rowHeight);
            for (std::size_t c = 0; c < control.columnWidths.size(); ++c) {
                view->SetColumnWidth(static_cast<int>(c), control.columnWidths[c]);
            }
            view->SetEditable(!control.readOnly);
            FillGrid(*model, control);
            widget = view;
            break;
        }
        case ControlKind::ProgressBar: {
            auto* bar = new QProgressBar(owner);
            bar->setRange(0, 100);
            bar->setValue(0);
            bar->setTextVisible(false);
            widget = bar;
            break;
        }
        case ControlKind::Image: {
            auto* image = new QLabel(owner);
            image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = image;
            break;
        }
        case ControlKind::DirectoryEdit: {
            auto* edit = new DirectoryEdit(interaction_, owner);
            edit->SetText(caption);
            widget = edit;
            break;
        }
        case ControlKind::CheckList: widget = new QListWidget(owner); break;
        case ControlKind::TextBox: {
            auto* text = new QPlainTextEdit(caption, owner);
            // Lines are kept as typed: a list line broken on screen would read as two.
            text->setLineWrapMode(QPlainTextEdit::NoWrap);
            widget = text;
            break;
        }
        case ControlKind::Table: {
            auto* table = new QTableWidget(0, control.columns, owner);
            QStringList headers;
            for (const std::string& header : control.headers) headers << Tr(header);
            table->setHorizontalHeaderLabels(headers);
            for (std::size_t c = 0; c < control.columnWidths.size(); ++c) {
                table->setColumnWidth(static_cast<int>(c), control.columnWidths[c]);
            }
            // The last column fills the remaining room, so a width described for it gives way.
            table->horizontalHeader()->setStretchLastSection(true);
            table->verticalHeader()->hide();
            table->setEditTriggers(QAbstractItemView::NoEditTriggers);
            table->setSelectionBehavior(QAbstractItemView::SelectRows);
            widget = table;
            break;
        }
    }
    widget->setObjectName(name);
    if (!control.hint.empty()) widget->setToolTip(Tr(control.hint));
    // Comes before Place, whose size hint depends on the font, and before FitCaption, which starts
    // from this size.
    if (control.fontHeight > 0) {
        QFont font = widget->font();
        font.setPixelSize(control.fontHeight);
        widget->setFont(font);
    }
    Place(widget, control);
    // The grid is told its final size, read back after Place has filled in whatever the
    // description left open.
    if (auto* grid = qobject_cast<ByteGridView*>(widget)) grid->SetSize(grid->width(), grid->height());
    // A control without a width was sized to its text, so there is nothing to fit. For a width of
    // 75, a label has 75 pixels for its caption, a button 67 and a check box 55.
    if (control.width > 0 && !caption.isEmpty()) {
        // The room of a caption inside its control: buttons and check boxes keep their margins
        // and the check mark.
        switch (control.kind) {
            case ControlKind::Label: FitCaption(widget, caption, control.width); break;
            case ControlKind::Button: FitCaption(widget, caption, control.width - 8); break;
            case ControlKind::CheckBox: FitCaption(widget, caption, control.width - 20); break;
            default: break;
        }
    }
    widget->setEnabled(control.enabled);
    // An explicit hide keeps the widget hidden when its parent is shown; the others appear
    // together with the parent.
    if (!control.visible) widget->hide();
    return widget;
}

// A described size wins, then the kind's natural height, then the size hint. An edit of width 100
// and height 0 becomes 100 by 21; a label with neither takes both from its hint.
void FormBuilder::Place(QWidget* widget, const Control& control) {
    int width = control.width;
    int height = control.height > 0 ? control.height : NaturalHeight(control.kind);
    if (width <= 0 || height <= 0) {
        const QSize natural = widget->sizeHint();
        if (width <= 0) {
            width = natural.width();
            // Marks labels only, so that SetLabelText refits them when their text changes; that
            // refit replaces the height as well.
            widget->setProperty(kAutoSize, control.kind == ControlKind::Label);
        }
        if (height <= 0) height = natural.height();
    }
    widget->setGeometry(control.left, control.top, width, height);
}

void FormBuilder::ResolveBuddies() {
    std::vector<std::pair<QLabel*, std::string>> unresolved;
    for (auto& [label, buddy] : pendingBuddies_) {
        if (QWidget* target = Find(buddy)) {
            label->setBuddy(target);
        } else {
            unresolved.emplace_back(label, buddy);
        }
    }
    // What is still unresolved is kept for the next Build, whose list may bring the field.
    pendingBuddies_ = std::move(unresolved);
}

QStringList FormBuilder::Problems() const {
    QStringList problems = problems_;
    // Missing buddies are worked out at each call instead of being stored, so the complaint
    // disappears once a later list supplies the field.
    for (const auto& [label, buddy] : pendingBuddies_) {
        problems << QStringLiteral("%1: unknown buddy %2").arg(label->objectName(), FromUtf8(buddy));
    }
    return problems;
}

}  // namespace orvanta::app
