#include "platform/model/textfile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace tq {

QString fromFileBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

QByteArray toFileBytes(const QString &text)
{
    return text.toLatin1();
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

QStringList splitGameLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = text.indexOf(u'\n', start);
        const qsizetype next = end < 0 ? n : end + 1;
        if (end < 0)
            end = n;
        else if (end > start && text[end - 1] == u'\r')
            --end;
        lines << text.mid(start, end - start);
        start = next;
    }
    return lines;
}

bool readTextFile(const QString &path, QString &text, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot read '%1': %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    text = fromFileBytes(file.readAll());
    return true;
}

namespace {

// Writes `bytes` whole through a QSaveFile. Qt 6.4 commits a QSaveFile even
// after a failed write (a full disk leaves a cut-short file and commit()
// true), so every step is checked and the temporary file dropped on any
// failure: the old file then stays as it was. Qt does not always say why a
// write failed ("Unknown error"); the system's reason is taken then.
bool saveWhole(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile file(path);
    const auto describe = [&](const QString &reason) {
        error = QStringLiteral("Cannot write '%1': %2").arg(QDir::toNativeSeparators(path), reason);
    };
    if (!file.open(QIODevice::WriteOnly)) {
        describe(file.errorString());
        return false;
    }
    errno = 0;
    bool ok = file.write(bytes) == bytes.size();
    int systemError = errno;
    if (ok) {
        errno = 0;
        ok = file.flush();
        systemError = errno;
    }
    if (!ok || file.error() != QFileDevice::NoError) {
        describe(systemError != 0 ? QString::fromLocal8Bit(std::strerror(systemError)) : file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        describe(file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool writeTextFile(const QString &path, const QString &text, QString &error)
{
    return saveWhole(path, toFileBytes(text), error);
}

bool copyFileOver(const QString &source, const QString &target, QString &error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot read '%1': %2").arg(QDir::toNativeSeparators(source), in.errorString());
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        error = QStringLiteral("Cannot read '%1': %2").arg(QDir::toNativeSeparators(source), in.errorString());
        return false;
    }
    return saveWhole(target, bytes, error);
}

} // namespace tq
