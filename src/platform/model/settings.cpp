#include "platform/model/settings.h"

#include <QSettings>

namespace tq::reg {

QString get(const QString &key)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZOLT"), QStringLiteral("Tarnquill"));
    s.beginGroup(QStringLiteral("Editor"));
    return s.value(key).toString();
}

void set(const QString &key, const QString &value)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZOLT"), QStringLiteral("Tarnquill"));
    s.beginGroup(QStringLiteral("Editor"));
    // Every start stores the program's folder again: an unchanged value is not
    // written, so a start does not rewrite and flush the settings file.
    if (s.contains(key) && s.value(key).toString() == value)
        return;
    s.setValue(key, value);
    s.sync();
}

} // namespace tq::reg
