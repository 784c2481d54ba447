#pragma once
// A full pedgrp.dat of invented areas: a header block and 100 area lines whose
// names are separated by commas, tabs and blanks in turn.
#include <QString>

inline QString fullPedGroupsText()
{
    QString text = QStringLiteral("# Benchmark ped groups\r\n# eight peds, then the area's name\r\n\r\n");
    const QString peds[] = {QStringLiteral("male01"), QStringLiteral("female01"), QStringLiteral("gang01"),
                            QStringLiteral("fatmale01"), QStringLiteral("cop"), QStringLiteral("b_wom2"),
                            QStringLiteral("criminal01"), QStringLiteral("medic")};
    const QString seps[] = {QStringLiteral(",\t\t"), QStringLiteral("\t"), QStringLiteral(", ")};
    for (int i = 0; i < 100; ++i) {
        const QString &sep = seps[i % 3];
        for (int k = 0; k < 8; ++k)
            text += peds[(i + k) % 8] + (k < 7 ? sep : QStringLiteral("\t"));
        text += QStringLiteral("# Area-number %1\r\n").arg(i + 1);
    }
    return text;
}
