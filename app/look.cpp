#include "app/look.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include "app/desktop_platform.h"

namespace orvanta::app {

void ApplyLook(QApplication& application) {
    if (QStyle* style = QStyleFactory::create(WidgetStyleName())) QApplication::setStyle(style);
    // The windows were drawn for an 11-pixel sans serif font; the condensed DejaVu face has the
    // Cyrillic letters and about that width, on every system.
    LoadProgramFonts();
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    application.setApplicationDisplayName(QStringLiteral("Orvanta"));
}

}  // namespace orvanta::app
