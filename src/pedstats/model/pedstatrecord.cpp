#include "pedstats/model/pedstatrecord.h"

#include <algorithm>
#include <cstring>

namespace tq {

const std::array<const char *, PedStatRecord::kFieldCount> PedStatRecord::kFieldNames{
    "Name",       "FleeDistance", "HeadingChangeRate", "Fear",           "Temper",
    "Lawfulness", "Sexiness",     "AttackStrength",    "DefendWeakness", "Flags"};

const std::array<const char *, kPedFlagCount> PedFlagWords{"PUNCH_ONLY",      "CAN_KNEE_HEAD", "CAN_KICK",
                                                           "CAN_ROUND_HOUSE", "NO_DIVE",       "ONE_HIT_KNOCK_DOWN",
                                                           "SHOPPING_BAGS",   "GUN_PANIC"};

PedStatRecord::PedStatRecord()
{
    clear();
}

void PedStatRecord::clear()
{
    for (int f = 0; f < kFieldCount; ++f)
        m_fields[static_cast<std::size_t>(f)] = QString(kWidths[static_cast<std::size_t>(f)], u' ');
}

QString PedStatRecord::value(int field) const
{
    return trimBlanks((*this)[field]);
}

void PedStatRecord::set(int field, QStringView text)
{
    const qsizetype width = kWidths[static_cast<std::size_t>(field)];
    QString &f = m_fields[static_cast<std::size_t>(field)];
    // Written in place: a reader stores a thousand fields. The text may be a
    // view of this very field (then it stays valid: the size does not change,
    // and a shared buffer is left to its other owner).
    const qsizetype n = std::min(text.size(), width);
    f.resize(width);
    QChar *d = f.data();
    if (n > 0) // an empty view may hold no data at all
        std::memmove(static_cast<void *>(d), text.data(), static_cast<std::size_t>(n) * sizeof(QChar));
    std::fill(d + n, d + width, QChar(u' '));
}

QStringView trimBlanksView(QStringView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.sliced(from, to - from);
}

QString trimBlanks(QStringView text)
{
    return trimBlanksView(text).toString();
}

std::optional<int> pedFlagValue(QStringView flags)
{
    const QStringView t = trimBlanksView(flags);
    // Flags is four characters wide, so a plain number never overflows.
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    int value = 0;
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString withPedFlag(QStringView flags, int bit, bool on, int ticked)
{
    const std::optional<int> value = pedFlagValue(flags);
    if (!value)
        return QString::number(ticked);
    return QString::number(on ? (*value | bit) : (*value & ~bit));
}

} // namespace tq
