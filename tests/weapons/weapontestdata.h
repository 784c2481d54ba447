#pragma once
// Invented weapons for the weapon editor's tests.
#include <QString>
#include <QStringList>

namespace tq::test {

// Columns A to W of an invented weapon as the file holds them.
inline QStringList weaponColumns(const QString &name, const QString &flags = QStringLiteral("264"))
{
    QStringList c = QStringLiteral("INSTANT_HIT 30.0 250 400 17 25 0.0 0.0 0.0 0.0 0.1 0.8 0.05 WEAPON_hgun_body null "
                                   "6.0 15.0 7.0 7.0 172 0")
                        .split(u' ');
    c.prepend(name);
    c[21] = flags;
    return c;
}

inline QString weaponLine(const QString &name, const QString &flags = QStringLiteral("264"),
                          const QString &separator = QStringLiteral("\t"))
{
    return weaponColumns(name, flags).join(separator);
}

// A text of lines, each ended by CR LF.
inline QString crlfLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace tq::test
