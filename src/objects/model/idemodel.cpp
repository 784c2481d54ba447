#include "objects/model/idemodel.h"

#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "shell/model/miscfunctions.h"

#include <QIODevice>

#include <cmath>

namespace tq {

const char *const HeaderAddress = "tarnquill.example.org";

IdeModel::IdeModel() = default;

DefTable &IdeModel::table(IdeKind kind)
{
    switch (kind) {
    case IdeKind::Ped:
        return PedDefs;
    case IdeKind::Car:
        return CarDefs;
    case IdeKind::Wheel:
        return WheelDefs;
    case IdeKind::Weapon:
        return WeaponDefs;
    case IdeKind::Cutscene:
        return CutsceneDefs;
    case IdeKind::Misc:
        break;
    }
    return MiscDefs;
}

const DefTable &IdeModel::table(IdeKind kind) const
{
    return const_cast<IdeModel *>(this)->table(kind);
}

// -- Reading

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The id of a definition line: the text before its first comma as a whole
// number of 16 bits, blanks around it allowed and a fraction rounded (halves
// to the even number). The file's numbers always use ".".
bool readId(QStringView text, int &id)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= u'0' && text[i] <= u'9')
            digits = true;
        else if (text[i] == u'.' && !point)
            point = true;
        else
            return false;
    }
    if (!digits)
        return false;
    if (!point && text.size() <= 6) {
        // The usual case, a plain whole number, without a conversion through double.
        int v = 0;
        for (const QChar c : text) {
            if (c != u'-' && c != u'+')
                v = v * 10 + (c.unicode() - u'0');
        }
        v = text.front() == u'-' ? -v : v;
        if (v < -32768 || v > 32767)
            return false;
        id = v;
        return true;
    }
    const double value = std::nearbyint(text.toString().toDouble());
    if (!(value >= -32768.0 && value <= 32767.0))
        return false;
    id = static_cast<int>(value);
    return true;
}

// A comment line: "#" first, or first after indentation (a "#" line with a
// comma must not be taken for a definition).
bool isComment(QStringView line)
{
    for (const QChar c : line) {
        if (!isBlank(c))
            return c == u'#';
    }
    return false;
}

} // namespace

bool ParseDefinitionLine(Definition &record, const DefTableInfo &table, QStringView line)
{
    // Blanks and tabs vanish wherever they stand; every comma ends a field, and
    // so does the end of the line.
    // A ped line ends at its first "#": the writer puts a remark there, right
    // after the mask or, when the last fields are empty, after an earlier one.
    if (table.kind == IdeKind::Ped) {
        const qsizetype hash = line.indexOf(u'#');
        if (hash >= 0)
            line.truncate(hash);
    }
    bool labelled = false;
    int k = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size() && k <= table.fieldCount; ++i) {
        if (i < line.size() && line[i] != u',')
            continue;
        // Field k - 1 of the record; field 0 of the line is the id.
        if (k >= 1) {
            QStringView field = line.sliced(start, i - start);
            while (!field.isEmpty() && isBlank(field.front()))
                field = field.sliced(1);
            while (!field.isEmpty() && isBlank(field.back()))
                field.chop(1);
            QString &slot = record[static_cast<std::size_t>(k - 1)];
            if (!field.contains(u' ') && !field.contains(u'\t')) {
                slot = field.toString();
            } else {
                slot.clear();
                for (const QChar c : field) {
                    if (!isBlank(c))
                        slot += c;
                }
            }
            if (k - 1 == table.labelField)
                labelled = true;
        }
        ++k;
        start = i + 1;
    }
    return labelled;
}

bool IdeModel::readInto(const QString &text, const EventPump &pump, QString &error, const QString &fileName,
                        std::vector<std::pair<IdeKind, int>> &labels)
{
    const QStringList lines = splitLines(text);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString &line = lines[n];
        const qsizetype comma = line.indexOf(u',');
        if (comma >= 0 && !isComment(line)) {
            int id = 0;
            if (!readId(QStringView(line).first(comma), id)) {
                error = (fileName.isEmpty() ? QString() : QuoteText(fileName) + QStringLiteral(", "))
                        + QStringLiteral("line %1: the id %2 is not a whole number from -32768 to 32767")
                              .arg(n + 1)
                              .arg(QuoteText(line.left(comma).trimmed()));
                return false;
            }
            if (const DefTableInfo *info = defTableOfId(id)) {
                if (ParseDefinitionLine(table(info->kind)[id], *info, line))
                    labels.emplace_back(info->kind, id);
            }
        }
        if (pump)
            pump();
    }
    return true;
}

bool IdeModel::load(const QString &text, const EventPump &pump, QString &error, const QString &fileName,
                    const LabelSink &labelled)
{
    // Read into a copy, so that a damaged line leaves nothing half-read.
    IdeModel read(*this);
    std::vector<std::pair<IdeKind, int>> labels;
    if (!read.readInto(text, pump, error, fileName, labels))
        return false;
    *this = std::move(read);
    if (labelled) {
        for (const auto &[kind, id] : labels)
            labelled(kind, id);
    }
    return true;
}

bool IdeModel::load(QIODevice &device, const EventPump &pump, QString &error, const QString &fileName,
                    const LabelSink &labelled)
{
    return load(fromFileBytes(device.readAll()), pump, error, fileName, labelled);
}

// -- Writing

QString GangTags(const QString &modelName)
{
    static const struct {
        const char *a;
        const char *b;
        const char *tag;
    } kGangs[] = {
        {"gang01", "gang02", "[mafia]"},  {"gang03", "gang04", "[triad]"},     {"gang05", "gang06", "[diablo]"},
        {"gang07", "gang08", "[yakuza]"}, {"gang09", "gang10", "[yardie]"},    {"gang11", "gang12", "[colombian]"},
        {"gang13", "", "[red jack]"},     {"gang14", "", "[purple nine]"},
    };
    for (const auto &g : kGangs) {
        if (modelName == QLatin1String(g.a) || (*g.b && modelName == QLatin1String(g.b)))
            return QLatin1String(g.tag);
    }
    return {};
}

QString PedLineComment(const QString &vehicleMask, const QString &modelName)
{
    quint64 value = 0;
    int digits = 0;
    const QString number = readHexMask(vehicleMask, value, digits) ? QString::number(value) : QStringLiteral("?");
    return QStringLiteral("\t# ") + number + u' ' + GangTags(modelName);
}

QString definitionProblem(const DefTableInfo &table, int id, const Definition &record)
{
    const auto problem = [&](int k, const QString &what) {
        const QString name = record[static_cast<std::size_t>(table.keyField)];
        return QStringLiteral("%1 %2 %3, %4 (%5) %6")
            .arg(QLatin1String(table.word))
            .arg(id)
            .arg(QuoteText(name), QLatin1String(table.columns[static_cast<std::size_t>(k)].title),
                 QLatin1String(table.columns[static_cast<std::size_t>(k)].name), what);
    };
    int lastFilled = -1;
    for (int k = 0; k < table.fieldCount; ++k) {
        if (!record[static_cast<std::size_t>(k)].isEmpty())
            lastFilled = k;
    }
    for (int k = 0; k < table.fieldCount; ++k) {
        const QString &text = record[static_cast<std::size_t>(k)];
        if (text.isEmpty() && k < lastFilled)
            return problem(k, QStringLiteral("is empty while a later field is not, so the later fields would be "
                                             "read one column to the left"));
        for (const QChar c : text) {
            if (c == u' ' || c == u'\t' || c == u',')
                return problem(k, QStringLiteral("holds a blank, tab or comma"));
            if (c == u'\r' || c == u'\n')
                return problem(k, QStringLiteral("holds a line break"));
            if (c.unicode() > 0xFF)
                return problem(k, QStringLiteral("holds the character '%1', which the file cannot hold").arg(c));
            if (c == u'#' && table.kind == IdeKind::Ped)
                return problem(k, QStringLiteral("holds a '#', which would read back as a comment"));
        }
    }
    return {};
}

namespace {

// Appends what PadField(text, widthClass, 0) gives, without a string of its
// own for each field: nothing for an empty field, else the field, a comma and
// the tabs of its class.
void appendPadded(QString &out, const QString &text, int widthClass)
{
    const qsizetype n = text.size();
    if (n == 0)
        return;
    const int tabs = widthClass == 1 ? 1 : widthClass == 0 ? (n < 7 ? 2 : 1) : (n <= 6 ? 3 : n <= 14 ? 2 : 1);
    out += text;
    out += u',';
    for (int i = 0; i < tabs; ++i)
        out += u'\t';
}

void appendTitleLine(QString &out, const DefTableInfo &t)
{
    out += QStringLiteral("# ") + PadField(QStringLiteral("ID"), t.idTitleClass, 1);
    for (int k = 0; k < t.fieldCount; ++k) {
        const DefColumn &c = t.columns[static_cast<std::size_t>(k)];
        out += PadField(QLatin1String(c.title), c.titleClass, 1);
    }
    out += QStringLiteral("\r\n");
}

// The list comment, the title line, an empty line and the records.
void appendList(QString &out, const DefTable &table)
{
    const DefTableInfo &t = table.info();
    out += QLatin1String(t.heading) + QStringLiteral("\r\n");
    appendTitleLine(out, t);
    out += QStringLiteral("\r\n");
    for (int id = t.first; id <= t.last; ++id) {
        if (!table.exists(id))
            continue;
        const Definition &r = table[id];
        appendPadded(out, QString::number(id), 1);
        for (int k = 0; k < t.fieldCount; ++k)
            appendPadded(out, r[static_cast<std::size_t>(k)], t.columns[static_cast<std::size_t>(k)].dataClass);
        // The line always holds its id, a comma and a tab: the cut stays inside it.
        out.chop(2);
        if (t.kind == IdeKind::Ped)
            out += PedLineComment(r[PedDef::VehicleMask], r[PedDef::ModelName]);
        out += QStringLiteral("\r\n");
    }
}

void appendLines(QString &out, std::initializer_list<const char *> lines)
{
    for (const char *l : lines)
        out += QLatin1String(l) + QStringLiteral("\r\n");
}

} // namespace

bool IdeModel::fileText(const QString &versionNumber, const QString &dateTimeText, QString &text, QString &error,
                        const QString &path) const
{
    for (const IdeKind kind : {IdeKind::Wheel, IdeKind::Weapon, IdeKind::Misc, IdeKind::Cutscene, IdeKind::Car,
                               IdeKind::Ped}) {
        const DefTable &t = table(kind);
        for (int id = t.info().first; id <= t.info().last; ++id) {
            if (!t.exists(id))
                continue;
            const QString problem = definitionProblem(t.info(), id, t[id]);
            if (!problem.isEmpty()) {
                const QString file = path.isEmpty() ? QStringLiteral("default.ide") : path;
                error = QStringLiteral("%1 was not saved: %2").arg(QuoteText(file), problem);
                return false;
            }
        }
    }

    QString out;
    out.reserve(32 * 1024);
    out += QStringLiteral("# Default.IDE file Generated By Tarnquill ") + versionNumber + QStringLiteral(" [")
           + QLatin1String(HeaderAddress) + QStringLiteral("] On ") + dateTimeText + QStringLiteral("\r\n");
    appendLines(out, {"", "objs", ""});
    appendList(out, WheelDefs);
    appendLines(out, {""});
    appendList(out, WeaponDefs);
    appendLines(out, {"", "# 190, car_door", "# 191, car_bumper", "# 192, car_panel", "# 193, car_bonnet",
                      "# 194, car_boot", "# 195, car_wheel", "# 196, bodypart_A", "# 197, bodypart_B", ""});
    appendList(out, MiscDefs);
    appendLines(out, {"", "end", "", "hier", ""});
    appendList(out, CutsceneDefs);
    appendLines(out, {"", "end", "", "cars", ""});
    appendList(out, CarDefs);
    appendLines(out, {"", "end", "", "peds", ""});
    appendList(out, PedDefs);
    appendLines(out, {"", "end"});
    text = std::move(out);
    return true;
}

// -- Where the file lives

QString ideFilePath()
{
    return gameDataFile(QStringLiteral("default.ide"));
}

bool ideTargetPath(bool RootFolder, QString &path, QString &error)
{
    if (RootFolder) {
        path = rootFolder() + QStringLiteral("default.ide");
        return true;
    }
    if (reg::get(kDirPath).isEmpty()) {
        error = QStringLiteral("No game folder is set, so default.ide cannot be saved into it");
        return false;
    }
    path = ideFilePath();
    return true;
}

} // namespace tq
