#pragma once
// Damaged versions of a good file, the same for every format: what a crash, a
// bad copy, another editor or another program can leave behind.
#include <QByteArray>
#include <QList>
#include <QStringList>

namespace tq::test {

// The line ends of a file, whichever it uses.
inline QList<QByteArray> fileLines(const QByteArray &bytes)
{
    QByteArray text = bytes;
    text.replace("\r\n", "\n").replace('\r', '\n');
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

inline QByteArray joinCrLf(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + "\r\n";
    return out;
}

// The file cut off in the middle of line `line` (1-based).
inline QByteArray truncatedMidLine(const QByteArray &good, int line)
{
    const QList<QByteArray> lines = fileLines(good);
    QByteArray out = joinCrLf(lines.mid(0, line - 1));
    return out + lines.value(line - 1).left(lines.value(line - 1).size() / 2);
}

// Every byte value, lines included.
inline QByteArray binaryBytes()
{
    QByteArray out;
    for (int round = 0; round < 4; ++round) {
        for (int b = 0; b < 256; ++b)
            out += static_cast<char>((b * 37 + round * 11) & 0xFF);
    }
    return out;
}

inline QByteArray nulBytes(int count) { return QByteArray(count, '\0'); }

inline QByteArray oneMegabyteLine(char c) { return QByteArray(1 << 20, c); }

inline QByteArray loneCrLineEnds(const QByteArray &good)
{
    QByteArray out = good;
    return out.replace("\r\n", "\r");
}

inline QByteArray utf8Bom(const QByteArray &good) { return QByteArray("\xEF\xBB\xBF") + good; }

inline QByteArray utf16(const QByteArray &good)
{
    QByteArray out("\xFF\xFE");
    for (char c : good)
        out += QByteArray(1, c) + QByteArray(1, '\0');
    return out;
}

} // namespace tq::test
