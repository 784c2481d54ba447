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
    m_edited = 0;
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

void PedStatRecord::edit(int field, QStringView text)
{
    const QString before = (*this)[field];
    set(field, text);
    if ((*this)[field] != before)
        m_edited |= 1u << field;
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

std::optional<qint32> pedFlagBits(QStringView flags)
{
    return num::gameWhole(flags.toString());
}

bool pedFlagsInRange(QStringView flags)
{
    const std::optional<qint32> bits = pedFlagBits(flags);
    if (!bits)
        return true;
    // The digits the game reads, leading zeros aside, are those of the number
    // it holds unless it wrapped them.
    QStringView digits = flags;
    while (!digits.isEmpty() && (digits.front() == u' ' || (digits.front() >= u'\t' && digits.front() <= u'\r')))
        digits = digits.sliced(1);
    const bool minus = digits.startsWith(u'-');
    if (minus || digits.startsWith(u'+'))
        digits = digits.sliced(1);
    qsizetype end = 0;
    while (end < digits.size() && digits[end] >= u'0' && digits[end] <= u'9')
        ++end;
    digits = digits.first(end);
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return digits == QString::number(minus ? -qint64(*bits) : qint64(*bits));
}

std::optional<QString> withPedFlag(QStringView flags, int bit, bool on, int ticked)
{
    const std::optional<qint32> bits = pedFlagBits(flags);
    if (!bits)
        return QString::number(ticked);
    if (!pedFlagsInRange(flags))
        return std::nullopt;
    return QString::number(on ? (*bits | bit) : (*bits & ~bit));
}

QString pedFlagProblem(const PedStatRecord &record, int slot)
{
    if (pedFlagsInRange(record[PedStatRecord::Flags]))
        return {};
    return QStringLiteral("Cannot change the flags of stat %1 #%2: its Flags value %3 lies beyond the game's whole "
                          "numbers (%4 to %5)")
        .arg(QuoteText(record.value(PedStatRecord::Name)), QString::number(slot),
             QuoteText(record.value(PedStatRecord::Flags)), QString::number(-num::kGameWholeMax - 1),
             QString::number(num::kGameWholeMax));
}

} // namespace tq
