#include "app/look.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace orvanta::app {

void ApplyLook(QApplication& application) {
    // Fusion looks the same on every desktop, so the fixed places and sizes of the controls hold.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(style);
    // The windows were drawn for an 11-pixel sans serif font; the condensed DejaVu face has the
    // Cyrillic letters and about that width.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    application.setApplicationDisplayName(QStringLiteral("Orvanta"));
}

}  // namespace orvanta::app
