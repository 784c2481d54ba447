#pragma once
// Path files in the game's format, invented: a count line, then one point a
// line, "x y z" with four decimals each.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cmath>

// A loop of points around (cx, cy).
inline QByteArray pathFile(int points, double cx, double cy, double radius)
{
    QByteArray text = QByteArray::number(points) + "\r\n";
    for (int i = 0; i < points; ++i) {
        const double a = 6.283185307 * i / points;
        text += QByteArray::number(cx + radius * std::cos(a), 'f', 4) + ' '
                + QByteArray::number(cy + radius * 0.7 * std::sin(3 * a), 'f', 4) + " 12.5000\r\n";
    }
    return text;
}

// Writes the six path files of a game folder's data/paths into `folder`, of
// the game's size (about 2,000 points in all) times `scale`. Returns their
// names, or none when a file cannot be written.
inline QStringList writePathFiles(const QString &folder, int scale = 1)
{
    QDir().mkpath(folder);
    const char *names[] = {"flight.dat", "flight2.dat", "flight3.dat", "tracks.dat", "tracks2.dat", "tracks3.dat"};
    const int points[] = {360, 330, 300, 380, 330, 300};
    QStringList written;
    for (int i = 0; i < 6; ++i) {
        QFile file(folder + u'/' + QLatin1String(names[i]));
        if (!file.open(QIODevice::WriteOnly)
            || file.write(pathFile(points[i] * scale, -500 + 200 * i, 300 - 150 * i, 800 + 250 * i)) < 0)
            return {};
        written << file.fileName();
    }
    return written;
}
