#include "handling/flagpage.h"

#include "shell/formcontrols.h"
#include "handling/handlingpages.h"

#include "platform/model/numbers.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace tq {

namespace {
struct FlagBox {
    const char *caption;
    int left, top, width;
};

// Index order: box 4(k-1)+1 to 4k belong to digit k, weights 1, 2, 4, 8.
constexpr FlagBox kFlagBoxes[16] = {
    {"1G_BOOST", 1440, 840, 1440},      {"2G_BOOST", 1440, 1080, 1440},
    {"REV_BONNET", 2160, 2640, 2565},   {"HANGING_ROOF", 120, 2400, 1980},
    {"NO_DOORS", 120, 2880, 1980},      {"IS_VAN", 120, 840, 1260},
    {"IS_BUS", 120, 1080, 1260},        {"IS_LOW", 120, 1320, 1260},
    {"DBL_EXHAUST", 120, 2640, 1980},   {"TAILGATE_BOOT", 3000, 840, 1725},
    {"NOSWING_BOOT", 3000, 1080, 1725}, {"NONPLAYER_STABILISER", 2160, 2400, 2565},
    {"NEUTRALHANDLING", 2160, 2160, 2565}, {"HAS_NO_ROOF", 120, 2160, 1980},
    {"IS_BIG", 120, 1560, 1260},        {"HALOGEN_LIGHTS", 120, 3120, 1980},
};

// The value label: its place at the top right of the page, and the room kept
// free between it and the frame's right border.
constexpr int kLabelLeft = 3810;
constexpr int kLabelTop = 240;
constexpr int kLabelRight = 90;
} // namespace

FlagPage::FlagPage(QWidget *parent, std::function<void(const QString &)> store)
    : QGroupBox(QStringLiteral("Flag Editor"), parent)
    , m_store(std::move(store))
{
    using namespace form;
    setObjectName(QStringLiteral("frameflags"));
    setFont(verdana(kBoxPoints, true));
    place(this, kPageLeft, kPageTop, kPageWidth, 3495);
    hide();

    label(this, nullptr, QStringLiteral("Type Flags:"), 120, 600, 1260, true);
    label(this, nullptr, QStringLiteral("Boost Flags:"), 1440, 600, 1500, true);
    label(this, nullptr, QStringLiteral("Boot Flags:"), 3000, 600, 1725, true);
    label(this, nullptr, QStringLiteral("Design Flags:"), 120, 1920, 1980, true);
    label(this, nullptr, QStringLiteral("Misc Flags:"), 2160, 1920, 2565, true);

    m_label = label(this, "lblflags", QString(), kLabelLeft, kLabelTop, kPageWidth - kLabelRight - kLabelLeft);
    showCaption(QStringLiteral("Flag Value:"));

    for (int i = 0; i < 16; ++i) {
        const FlagBox &b = kFlagBoxes[i];
        const QByteArray name = "chkflag" + QByteArray::number(i + 1);
        QCheckBox *box = checkBox(this, name.constData(), QLatin1String(b.caption), b.left, b.top, b.width);
        box->setProperty("index", i + 1);
        m_boxes[static_cast<std::size_t>(i)] = box;
        connect(box, &QCheckBox::stateChanged, this, [this] { chkflag_Click(); });
    }
}

std::array<int, 4> FlagPage::readDigits(const QString &flags)
{
    // The digits of the number the game reads (%x: a sign, "0x", up to the
    // first other character): d1 is its lowest.
    const quint32 value = num::gameHex(flags).value_or(0);
    std::array<int, 4> d{};
    for (int k = 0; k < 4; ++k)
        d[static_cast<std::size_t>(k)] = static_cast<int>((value >> (4 * k)) & 0xFu);
    return d;
}

QString FlagPage::flagsText(const QString &shown, const std::array<int, 4> &d)
{
    // Bits above the four digits stand for flags no box shows: they stay as
    // the game read them.
    quint32 value = num::gameHex(shown).value_or(0) & ~0xFFFFu;
    for (int k = 0; k < 4; ++k)
        value |= static_cast<quint32>(d[static_cast<std::size_t>(k)]) << (4 * k);
    const QString text = QString::number(value, 16).toUpper();
    return text.size() < 4 ? QString(4 - text.size(), u'0') + text : text;
}

void FlagPage::showLabel(const QString &text, const std::array<int, 4> &d)
{
    // The digits in the order they stand in the text: d4 first.
    showCaption(QStringLiteral("Flag Value: ") + text + QStringLiteral(" [") + QString::number(d[3]) + u':' +
                QString::number(d[2]) + u':' + QString::number(d[1]) + u':' + QString::number(d[0]) + u']');
}

void FlagPage::showCaption(const QString &caption)
{
    // One line in the band above the group labels, inside the frame: from
    // its place at the top right, reaching further left only as far as the
    // caption needs. A caption wider than the page is cut in the middle and
    // shown whole in the tooltip.
    const QFontMetrics metrics(m_label->font());
    const int right = width() - twipsToPixels(kLabelRight);
    const int room = right - twipsToPixels(120);
    const QString shown =
        metrics.horizontalAdvance(caption) < room ? caption : metrics.elidedText(caption, Qt::ElideMiddle, room);
    const int left = std::min(twipsToPixels(kLabelLeft), right - metrics.horizontalAdvance(shown) - 1);
    m_label->setGeometry(left, twipsToPixels(kLabelTop), right - left, m_label->height());
    m_label->setText(shown);
    m_label->setToolTip(shown == caption ? QString() : caption);
}

void FlagPage::ShowHandlingFlags(const QString &flags)
{
    // Showing a car changes nothing in it: the boxes follow the text, and
    // only a click writes the field.
    const std::array<int, 4> d = readDigits(flags);
    m_shown = flags;
    m_showing = true;
    for (QCheckBox *box : m_boxes)
        box->setChecked(false);
    ShowFlagDigit(d[0], 1);
    ShowFlagDigit(d[1], 5);
    ShowFlagDigit(d[2], 9);
    ShowFlagDigit(d[3], 13);
    m_showing = false;
    showLabel(flags, d);
}

void FlagPage::ShowFlagDigit(int value, int first)
{
    int v = value;
    if (v > 7) {
        chkflag(first + 3)->setChecked(true);
        v -= 8;
    }
    if (v > 3) {
        chkflag(first + 2)->setChecked(true);
        v -= 4;
    }
    if (v > 1) {
        chkflag(first + 1)->setChecked(true);
        v -= 2;
    }
    if (v == 1)
        chkflag(first)->setChecked(true);
}

void FlagPage::chkflag_Click()
{
    if (m_showing)
        return;
    std::array<int, 4> d{};
    for (int k = 0; k < 4; ++k) {
        int value = 0;
        for (int bit = 0; bit < 4; ++bit) {
            if (chkflag(4 * k + bit + 1)->isChecked())
                value += 1 << bit;
        }
        d[static_cast<std::size_t>(k)] = value;
    }
    const QString text = flagsText(m_shown, d);
    m_shown = text;
    if (m_store)
        m_store(text);
    showLabel(text, d);
}

} // namespace tq
