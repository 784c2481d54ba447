#include "pedstats/frmpededitor.h"

#include "pedstats/frmpedcomments.h"
#include "pedstats/spinner.h"
#include "platform/model/clock.h"
#include "platform/model/numbers.h"
#include "platform/model/settings.h"
#include "platform/model/textfile.h"
#include "platform/twips.h"
#include "shell/fixedborder.h"
#include "shell/formcontrols.h"
#include "shell/frmmain.h"
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <limits>

namespace tq {

namespace {
using F = PedStatRecord::Field;

constexpr int kClientWidth = 6135;
constexpr int kClientHeight = 3900;
constexpr int kRowTop = 360;
constexpr int kRowStep = 405;
constexpr int kFlagTop = 780;
constexpr int kFlagStep = 330;

struct ValueRow {
    const char *box;
    const char *spinner; // nullptr: no spinner
    const char *label;
    const char *caption;
    int field;
};
// Top to bottom, the order in which showing a stat fills them.
constexpr ValueRow kValueRows[] = {
    {"txtflee", nullptr, "lblflee", "Flee Distance:", F::FleeDistance},
    {"txthead", nullptr, "lblhead", "Heading Change:", F::HeadingChangeRate},
    {"txtfear", "vfear", "lblfear", "Fear:", F::Fear},
    {"txttemper", "vtemper", "lbltemper", "Temper:", F::Temper},
    {"txtlaw", "vlawfullness", "lbllaw", "Lawfullness:", F::Lawfulness},
    {"txtsexiness", "vsexiness", "lblsexiness", "Sexiness:", F::Sexiness},
    {"txtattack", nullptr, "lblattack", "Attack:", F::AttackStrength},
    {"txtdefence", nullptr, "lbldefence", "Defence:", F::DefendWeakness},
};

struct FlagBox {
    const char *name;
    const char *caption;
};
// From bit value 1 up, top to bottom.
constexpr FlagBox kFlagBoxes[kPedFlagCount] = {
    {"chkpunch", "Punch Only"},      {"chkknee", "Can Knee Head"}, {"chkkick", "Can Kick"},
    {"chkround", "Can Round House"}, {"chknodive", "No Dive"},     {"chkoneknock", "One Hit Knock Down"},
    {"chkbags", "Shopping Bags"},    {"chkgunpanic", "Gun Panic"},
};

// The whole number a box's text stands for, when it is a number: "." always
// serves as the decimal sign, the user's own sign too.
std::optional<long long> boxWhole(const QString &text)
{
    if (num::isFileNumber(text))
        return num::roundHalfEven(num::fileNumber(text));
    if (num::isNumber(text))
        return num::roundHalfEven(num::toNumber(text));
    return std::nullopt;
}

// The spinner's place for a box's text, when it is a whole number from 0 to 100.
std::optional<int> spinnerValue(const QString &text)
{
    const std::optional<long long> whole = boxWhole(text);
    if (!whole || *whole < 0 || *whole > 100)
        return std::nullopt;
    return static_cast<int>(*whole);
}

// Where a spinner stands for a value shown from the file: as near to it as
// its range allows, at the bottom for no number, never where the stat shown
// before left it.
int shownSpinnerValue(const QString &text)
{
    return static_cast<int>(std::clamp<long long>(boxWhole(text).value_or(0), 0, 100));
}
} // namespace

frmpededitor::frmpededitor(frmmain *main, QWidget *parent)
    : EditorWindow(parent)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmpededitor"));
    setWindowTitle(QStringLiteral("Pedestrian Editor"));
    setFont(form::verdana(form::kBoxPoints));
    buildControls();
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
}

frmpededitor::~frmpededitor() = default;

bool frmpededitor::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        fixSubWindowBorder(this);
    return EditorWindow::event(event);
}

void frmpededitor::buildControls()
{
    m_frame =
        form::frame(this, "frameeditor", QStringLiteral("Editor"), 120, 60, kClientWidth - 240, kClientHeight - 180);

    // Made first, so that it is the first Tab stop: the record list, then
    // the value column and the flag column, each top to bottom.
    m_cmbpeds = form::dropDownList(m_frame, "cmbpeds", {}, 3240, kRowTop, 2415);
    connect(m_cmbpeds, &QComboBox::currentIndexChanged, this, [this] { cmbpeds_Click(); });

    for (std::size_t i = 0; i < std::size(kValueRows); ++i) {
        const ValueRow &row = kValueRows[i];
        const int top = kRowTop + static_cast<int>(i) * kRowStep;
        form::label(m_frame, row.label, QLatin1String(row.caption), 120, top + 45, 1440);
        ValueBox &v = m_values[i];
        v.field = row.field;
        v.box = form::textBox(m_frame, row.box, 1620, top, 1020);
        // The field keeps a value of any length whole: so does the box.
        v.box->setMaxLength(std::numeric_limits<int>::max());
        if (row.spinner) {
            v.spinner = new Spinner(0, 100, 10, m_frame);
            v.spinner->setObjectName(QLatin1String(row.spinner));
            form::place(v.spinner, 2655, top, 255, form::kBoxHeight);
        }
        connect(v.box, &QLineEdit::textChanged, this, [this, i] { valueChanged(m_values[i]); });
        if (v.spinner) {
            connect(v.spinner, &QAbstractSlider::valueChanged, this,
                    [this, i](int value) { spinnerChanged(m_values[i], value); });
        }
    }

    auto *line = new QFrame(m_frame);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    form::place(line, 3060, 300, 30, 3300);

    for (int b = 0; b < kPedFlagCount; ++b) {
        const FlagBox &f = kFlagBoxes[b];
        QCheckBox *box =
            form::checkBox(m_frame, f.name, QLatin1String(f.caption), 3240, kFlagTop + b * kFlagStep, 2415);
        m_flags[static_cast<std::size_t>(b)] = box;
        connect(box, &QCheckBox::toggled, this, [this, b](bool on) { flagChanged(b, on); });
    }
}

// -- Showing and storing

void frmpededitor::cmbpeds_Click()
{
    const int index = m_cmbpeds->currentIndex();
    if (index < 0 || index >= kPedStatSlots)
        return;
    const QString entry = m_cmbpeds->itemText(index);
    m_frame->setTitle(QStringLiteral("Editor: ") + trimBlanks(QStringView(entry).mid(5)) + QStringLiteral(" [") +
                      QString::number(index + 1) + u']');
    CurrentStat = index + 1;
    const PedStatRecord &r = m_model.stat(CurrentStat);
    // Showing stores nothing: the boxes and the spinners follow the slot.
    m_showing = true;
    for (const ValueBox &v : m_values) {
        v.box->setText(r.value(v.field));
        if (v.spinner) {
            m_following = true;
            v.spinner->setValue(shownSpinnerValue(v.box->text()));
            m_following = false;
        }
    }
    ShowStatFlags(r.value(F::Flags));
    m_showing = false;
}

void frmpededitor::ShowStatFlags(const QString &value)
{
    // Each box shows its own bit of the number the game reads; a text it
    // reads no number from ticks none.
    const std::optional<qint32> bits = pedFlagBits(value);
    const bool before = m_showing;
    m_showing = true;
    for (int b = 0; b < kPedFlagCount; ++b)
        m_flags[static_cast<std::size_t>(b)]->setChecked(bits && (*bits & (1 << b)));
    m_showing = before;
}

void frmpededitor::valueChanged(const ValueBox &v)
{
    const QString text = v.box->text();
    if (!m_showing && CurrentStat > 0)
        m_model.stat(CurrentStat).edit(v.field, text);
    if (!v.spinner)
        return;
    // The spinner follows a whole number from 0 to 100 and writes nothing back.
    if (const std::optional<int> value = spinnerValue(text)) {
        m_following = true;
        v.spinner->setValue(*value);
        m_following = false;
    }
}

void frmpededitor::spinnerChanged(const ValueBox &v, int value)
{
    if (m_following)
        return;
    v.box->setText(QString::number(value));
}

int frmpededitor::tickedFlags() const
{
    int sum = 0;
    for (int b = 0; b < kPedFlagCount; ++b) {
        if (m_flags[static_cast<std::size_t>(b)]->isChecked())
            sum |= 1 << b;
    }
    return sum;
}

void frmpededitor::flagChanged(int b, bool on)
{
    if (m_showing || CurrentStat == 0)
        return;
    PedStatRecord &r = m_model.stat(CurrentStat);
    const std::optional<QString> flags = withPedFlag(r[F::Flags], 1 << b, on, tickedFlags());
    if (!flags) {
        // The box goes back, so that it shows what is stored.
        ShowStatus(QStringLiteral("error"), pedFlagProblem(r, CurrentStat));
        const bool before = m_showing;
        m_showing = true;
        m_flags[static_cast<std::size_t>(b)]->setChecked(!on);
        m_showing = before;
        return;
    }
    r.edit(F::Flags, *flags);
}

void frmpededitor::showAgain()
{
    if (m_cmbpeds->currentIndex() >= 0)
        cmbpeds_Click();
}

// -- The comment window

frmpedcomments *frmpededitor::comments() const
{
    return m_comments;
}

frmpedcomments *frmpededitor::commentsWindow()
{
    if (!m_comments) {
        m_comments = new frmpedcomments(this);
        if (m_main) {
            // The main window places it beside the editor, its owner.
            m_main->addChild(m_comments);
        } else {
            m_comments->show();
        }
    }
    return m_comments;
}

// -- File

void frmpededitor::LoadFile()
{
    // No game folder: nothing to read, the editor stays open and empty.
    if (reg::get(kDirPath).isEmpty())
        return;
    const QString path = pedStatsFilePath();
    if (!readGameFile(path, [this, &path](const QString &text, const EventPump &pump, QString &error) {
            return m_model.load(text, pump, error, path);
        }))
        return;

    {
        const QSignalBlocker block(m_cmbpeds);
        m_cmbpeds->clear();
        const int count = m_model.statCount();
        for (int slot = 1; slot <= count; ++slot)
            m_cmbpeds->addItem(m_model.stat(slot)[F::Name]);
        m_cmbpeds->setCurrentIndex(count > 0 ? 0 : -1);
    }
    cmbpeds_Click();

    commentsWindow()->setComments(m_model.comments);
    m_comments->showWindow();
    // The editor in front of the comment window the reading opened.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()); sub && m_main)
        m_main->mdiArea()->setActiveSubWindow(sub);
    else
        raise();
}

bool frmpededitor::SaveFile(bool RootFolder)
{
    QString path;
    QString error;
    if (!pedStatsTargetPath(RootFolder, path, error)) {
        ShowStatus(QStringLiteral("error"), error);
        return false;
    }
    if (m_comments)
        m_model.comments = m_comments->commentText();
    QString text;
    if (!m_model.saveText(shared().VersionText, clock::dateTimeText(), text, error, path) ||
        !writeTextFile(path, text, error)) {
        ShowStatus(QStringLiteral("error"), error);
        return false;
    }
    ShowStatus(QStringLiteral("info"), QStringLiteral("File save complete for ") + QuoteText(path));
    return true;
}

// -- Closing

bool &frmpededitor::openFlag()
{
    return shared().PedEditorOpen;
}

QString frmpededitor::saveQuestion() const
{
    return QStringLiteral("Save changes before closing ped stat editor?");
}

void frmpededitor::closeCompanions()
{
    if (m_comments)
        m_comments->closeWithOwner();
    else
        shared().PedCommentsMayClose = false;
}

} // namespace tq
