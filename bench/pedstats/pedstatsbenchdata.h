#pragma once
// A full pedstats.dat of invented values: a comment block and 99 stat lines.
#include <QString>

namespace pedbench {

inline QString fullFileText()
{
    QString text = QStringLiteral("# Benchmark data\r\n#\tName\t\tFlee\tHeading\r\n#\r\n");
    for (int i = 1; i <= 99; ++i) {
        QString name = QStringLiteral("STAT_BENCH_%1").arg(i);
        name.resize(20, u' ');
        text += name + QStringLiteral(" 20.0  7.5    %1  %2  50  50  1.0   1.0   %3\r\n")
                           .arg(i % 10 * 10, -2)
                           .arg(i % 7 * 10, -2)
                           .arg(i % 256);
    }
    return text;
}

} // namespace pedbench
