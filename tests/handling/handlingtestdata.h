#pragma once
#include "handling/model/handlingrecord.h"

#include <QString>
#include <QStringList>

// Cars that pass every test of the error report, for tables built in tests.
namespace tq::test {

// Columns B to AF of a car as the file holds them (codes, not words).
inline QStringList validColumns()
{
    return QStringLiteral("1700.0 2.2 4.5 1.4 0.0 -0.1 -0.2 75 0.85 0.8 0.5 5 160.0 25.0 R P 8.0 0.55 0 35.0 "
                          "1.6 0.1 0.3 0.5 15000 0.25 -0.15 0.5 0002 0 3")
        .split(u' ');
}

// A data line of a car, its columns joined by `separator`.
inline QString carLine(const QString &name, const QString &separator = QStringLiteral("\t"))
{
    return name + separator + validColumns().join(separator);
}

// The same car as the table holds it (words for the codes).
inline HandlingRecord validCar(const QString &name)
{
    HandlingRecord record;
    record[HandlingRecord::Name] = name;
    const QStringList columns = validColumns();
    for (int k = 1; k < HandlingRecord::kFieldCount; ++k)
        record[k] = handlingCodeToWord(k, columns[k - 1]);
    return record;
}

} // namespace tq::test
