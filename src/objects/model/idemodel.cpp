#include "objects/model/idemodel.h"

#include "platform/model/folders.h"
#include "platform/model/numbers.h"
#include "platform/model/settings.h"
#include "shell/model/miscfunctions.h"

#include <QHash>
#include <QIODevice>
#include <QRegularExpression>

#include <cmath>
#include <limits>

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

// The game counts commas and control characters (tabs among them) as blanks.
bool isGap(QChar c)
{
    return c == u' ' || c == u',' || c.unicode() < 0x20;
}

QStringView skipGaps(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isGap(text[i]))
        ++i;
    return text.sliced(i);
}

// The id of a definition line: a whole number of 16 bits, as the game reads
// it whole ("90.5" would leave ".5" to the next field). "+" and leading zeros
// are allowed; the writer writes the plain number.
bool readId(QStringView text, int &id)
{
    qsizetype i = (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) ? 1 : 0;
    if (i == text.size())
        return false;
    long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > 32768)
            return false;
    }
    value = text[0] == u'-' ? -value : value;
    if (value > 32767)
        return false;
    id = static_cast<int>(value);
    return true;
}

// The sections as the game knows them; the first four are where the tables
// are written, in the writer's order.
constexpr const char *kSectionWords[] = {"objs", "hier", "cars", "peds", "tobj", "path", "2dfx"};
constexpr int kNoSection = -1;

int openedSection(QStringView line)
{
    for (int s = 0; s < static_cast<int>(std::size(kSectionWords)); ++s) {
        if (line.startsWith(QLatin1String(kSectionWords[s])))
            return s;
    }
    return kNoSection;
}

// The section a table is read from and written into.
int sectionOf(IdeKind kind)
{
    switch (kind) {
    case IdeKind::Cutscene:
        return 1;
    case IdeKind::Car:
        return 2;
    case IdeKind::Ped:
        return 3;
    default:
        return 0;
    }
}

QString lineError(const QString &fileName, qsizetype n, const QString &what)
{
    return (fileName.isEmpty() ? QString() : QuoteText(fileName) + QStringLiteral(", "))
           + QStringLiteral("line %1: ").arg(n + 1) + what;
}

// Why a line of a definition section does not start with an id: most often
// the section before it has no "end", or the id is glued to the name.
QString idProblem(QStringView first, QStringView line, int section, qsizetype sectionLine)
{
    const int opened = openedSection(line);
    if (opened != kNoSection)
        return QStringLiteral("this line opens the %1 section, but the %2 section opened on line %3 has no "
                              "'end' line before it")
            .arg(QLatin1String(kSectionWords[opened]), QLatin1String(kSectionWords[section]))
            .arg(sectionLine + 1);
    qsizetype digits = (first.front() == u'-' || first.front() == u'+') ? 1 : 0;
    const qsizetype sign = digits;
    while (digits < first.size() && first[digits] >= u'0' && first[digits] <= u'9')
        ++digits;
    if (digits > sign && digits == first.size())
        return QStringLiteral("the id %1 is not from -32768 to 32767").arg(QuoteText(first.toString()));
    QString why = QStringLiteral("the line starts with no id: %1 is not a whole number").arg(QuoteText(first.toString()));
    if (digits > sign && first[digits].isLetter())
        why += QStringLiteral(" (a blank or comma must follow the id %1)").arg(first.first(digits).toString());
    return why;
}

} // namespace

QList<QStringView> definitionFields(QStringView line)
{
    QList<QStringView> out;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && isGap(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !isGap(line[i]))
            ++i;
        if (i > start)
            out << line.sliced(start, i - start);
    }
    return out;
}

bool ParseDefinitionLine(Definition &record, QStringList &extras, const DefTableInfo &table, QStringView line)
{
    const QList<QStringView> fields = definitionFields(line);
    extras.clear();
    for (qsizetype k = 1; k < fields.size(); ++k) {
        if (k <= table.fieldCount)
            record[static_cast<std::size_t>(k - 1)] = fields[k].toString();
        else
            extras << fields[k].toString();
    }
    // The remark the writer puts behind a ped line is written anew from the
    // mask; any other text there is the player's and stays.
    if (table.kind == IdeKind::Ped && !extras.isEmpty()) {
        // The views point into `remark`, which must outlive them.
        const QString remark = PedLineComment(record[PedDef::VehicleMask], record[PedDef::ModelName]);
        QStringList comment;
        for (const QStringView f : definitionFields(remark))
            comment << f.toString();
        if (extras == comment)
            extras.clear();
    }
    return fields.size() > table.labelField + 1;
}

bool IdeModel::readInto(const QString &text, const EventPump &pump, QString &error, const QString &fileName,
                        std::vector<std::pair<IdeKind, int>> &labels)
{
    const QStringList lines = splitGameLines(text);
    QHash<int, qsizetype> lineOfId;
    int section = kNoSection;
    qsizetype sectionLine = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString &line = lines[n];
        const QStringView rest = skipGaps(line);
        const bool skipped = rest.isEmpty() || rest.front() == u'#';
        if (section == kNoSection) {
            // Outside: only a section word counts; comments are replaced.
            if (!skipped) {
                section = openedSection(rest);
                sectionLine = n;
                if (section >= kOwnSections)
                    otherSections.append({line});
                else if (section == kNoSection)
                    outsideLines << line;
            }
        } else if (section >= kOwnSections) {
            otherSections.last() << line;
            if (rest.startsWith(u"end"))
                section = kNoSection;
        } else if (rest.startsWith(u"end")) {
            section = kNoSection;
        } else if (!skipped) {
            const QList<QStringView> fields = definitionFields(rest);
            int id = 0;
            if (!readId(fields.front(), id)) {
                error = lineError(fileName, n, idProblem(fields.front(), rest, section, sectionLine));
                return false;
            }
            const DefTableInfo *info = defTableOfId(id);
            if (!info || sectionOf(info->kind) != section) {
                otherLines[static_cast<std::size_t>(section)] << line;
            } else {
                const auto first = lineOfId.constFind(id);
                if (first != lineOfId.cend()) {
                    error = lineError(fileName, n,
                                      QStringLiteral("%1 %2 is defined a second time (first on line %3), and the "
                                                     "editor holds one definition of each")
                                          .arg(QLatin1String(info->word))
                                          .arg(id)
                                          .arg(*first + 1));
                    return false;
                }
                lineOfId.insert(id, n);
                DefTable &t = table(info->kind);
                QStringList extras;
                if (ParseDefinitionLine(t[id], extras, *info, rest))
                    labels.emplace_back(info->kind, id);
                if (!extras.isEmpty())
                    t.extras(id) = extras;
                if (!t.exists(id)) {
                    const DefColumn &key = info->columns[static_cast<std::size_t>(info->keyField)];
                    error = lineError(fileName, n,
                                      QStringLiteral("%1 %2 ends before its %3 (%4), and the editor holds only "
                                                     "definitions that have one")
                                          .arg(QLatin1String(info->word))
                                          .arg(id)
                                          .arg(QLatin1String(key.title), QLatin1String(key.name)));
                    return false;
                }
            }
        }
        if (pump)
            pump();
    }
    for (const IdeKind kind : {IdeKind::Ped, IdeKind::Car, IdeKind::Wheel, IdeKind::Weapon, IdeKind::Cutscene,
                               IdeKind::Misc})
        table(kind).keepAsRead();
    return true;
}

bool IdeModel::load(const QString &text, const EventPump &pump, QString &error, const QString &fileName,
                    const LabelSink &labelled)
{
    // Read into a fresh model, so that a damaged line leaves nothing half-read.
    IdeModel read;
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
    return QStringLiteral("\t# ") + QString::number(maskValue(vehicleMask)) + u' ' + GangTags(modelName);
}

QString floatProblem(const QString &text)
{
    constexpr float kLargest = std::numeric_limits<float>::max();
    if (num::isFileNumber(text)) {
        if (std::abs(num::fileNumber(text)) <= kLargest)
            return {};
        return QStringLiteral("is beyond the largest number the game holds there (%1)")
            .arg(num::toFileText(double(kLargest)));
    }
    // A number all the same, only beyond a double.
    static const QRegularExpression exponent(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)[eE]([+-]?)[0-9]+$"));
    const QRegularExpressionMatch m = exponent.match(text);
    if (m.hasMatch())
        return m.captured(2) == u'-' ? QStringLiteral("is too close to 0 for the numbers the game holds")
                                      : QStringLiteral("is beyond the largest number the game holds there (%1)")
                                            .arg(num::toFileText(double(kLargest)));
    return QStringLiteral("is no number the game reads");
}

namespace {

enum class NumberForm { None, Whole, Hex, Decimal };

// How the game reads a field: the numbers of a vehicle line, a ped's mask, and
// the mesh count and the numbers after it on an object line.
NumberForm numberForm(IdeKind kind, const Definition &record, int field)
{
    switch (kind) {
    case IdeKind::Car:
        switch (field) {
        case CarDef::Frequency:
        case CarDef::Level:
        case CarDef::Wheels:
            return NumberForm::Whole;
        case CarDef::Rules:
            return NumberForm::Hex;
        case CarDef::WheelScale:
            return NumberForm::Decimal;
        default:
            return NumberForm::None;
        }
    case IdeKind::Ped:
        return field == PedDef::VehicleMask ? NumberForm::Hex : NumberForm::None;
    case IdeKind::Wheel:
    case IdeKind::Weapon:
    case IdeKind::Misc:
    {
        // Name, TXD, the mesh count, a draw distance per mesh (one to three),
        // then the flags, a whole number.
        constexpr int kMeshCount = 2;
        if (field < kMeshCount)
            return NumberForm::None;
        if (field == kMeshCount)
            return NumberForm::Whole;
        const int meshes = num::gameWhole(record[kMeshCount]).value_or(0);
        if (meshes >= 1 && meshes <= 3 && field == kMeshCount + meshes + 1)
            return NumberForm::Whole;
        return NumberForm::Decimal;
    }
    case IdeKind::Cutscene:
        break;
    }
    return NumberForm::None;
}

// Why the game would not read the whole text as a number of that form, or "".
QString numberProblem(NumberForm form, const QString &text)
{
    switch (form) {
    case NumberForm::None:
        break;
    case NumberForm::Whole: {
        if (num::isWholeFileNumber(text))
            return {};
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        if (text.contains(digits))
            return QStringLiteral("which is beyond the game's whole numbers (-2147483648 to 2147483647)");
        const std::optional<qint32> start = num::gameWhole(text);
        if (!start)
            return QStringLiteral("which the game reads as no whole number");
        return QStringLiteral("which is no whole number: the game would read only its start, %1").arg(*start);
    }
    case NumberForm::Hex: {
        // A sign, a "0x" and hexadecimal digits that the game's 32 bits hold.
        static const QRegularExpression hex(QStringLiteral("^[+-]?(?:0[xX])?0*[0-9A-Fa-f]{1,8}$"));
        static const QRegularExpression longer(QStringLiteral("^[+-]?(?:0[xX])?[0-9A-Fa-f]+$"));
        if (text.contains(hex))
            return {};
        if (text.contains(longer))
            return QStringLiteral("which is beyond the game's 32 bits (8 hexadecimal digits)");
        if (!num::gameHex(text))
            return QStringLiteral("which the game reads as no hexadecimal number");
        return QStringLiteral("which is no hexadecimal number: the game would read only its start");
    }
    case NumberForm::Decimal: {
        const QString why = floatProblem(text);
        return why.isEmpty() ? why : QStringLiteral("which ") + why;
    }
    }
    return {};
}
} // namespace

QString definitionProblem(const DefTableInfo &table, int id, const Definition &record, const QStringList &extras,
                          const Definition *asRead)
{
    const auto problem = [&](int k, const QString &what) {
        const QString name = record[static_cast<std::size_t>(table.keyField)];
        return QStringLiteral("%1 %2 %3, %4 (%5) %6")
            .arg(QLatin1String(table.word))
            .arg(id)
            .arg(QuoteText(name), QLatin1String(table.columns[static_cast<std::size_t>(k)].title),
                 QLatin1String(table.columns[static_cast<std::size_t>(k)].name), what);
    };
    // Fields the file held beyond the record's own follow its last field.
    int lastFilled = extras.isEmpty() ? -1 : table.fieldCount;
    for (int k = 0; k < table.fieldCount; ++k) {
        if (!record[static_cast<std::size_t>(k)].isEmpty())
            lastFilled = std::max(lastFilled, k);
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
            if (c.unicode() < 0x20)
                return problem(k, QStringLiteral("holds a control character, which the game reads as a blank"));
            if (c.unicode() > 0xFF)
                return problem(k, QStringLiteral("holds the character '%1', which the file cannot hold").arg(c));
            if (c == u'#' && table.kind == IdeKind::Ped)
                return problem(k, QStringLiteral("holds a '#', which would read back as a comment"));
        }
        // A value read from the file stays as read; a changed one must be a number the game reads whole.
        if (!text.isEmpty() && (!asRead || (*asRead)[static_cast<std::size_t>(k)] != text)) {
            const QString why = numberProblem(numberForm(table.kind, record, k), text);
            if (!why.isEmpty())
                return problem(k, QStringLiteral("holds %1, %2").arg(QuoteText(text), why));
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
        // Fields beyond the record's own as read; from a "#" on they are a
        // remark, written as one (the game reads commas and blanks alike).
        const QStringList extras = table.extras(id);
        bool remark = false;
        for (const QString &extra : extras) {
            out += remark ? QStringLiteral(" ") : extra.startsWith(u'#') ? QStringLiteral("\t") : QStringLiteral(",\t");
            remark = remark || extra.startsWith(u'#');
            out += extra;
        }
        // The game reads a ped line to its seventh field: the remark goes only
        // behind a full line, where it cannot be taken for a missing field,
        // and not behind one that carries more of its own.
        if (t.kind == IdeKind::Ped && !r[PedDef::VehicleMask].isEmpty() && extras.isEmpty())
            out += PedLineComment(r[PedDef::VehicleMask], r[PedDef::ModelName]);
        out += QStringLiteral("\r\n");
    }
}

// The lines of a section that no table holds, after an empty line.
void appendOtherLines(QString &out, const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    out += QStringLiteral("\r\n");
    for (const QString &l : lines)
        out += l + QStringLiteral("\r\n");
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
            const QString problem = definitionProblem(t.info(), id, t[id], t.extras(id), &t.asRead(id));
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
    appendOtherLines(out, otherLines[0]);
    appendLines(out, {"", "end", "", "hier", ""});
    appendList(out, CutsceneDefs);
    appendOtherLines(out, otherLines[1]);
    appendLines(out, {"", "end", "", "cars", ""});
    appendList(out, CarDefs);
    appendOtherLines(out, otherLines[2]);
    appendLines(out, {"", "end", "", "peds", ""});
    appendList(out, PedDefs);
    appendOtherLines(out, otherLines[3]);
    appendLines(out, {"", "end"});
    // Sections of other kinds as read, each closed, so that what follows
    // stays outside them; then the lines that stood outside every section.
    for (const QStringList &section : otherSections) {
        appendOtherLines(out, section);
        if (!skipGaps(section.last()).startsWith(u"end"))
            appendLines(out, {"end"});
    }
    appendOtherLines(out, outsideLines);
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
