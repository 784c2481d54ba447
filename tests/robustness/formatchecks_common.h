#pragma once
// What the checks of every format share; each format's check lives in
// formatchecks_<format>.cpp.
#include "platform/model/textfile.h"
#include "support/gamereading.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace tq::robust {

inline const QString kVersion = QStringLiteral("V1.2");
inline const QString kDate = QStringLiteral("03/08/2002 09:05:07");

inline QString describeLoadFailure(const QString &error, const QString &fileName)
{
    if (error.isEmpty())
        return QStringLiteral("the read failed without saying why");
    if (!error.contains(fileName))
        return QStringLiteral("the read error does not name the file: ") + error;
    return {};
}

// A text for a message: control characters written as \xNN, so that a NUL
// does not cut the message short.
inline QString shown(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// A model kept for the whole run, emptied: the fuzzers run millions of
// inputs, and a fresh table of cars or weapons costs more than checking one.
template <class Model> inline Model &emptyModel(int which)
{
    static Model models[2];
    Model &m = models[which];
    QString error;
    (void)m.load(QString(), {}, error);
    return m;
}

// The first slot where two tables of texts differ, or -1.
template <class Table, class Same> inline int firstDifference(const Table &a, const Table &b, Same same)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i]))
            return static_cast<int>(i);
    }
    return -1;
}

inline QString roundTripBroken(const QString &file, const QString &what)
{
    return file + QStringLiteral(": ") + what;
}

// Saving the table read back must give the text it was read from. `save`
// fills a text and an error and returns whether it saved.
template <class Save> inline QString sameSecondSave(const QString &file, const QString &text, Save save)
{
    QString text2, error;
    if (!save(text2, error))
        return roundTripBroken(file, QStringLiteral("the file read back cannot be saved again: ") + error);
    if (text2 != text)
        return roundTripBroken(file, QStringLiteral("writing the file read back gives another text"));
    return {};
}

// Where a record's fields, each read alone with its conversion in `format`
// (scanLine's letters; fields past the format are words), first differ from
// the game's reading of the same line, `read`. When the game finds no value
// in a field it stops: of a line whose rest it `keepsWords`, the rest follows
// as written; otherwise it reads nothing more. `separator`: the field holds
// one of the game's separators, so the game parts it where the table does not.
struct FieldDifference {
    int field = -1;
    bool separator = false;
};
inline FieldDifference firstDifferenceFromGame(const QStringList &held, const QStringList &read, const char *format,
                                               bool keepsWords)
{
    const qsizetype converted = static_cast<qsizetype>(std::strlen(format));
    const qsizetype count = std::max(held.size(), read.size());
    bool asWritten = false;
    for (qsizetype k = 0; k < count; ++k) {
        const int field = static_cast<int>(k);
        const QString was = held.value(k);
        const QString game = read.value(k);
        if (asWritten || k >= converted) {
            if (was != game)
                return {field};
            continue;
        }
        const QByteArray bytes = toFileBytes(was);
        const char conversion[] = {format[k], '\0'};
        const QStringList value = game::scanLine(bytes, conversion, game::Rest::None);
        if (value.isEmpty()) {
            if (!keepsWords)
                return was.isEmpty() && !game.isEmpty() ? FieldDifference{field} : FieldDifference{};
            asWritten = true;
            if (was != game)
                return {field};
            continue;
        }
        if (value.front() != game)
            return {field};
        if (std::any_of(bytes.begin(), bytes.end(), game::isSpace))
            return {field, true};
        if (game::scanLine(bytes, conversion, game::Rest::Always).size() > 1) {
            // A number the file held with more after it ("9.5" where the game
            // reads a whole number): the game reads the rest as the next
            // field. The editor keeps such a value as read and the save writes
            // it so, which the comparison of the saved file holds; from here
            // on the game's reading follows its own misreading, not the table.
            return {};
        }
    }
    return {};
}

} // namespace tq::robust
