#include "support/gamereading_ide.h"
#include "support/gamereading.h"

#include <algorithm>

namespace tq::game {

namespace {
// Commas and control characters count as blanks.
bool isGap(char c)
{
    return c == ' ' || c == ',' || static_cast<unsigned char>(c) < 0x20;
}

constexpr const char *kSections[] = {"objs", "tobj", "hier", "cars", "peds", "path", "2dfx"};
} // namespace

// Objects are read by their mesh count: one to three draw distances before the
// flags; timed objects add the hours they show. Effects and paths are kept as
// words.
const char *ideLineFormat(const QByteArray &section, const QByteArray &line)
{
    if (section == "cars")
        return "dssssssddxdf";
    if (section == "peds")
        return "dsssssx";
    if (section == "hier")
        return "dss";
    if (section == "objs" || section == "tobj") {
        const QStringList head = scanLine(line, "dssd", Rest::None);
        const int meshes = head.size() == 4 ? head[3].toInt() : 0;
        static const char *const kObjs[] = {"dssdfd", "dssdffd", "dssdfffd"};
        static const char *const kTobj[] = {"dssdfddd", "dssdffddd", "dssdfffddd"};
        if (meshes >= 1 && meshes <= 3)
            return (section == "objs" ? kObjs : kTobj)[meshes - 1];
        return "dssd";
    }
    return "";
}

// Records of the definition sections are filed under their ids, so their order
// is not part of the reading: they come first, sorted. Effects and paths are
// read in file order and follow. Each line is read in one pass (ids, counts,
// frequency, level and wheel ids whole, the vehicle rules and a ped's vehicle
// mask hexadecimal); the words the game leaves unread follow as written, but
// for a ped line, whose rest is never read.
Reading readIde(const QByteArray &bytes)
{
    Reading definitions;
    Reading ordered;
    QByteArray section;
    for (QByteArray line : lines(bytes)) {
        for (char &c : line) {
            if (isGap(c))
                c = ' ';
        }
        qsizetype start = 0;
        while (start < line.size() && line[start] == ' ')
            ++start;
        line = line.mid(start);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (section.isEmpty()) {
            for (const char *word : kSections) {
                if (line.startsWith(word)) {
                    section = word;
                    break;
                }
            }
            continue;
        }
        if (line.startsWith("end")) {
            section.clear();
            continue;
        }
        QStringList record{QString::fromLatin1(section)};
        record << scanLine(line, ideLineFormat(section, line), section == "peds" ? Rest::None : Rest::Always);
        (section == "path" || section == "2dfx" ? ordered : definitions) << record;
    }
    std::stable_sort(definitions.begin(), definitions.end(),
                     [](const QStringList &a, const QStringList &b) { return a < b; });
    return definitions + ordered;
}

} // namespace tq::game
