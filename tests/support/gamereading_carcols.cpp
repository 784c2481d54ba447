#include "support/gamereading.h"

namespace tq::game {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Up to `most` whole numbers read as "%d %d ..." reads them: each may follow
// the last without a blank ("4-5" is 4 and -5, "9.5" is 9 and stops);
// reading stops at the first field that is no number. Each is given as the
// game holds it, a 32-bit int ("04" and "+4" are 4).
QStringList wholeNumbers(const QByteArray &text, qsizetype at, int most)
{
    QStringList numbers;
    const qsizetype n = text.size();
    while (numbers.size() < most) {
        while (at < n && isSpace(text[at]))
            ++at;
        bool minus = false;
        if (at < n && (text[at] == '-' || text[at] == '+'))
            minus = text[at++] == '-';
        const qsizetype digits = at;
        while (at < n && text[at] >= '0' && text[at] <= '9')
            ++at;
        if (at == digits)
            break;
        quint32 value = 0;
        for (qsizetype k = digits; k < at; ++k)
            value = value * 10u + quint32(text[k] - '0');
        numbers << QString::number(static_cast<qint32>(minus ? 0u - value : value));
    }
    return numbers;
}

} // namespace

// Commas and control characters are blanks; blank lines and "#" lines are skipped. Outside a section
// "col" or "car" opens one, inside "end" closes it. A colour is its first
// three whole numbers, a car its name and the pairs of its first 16 numbers.
// All colours come first, then all cars: the game numbers colours by their
// place among the colours, wherever the car lines stand.
Reading readCarcols(const QByteArray &bytes)
{
    Reading colours;
    Reading cars;
    enum { None, Colours, Cars } section = None;
    for (QByteArray line : lines(bytes)) {
        for (char &c : line) {
            if (c == ',' || static_cast<unsigned char>(c) < 0x20)
                c = ' ';
        }
        qsizetype start = 0;
        while (start < line.size() && isBlank(line[start]))
            ++start;
        const QByteArray text = line.mid(start);
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        if (section == None) {
            if (text.startsWith("col"))
                section = Colours;
            else if (text.startsWith("car"))
                section = Cars;
            continue;
        }
        if (text.startsWith("end")) {
            section = None;
            continue;
        }
        if (section == Colours) {
            colours << (QStringList{QStringLiteral("colour")} << wholeNumbers(text, 0, 3));
            continue;
        }
        qsizetype at = 0;
        while (at < text.size() && isSpace(text[at]))
            ++at;
        const qsizetype nameStart = at;
        while (at < text.size() && !isSpace(text[at]))
            ++at;
        QStringList car{QStringLiteral("car"), QString::fromLatin1(text.mid(nameStart, at - nameStart))};
        QStringList numbers = wholeNumbers(text, at, 16);
        if (numbers.size() % 2 != 0)
            numbers.removeLast();
        cars << (car << numbers);
    }
    return colours + cars;
}

} // namespace tq::game
