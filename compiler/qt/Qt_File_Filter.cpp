/*
 * Converts a '|'-separated list of description and pattern pairs into Qt's ';;'-joined filter.
 * Each description gets its patterns in brackets, with ';' turned into spaces.
 */
#include "Qt_File_Filter.h"

#include "media/platform/qt/Qt_Canvas.h"

#include <QStringList>

QString Qt_File_Filter(const std::string& Filter) {
    const QStringList parts = To_QString(Filter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs: even indexes are descriptions, and the odd index after each holds
    // its patterns.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        if (patterns.isEmpty()) patterns = QStringLiteral("*");
        // A lone empty last part, as left by a trailing '|', adds no filter.
        if (description.isEmpty() && patterns == QStringLiteral("*") && i + 1 >= parts.size()) continue;
        const QString as_written = QLatin1Char('(') + patterns + QLatin1Char(')');
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString bracketed = QLatin1Char('(') + patterns + QLatin1Char(')');
        // Example: "Maps (*.txt;*.map)|*.txt;*.map" matches as_written, so its bracket is replaced
        // and it becomes "Maps (*.txt *.map)".
        if (description.endsWith(bracketed))
            filters.push_back(description);
        else if (description.endsWith(as_written))
            filters.push_back(description.chopped(as_written.size()) + bracketed);
        else if (description.isEmpty())
            filters.push_back(bracketed);
        else
            filters.push_back(description + QLatin1Char(' ') + bracketed);
    }
    return filters.join(QStringLiteral(";;"));
}
