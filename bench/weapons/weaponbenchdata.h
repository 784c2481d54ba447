#pragma once
// A weapon.dat of 101 invented weapons behind a comment block, columns split
// by tabs and blanks in turn.
#include "weapons/model/weaponrecord.h"

#include <QString>

inline QString fullWeaponFileText()
{
    QString text = QStringLiteral("# Benchmark data\r\n#\r\n# A\t\tB\t\tC\r\n");
    const QString columns = QStringLiteral("INSTANT_HIT 30.0 250 400 17 25 0.0 0.0 0.0 0.0 0.1 0.8 0.05 "
                                           "WEAPON_hgun_body null 6.0 15.0 7.0 7.0 172 264");
    for (int i = 0; i < tq::kWeaponSlots; ++i) {
        const QString sep = i % 2 ? QStringLiteral("\t") : QStringLiteral("  ");
        text += QStringLiteral("Weapon%1").arg(i) + sep + QString(columns).replace(u' ', sep) + QStringLiteral("\r\n");
    }
    return text + QStringLiteral("\r\nENDWEAPONDATA\r\n");
}
