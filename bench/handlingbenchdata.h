#pragma once
// A full handling.cfg of 201 invented cars behind a comment block, columns
// split by tabs and blanks in turn.
#include "handling/model/handlingrecord.h"

#include <QByteArray>

inline QByteArray fullHandlingFile()
{
    QByteArray text = "; Benchmark data\r\n; (A) identifier\r\n; (B) mass\r\n;\r\n";
    const QByteArray columns = "1700.0 2.2 4.5 1.4 0.0 -0.1 -0.2 75 0.85 0.8 0.5 5 160.0 25.0 R P 8.0 0.55 0 "
                               "35.0 1.6 0.1 0.3 0.5 15000 0.25 -0.15 0.5 0002 0 3";
    for (int i = 0; i < tq::kHandlingSlots; ++i) {
        const QByteArray sep = i % 2 ? "\t" : "  ";
        text += "CAR" + QByteArray::number(i) + sep + QByteArray(columns).replace(" ", sep) + "\r\n";
    }
    return text + ";\r\n;the end\r\n";
}
