#include "pedstats/model/pedstatrecord.h"

#include "platform/model/numbers.h"
#include "shell/model/miscfunctions.h"

#include <algorithm>
#include <functional>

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
    // One shared blank text per field: a table of 99 free slots allocates nothing.
    static const std::array<QString, kFieldCount> blanks = [] {
        std::array<QString, kFieldCount> b;
        for (std::size_t f = 0; f < b.size(); ++f)
            b[f] = QString(kWidths[f], u' ');
        return b;
    }();
    m_fields = blanks;
}

QString PedStatRecord::value(int field) const
{
    return trimBlanks((*this)[field]);
}

void PedStatRecord::set(int field, QStringView text)
{
    // The width only aligns the columns: a shorter value is padded, a longer
    // one is kept whole, as the game reads it.
    const qsizetype width = kWidths[static_cast<std::size_t>(field)];
    QString &f = m_fields[static_cast<std::size_t>(field)];
    const std::less<const QChar *> before;
    if (!text.isEmpty() && !before(text.data(), f.constData()) && before(text.data(), f.constData() + f.size())) {
        // A view of this very field: resizing would move or cut what it shows.
        const QString copy = text.toString();
        set(field, copy);
        return;
    }
    // Written in place: a reader stores a thousand fields.
    const qsizetype n = text.size();
    const qsizetype size = std::max(n, width);
    f.resize(size);
    QChar *d = f.data();
    if (n > 0) // an empty view may hold no data at all
        std::copy(text.begin(), text.end(), d);
    std::fill(d + n, d + size, QChar(u' '));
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

std::optional<qint64> pedFlagValue(QStringView flags)
{
    const QStringView t = trimBlanksView(flags);
    if (t.isEmpty())
        return std::nullopt;
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const double value = num::fileNumber(t.toString());
    return value > kPedFlagsMax ? kPedFlagsMax + 1 : static_cast<qint64>(value);
}

std::optional<QString> withPedFlag(QStringView flags, int bit, bool on, int ticked)
{
    const std::optional<qint64> value = pedFlagValue(flags);
    if (!value)
        return QString::number(ticked);
    if (*value > kPedFlagsMax)
        return std::nullopt;
    return QString::number(on ? (*value | bit) : (*value & ~qint64(bit)));
}

QString pedFlagProblem(const PedStatRecord &record, int slot)
{
    const std::optional<qint64> value = pedFlagValue(record[PedStatRecord::Flags]);
    if (!value || *value <= kPedFlagsMax)
        return {};
    return QStringLiteral("Cannot change the flags of stat %1 #%2: its Flags value %3 is larger than %4")
        .arg(QuoteText(record.value(PedStatRecord::Name)), QString::number(slot),
             QuoteText(record.value(PedStatRecord::Flags)), QString::number(kPedFlagsMax));
}

} // namespace tq
