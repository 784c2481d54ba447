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
    s.setValue(key, value);
    s.sync();
}

} // namespace tq::reg
