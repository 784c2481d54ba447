/*
 * Builds the vehicle panel for ids 90 to 159: text boxes, lists and a frequency slider, each
 * storing its field into the chosen record. cmbvehicles_Click fills every control while the
 * editor's Refreshing is set, and the handlers that fire store what their controls show, so an
 * empty type becomes "car" and an empty class "ignore". A fixed-word list shows a word outside its
 * entries only as placeholder text, with its signals blocked, so the stored word stays. The slider
 * likewise shows a frequency it cannot store back only in its label. An event filter shows a hint
 * on the editor when the type, handling or class list takes focus.
 */
#include "objects/vehiclepanel.h"

#include "objects/frmideeditor.h"
#include "shell/formcontrols.h"
#include "shell/model/miscfunctions.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace tq {

namespace {
using C = CarDef;

constexpr int kLeft = 1320;
constexpr int kBoxWidth = 2560;
constexpr int kListWidth = 1980;

// 70 entries, "090" to "159", so an entry's index plus 90 is its vehicle id.
QStringList vehicleIds()
{
    QStringList ids;
    for (int id = 90; id <= 159; ++id)
        ids << definitionNumber(IdeKind::Car, id);
    return ids;
}

// A frequency the slider can show and store back as the same value: a whole
// number from 0 to 100, as the game reads it ("07" is 7). The game reads only
// the digits of "1e1" or "7.0" and then stops reading the line, so such a
// text is kept. `position` is where the slider shows any text: that number,
// the nearest end or whole number, or 0.
bool readFrequency(const QString &text, int &position)
{
    // For example, "07" parses as 7, matches the pattern and equals position 7, so it returns
    // true. "7.0" and "1e1" parse, but the pattern fails, so they return false with positions 7
    // and 10. "150" gives position 100 but 150 is not 100, so it returns false. "-3" gives
    // position 0 and false. "abc" gives ok false and position 0.
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The finiteness check and the clamp come before the cast, so "inf" or a huge number never
    // reaches static_cast<int> out of range.
    position = ok && std::isfinite(value) ? static_cast<int>(std::clamp(std::nearbyint(value), 0.0, 100.0)) : 0;
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    return ok && whole.match(text).hasMatch() && value == position;
}
} // namespace

VehiclePanel::VehiclePanel(frmideeditor *editor)
    : IdePanel(editor, IdeKind::Car, "frmvehicle", QStringLiteral("Vehicles List"), 4485, 4755)
{
    using namespace form;
    const QFont small = verdana(kLabelPoints);
    // Each box made here stores its text under `field` on every change. The game name box is made
    // separately because its handler also relabels the list and shows a hint.
    const auto box = [&](int row, const char *name, const QString &caption, int field) {
        rowCaption(row, caption);
        QLineEdit *b = textBox(this, name, kLeft, rowTop(row), kBoxWidth);
        form::setFont(b, small);
        connect(b, &QLineEdit::textChanged, this, [this, field](const QString &t) { store(field, t); });
        return b;
    };
    // An editable list accepts typed text, so storeOnlyChoices is applied to it. A fixed list
    // offers only its entries.
    const auto list = [&](int row, const char *name, const QString &caption, const QStringList &entries,
                          bool editable) {
        rowCaption(row, caption);
        QComboBox *c = editable ? dropDownCombo(this, name, entries, kLeft, rowTop(row), kListWidth)
                                : dropDownList(this, name, entries, kLeft, rowTop(row), kListWidth);
        place(c, kLeft, rowTop(row), kListWidth, 300);
        form::setFont(c, small);
        if (editable)
            storeOnlyChoices(c);
        return c;
    };

    addIdList("cmbvehicles", QStringLiteral("Vehicle List:"), kLeft, kListWidth, vehicleIds());
    m_txtmodelname = box(1, "txtmodelname", QStringLiteral("Model Name:"), C::ModelName);
    m_txttxdname = box(2, "txttxdname", QStringLiteral("TXD Name:"), C::TxdName);
    m_cmbvehicletype = list(3, "cmbvehicletype", QStringLiteral("Vehicle Type:"),
                            {QStringLiteral("car"), QStringLiteral("boat"), QStringLiteral("heli"),
                             QStringLiteral("plane"), QStringLiteral("train")},
                            false);
    m_cmbhandling = list(4, "cmbhandling", QStringLiteral("Handling ID:"), {}, true);
    rowCaption(5, QStringLiteral("Game Name:"));
    m_txtgamename = textBox(this, "txtgamename", kLeft, rowTop(5), kBoxWidth);
    form::setFont(m_txtgamename, small);
    m_cmbvehicleclass = list(6, "cmbvehicleclass", QStringLiteral("Class:"),
                             {QStringLiteral("poorfamily"), QStringLiteral("richfamily"), QStringLiteral("executive"),
                              QStringLiteral("worker"), QStringLiteral("special"), QStringLiteral("big"),
                              QStringLiteral("taxi"), QStringLiteral("ignore")},
                             false);
    rowCaption(7, QStringLiteral("Frequency:"));
    m_hfrequency = new QScrollBar(Qt::Horizontal, this);
    m_hfrequency->setObjectName(QStringLiteral("hfrequency"));
    // 0 to 100 is the range readFrequency accepts as storable.
    m_hfrequency->setRange(0, 100);
    m_hfrequency->setSingleStep(1);
    m_hfrequency->setPageStep(5);
    // A Tab stop: the arrow, Page and Home/End keys move it, Right and Up to
    // more (a scroll bar would take them the other way round).
    m_hfrequency->setFocusPolicy(Qt::StrongFocus);
    m_hfrequency->setInvertedControls(false);
    place(m_hfrequency, kLeft, rowTop(7) + 75, 2535, 135);
    m_lblfrequency = label(this, "lblfrequency", QStringLiteral("[0]"), 4035, rowTop(7) + 45, 420);
    m_txtlevel = box(8, "txtlevel", QStringLiteral("Level:"), C::Level);
    m_txtrules = box(9, "txtrules", QStringLiteral("Rules:"), C::Rules);
    m_lbldataone = label(this, "lbldataone", QStringLiteral("Wheel Type:"), 120, rowTop(10) + 45, 1080);
    // The wheel table's id range, 160 to 169.
    QStringList wheels;
    for (int id = 160; id <= 169; ++id)
        wheels << QString::number(id);
    m_cmbwheels = dropDownCombo(this, "cmbwheels", wheels, kLeft, rowTop(10), kListWidth);
    storeOnlyChoices(m_cmbwheels);
    place(m_cmbwheels, kLeft, rowTop(10), kListWidth, 300);
    form::setFont(m_cmbwheels, small);
    m_lbldatatwo = label(this, "lbldatatwo", QStringLiteral("Wheel Scale:"), 120, rowTop(11) + 45, 1080);
    m_txtwheelscale = textBox(this, "txtwheelscale", kLeft, rowTop(11), kBoxWidth);
    form::setFont(m_txtwheelscale, small);
    connect(m_txtwheelscale, &QLineEdit::textChanged, this, [this](const QString &t) { store(C::WheelScale, t); });

    // The lists that accept only their entries store each choice, whoever makes it.
    connect(m_cmbvehicletype, &QComboBox::currentIndexChanged, this, [this](int i) {
        // currentIndexChanged also fires when showListWord selects a listed word, so showing
        // stores that word back. The index -1 set for an unlisted word is ignored here.
        if (i >= 0)
            store(C::Type, m_cmbvehicletype->itemText(i));
    });
    connect(m_cmbvehicleclass, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            store(C::Class, m_cmbvehicleclass->itemText(i));
    });
    // The editable lists store only an entry chosen from the list, never typed text.
    connect(m_cmbhandling, &QComboBox::activated, this,
            [this](int i) { store(C::HandlingId, m_cmbhandling->itemText(i)); });
    connect(m_cmbwheels, &QComboBox::activated, this, [this](int i) { store(C::Wheels, m_cmbwheels->itemText(i)); });
    connect(m_txtgamename, &QLineEdit::textChanged, this, &VehiclePanel::txtgamename_Change);
    connect(m_hfrequency, &QScrollBar::valueChanged, this, &VehiclePanel::hfrequency_Change);

    // The filter tests both the handling list and its line edit, so a focus change on either one
    // shows the handling hint.
    for (QWidget *w : {static_cast<QWidget *>(m_cmbvehicletype), static_cast<QWidget *>(m_cmbhandling),
                       static_cast<QWidget *>(m_cmbvehicleclass)})
        w->installEventFilter(this);
    // lineEdit() returns null for a non-editable combo box; the check keeps installEventFilter
    // from being called on null.
    if (m_cmbhandling->lineEdit())
        m_cmbhandling->lineEdit()->installEventFilter(this);
}

bool VehiclePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_cmbvehicletype)
            m_editor->hint(QStringLiteral("Using an invalid vehicle type will stop the game from loading"));
        else if (watched == m_cmbhandling || watched == m_cmbhandling->lineEdit())
            m_editor->hint(QStringLiteral("This relates to the values in the ") + QuoteText(QStringLiteral("handling.cfg"))
                           + QStringLiteral(" file."));
        else if (watched == m_cmbvehicleclass)
            m_editor->hint(QStringLiteral("Use ") + QuoteText(QStringLiteral("ignore"))
                           + QStringLiteral(" to disable vehicles. Changes should be done with caution"));
    }
    // Every event is passed on to the base class: the hints only look at focus events and never
    // consume them.
    return IdePanel::eventFilter(watched, event);
}

void VehiclePanel::showListWord(QComboBox *list, const QString &word)
{
    // The match is exact and case-sensitive, so "Car" is not found and is shown as placeholder
    // text.
    const int i = list->findText(word, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) {
        list->setPlaceholderText(QString());
        list->setCurrentIndex(i);
        return;
    }
    // Blocked, so setting the index to -1 stores nothing, and the record keeps its unlisted word.
    const QSignalBlocker block(list);
    list->setCurrentIndex(-1);
    list->setPlaceholderText(word);
}

void VehiclePanel::showFrequency(const QString &frequency)
{
    int position = 0;
    // valueChanged fires only when the value actually changes. "07" shown after the slider was at
    // 5 stores "7", but if the slider is already at 7 the text "07" stays. An empty frequency is
    // stored as "0" only if the slider moves.
    if (frequency.isEmpty() || readFrequency(frequency, position)) {
        // The slider's handler stores the position when it moves.
        m_hfrequency->setValue(position);
        m_lblfrequency->setText(u'[' + QString::number(position) + u']');
        return;
    }
    // For example, "150" puts the blocked slider at 100 but shows "[150]", and the record keeps
    // "150".
    const QSignalBlocker block(m_hfrequency);
    m_hfrequency->setValue(position);
    m_lblfrequency->setText(u'[' + frequency + u']');
}

void VehiclePanel::cmbvehicles_Click()
{
    const int id = selectedId();
    if (id < 0)
        return;
    m_editor->Refreshing = true;
    // Each control that shows something new runs its handler, which stores
    // what it shows: an empty type becomes "car", an empty class "ignore".
    m_txtmodelname->setText(record()[C::ModelName]);
    m_txttxdname->setText(record()[C::TxdName]);
    // The empty type is stored before showListWord, so the list finds "car" and selects it.
    if (record()[C::Type].isEmpty())
        store(C::Type, QStringLiteral("car"));
    showListWord(m_cmbvehicletype, record()[C::Type]);
    const QString type = record()[C::Type];
    // A type other than these five words leaves both labels as the previous record set them.
    if (type == QStringLiteral("car")) {
        m_lbldataone->setText(QStringLiteral("Wheel Type:"));
        m_lbldatatwo->setText(QStringLiteral("Wheel Scale:"));
    } else if (type == QStringLiteral("heli") || type == QStringLiteral("boat") || type == QStringLiteral("train")) {
        m_lbldataone->setText(QStringLiteral("Not Used"));
        m_lbldatatwo->setText(QStringLiteral("Not Used"));
    } else if (type == QStringLiteral("plane")) {
        m_lbldataone->setText(QStringLiteral("Low Level ID:"));
        m_lbldatatwo->setText(QStringLiteral("Not Used"));
    }
    // setEditText neither fires activated nor stores anything, so an unlisted handling id or wheel
    // is kept as read.
    m_cmbhandling->setEditText(record()[C::HandlingId]);
    m_txtgamename->setText(record()[C::GameName]);
    if (record()[C::Class].isEmpty())
        store(C::Class, QStringLiteral("ignore"));
    showListWord(m_cmbvehicleclass, record()[C::Class]);
    showFrequency(record()[C::Frequency]);
    m_txtrules->setText(record()[C::Rules]);
    m_cmbwheels->setEditText(record()[C::Wheels]);
    m_txtwheelscale->setText(record()[C::WheelScale]);
    m_txtlevel->setText(record()[C::Level]);
    m_editor->Refreshing = false;
}

void VehiclePanel::txtgamename_Change(const QString &text)
{
    if (selectedId() < 0)
        return;
    store(C::GameName, text);
    m_editor->hint(QStringLiteral("This is not the name of the vehicle, it relates to a value in a different file"));
    relabel(text);
    // The game name is the key field: the writer leaves out a vehicle without one.
    hintLeftOut(text);
}

// The label follows the slider even with no vehicle chosen. Only a chosen vehicle gets the whole
// number stored, e.g. position 7 stores "7".
void VehiclePanel::hfrequency_Change(int position)
{
    m_lblfrequency->setText(u'[' + QString::number(position) + u']');
    if (selectedId() < 0)
        return;
    store(C::Frequency, QString::number(position));
    m_editor->hint(QStringLiteral("Using ") + QuoteText(QStringLiteral("0")) + QStringLiteral(" will disable the vehicle"));
}

} // namespace tq
