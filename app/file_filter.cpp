/*
 * Splits the filter at every bar and turns each description with its patterns into one Qt entry.
 */
#include "app/file_filter.h"

#include <QStringList>

#include "app/text_codec.h"

namespace orvanta::app {

QString QtFileFilter(std::string_view pairs) {
    const QStringList parts = FromUtf8(pairs).split(QLatin1Char('|'));
    QStringList entries;
    // A last description without patterns is dropped, and empty input gives an empty filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            for (const QString& spelling : {pattern.toLower(), pattern.toUpper()}) {
                // "*.*" is the same in both cases, so it is listed once.
                if (!patterns.contains(spelling)) patterns << spelling;
            }
        }
        entries << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace orvanta::app
