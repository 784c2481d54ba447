/*
 * Builds the car colour editor window and keeps its widgets in step with m_model, which reads and
 * writes the car colour file. The colour frame shows one colour's three values twice, as text
 * boxes and as 0–255 scroll bars, next to a preview. The car frame lists a car's colour pairs and
 * has two pickers for adding a pair. Signals run the *_Click handlers, which read the model and
 * refill widgets under QSignalBlocker so that one refill does not set off another. Each value box
 * keeps a committed text and value to fall back on, and m_refusedBox remembers which box's refusal
 * the status line shows.
 */
#include "colours/frmcarcoleditor.h"

#include "platform/dialogs.h"
#include "platform/model/folders.h"
#include "platform/model/settings.h"
#include "platform/twips.h"
#include "shell/fixedborder.h"
#include "shell/formcontrols.h"
#include "shell/model/miscfunctions.h"
#include "shell/model/shared.h"
#include "shell/showstatus.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace tq {

namespace {

QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int top, int width)
{
    // Placed through form::place with the caller's position and width; every button is 345 units
    // high in the dialog font.
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(form::verdana(form::kBoxPoints));
    form::place(b, left, top, width, 345);
    return b;
}

QWidget *picture(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *p = new QFrame(parent);
    p->setObjectName(QLatin1String(name));
    p->setFrameShape(QFrame::Box);
    p->setAutoFillBackground(true);
    form::place(p, left, top, width, height);
    return p;
}

// The palette's button colour stands for "no colour" in every picture.
QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// Sets a line edit's text only when it differs, so that typing is not disturbed.
void setBoxText(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

} // namespace

frmcarcoleditor::frmcarcoleditor(QWidget *parent)
    : EditorWindow(parent)
{
    setObjectName(QStringLiteral("frmcarcoleditor"));
    setWindowTitle(QStringLiteral("Car Colour Editor"));
    setFont(form::verdana(form::kBoxPoints));
    buildColourFrame();
    buildCarFrame();
    fillRadioList();
    setFixedSize(twipsToPixels(5760), twipsToPixels(6480));
    // The buttons' Alt keys reach them before the main window's menus take
    // the same letters (Alt+E, Alt+M).
    installEventFilter(this);
    // Only the children that exist now get the filter; widgets added later are not watched.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

frmcarcoleditor::~frmcarcoleditor() = default;

void frmcarcoleditor::buildColourFrame()
{
    using namespace form;
    QGroupBox *f = frame(this, "framecolourlist", QStringLiteral("Colour List"), 120, 60, 5520, 3300);
    label(f, nullptr, QStringLiteral("Colours:"), 120, 345, 900);
    m_cmbcolours = dropDownList(f, "cmbcolours", {}, 1080, 300, 3120);
    auto *cmdremovecolour = button(f, "cmdremovecolour", QStringLiteral("&Remove"), 4320, 285, 1080);

    const char *captions[] = {"Red:", "Green:", "Blue:"};
    const QColor labelColours[] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 192)};
    for (int k = 0; k < 3; ++k) {
        // Rows are 375 apart: Red at 750, Green at 1125 and Blue at 1500.
        const int top = 750 + k * 375;
        QLabel *l = label(f, nullptr, QLatin1String(captions[k]), 120, top + 45, 900);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, labelColours[k]);
        l->setPalette(pal);
        const QByteArray n = QByteArray::number(k);
        m_txtrgb[k] = textBox(f, ("txtrgb" + n).constData(), 1080, top, 600);
        // Each box starts at "0" with its bar at 0, and commitValueBox records that pair as the
        // first fallback.
        m_txtrgb[k]->setText(QStringLiteral("0"));
        auto *slide = new QScrollBar(Qt::Horizontal, f);
        slide->setObjectName(QLatin1String("rgbslide" + n));
        slide->setRange(0, 255);
        slide->setSingleStep(1);
        slide->setPageStep(50);
        place(slide, 1800, top + 15, 2400, 255);
        m_rgbslide[k] = slide;
        commitValueBox(k);
    }
    m_picpreview = picture(f, "picpreview", 4320, 750, 1080, 1035);

    label(f, nullptr, QStringLiteral("Details:"), 120, 1980, 900);
    m_txtcolour = textBox(f, "txtcolour", 1080, 1935, 4320);
    label(f, nullptr, QStringLiteral("Radio:"), 120, 2355, 900);
    m_txtradio = dropDownCombo(f, "txtradio", {}, 1080, 2310, 4320);
    m_cmdedit = button(f, "cmdedit", QStringLiteral("Save &Colour"), 1080, 2790, 2100);
    m_cmdedit->setEnabled(false);
    auto *cmdadd = button(f, "cmdadd", QStringLiteral("&Add Colour"), 3300, 2790, 2100);

    connect(m_cmbcolours, &QComboBox::currentIndexChanged, this, [this] { cmbcolours_Click(); });
    connect(cmdremovecolour, &QPushButton::clicked, this, [this] { cmdremovecolour_Click(); });
    for (int k = 0; k < 3; ++k) {
        // k is captured by value, so each lambda serves only its own channel.
        connect(m_rgbslide[k], &QScrollBar::valueChanged, this, [this, k] { UpdateColourPreview(k); });
        connect(m_txtrgb[k], &QLineEdit::textChanged, this, [this, k] { txtrgb_Change(k); });
        connect(m_txtrgb[k], &QLineEdit::editingFinished, this, [this, k] { txtrgb_Finished(k); });
    }
    connect(m_txtcolour, &QLineEdit::textChanged, this, [this] { enableSaveColour(); });
    connect(m_txtradio, &QComboBox::currentTextChanged, this, [this] { enableSaveColour(); });
    connect(cmdadd, &QPushButton::clicked, this, [this] { cmdadd_Click(); });
    connect(m_cmdedit, &QPushButton::clicked, this, [this] { cmdedit_Click(); });
}

void frmcarcoleditor::buildCarFrame()
{
    using namespace form;
    QGroupBox *f = frame(this, "framecarlist", QStringLiteral("Car List"), 120, 3480, 5520, 2880);
    label(f, nullptr, QStringLiteral("Car List:"), 120, 345, 900);
    m_cmbcarlist = dropDownList(f, "cmbcarlist", {}, 1080, 300, 4320);
    label(f, nullptr, QStringLiteral("Colours:"), 120, 720, 900);
    m_cmbremovecolours = dropDownList(f, "cmbremovecolours", {}, 1080, 675, 3120);
    m_piccolone = picture(f, "piccolone", 4320, 690, 480, 285);
    m_piccoltwo = picture(f, "piccoltwo", 4920, 690, 480, 285);
    m_cmdremove = button(f, "cmdremove", QStringLiteral("R&emove Selected"), 1080, 1095, 2100);
    m_cmdremoveall = button(f, "cmdremoveall", QStringLiteral("Re&move All"), 3300, 1095, 2100);
    auto *line = new QFrame(f);
    line->setObjectName(QStringLiteral("linepairs"));
    line->setFrameShape(QFrame::HLine);
    place(line, 120, 1575, 5280, 30);
    label(f, nullptr, QStringLiteral("Colour 1:"), 120, 1800, 900);
    m_cmbcolone = dropDownList(f, "cmbcolone", {}, 1080, 1755, 3120);
    m_picone = picture(f, "picone", 4320, 1770, 480, 285);
    m_pictwo = picture(f, "pictwo", 4920, 1770, 480, 285);
    label(f, nullptr, QStringLiteral("Colour 2:"), 120, 2235, 900);
    m_cmbcoltwo = dropDownList(f, "cmbcoltwo", {}, 1080, 2190, 3120);
    auto *cmbaddcolour = button(f, "cmbaddcolour", QStringLiteral("A&dd"), 4320, 2175, 1080);

    // All four pictures start as the button face, meaning no colour.
    for (QWidget *p : {m_piccolone, m_piccoltwo, m_picone, m_pictwo})
        fillPicture(p, buttonFace());
    m_cmdremove->setEnabled(false);
    m_cmdremoveall->setEnabled(false);

    connect(m_cmbcarlist, &QComboBox::currentIndexChanged, this, [this] { cmbcarlist_Click(); });
    connect(m_cmbremovecolours, &QComboBox::currentIndexChanged, this, [this] { cmbremovecolours_Click(); });
    connect(m_cmbcolone, &QComboBox::currentIndexChanged, this, [this] { cmbcolone_Click(); });
    connect(m_cmbcoltwo, &QComboBox::currentIndexChanged, this, [this] { cmbcoltwo_Click(); });
    connect(cmbaddcolour, &QPushButton::clicked, this, [this] { cmbaddcolour_Click(); });
    connect(m_cmdremove, &QPushButton::clicked, this, [this] { cmdremove_Click(); });
    connect(m_cmdremoveall, &QPushButton::clicked, this, [this] { cmdremoveall_Click(); });
}

void frmcarcoleditor::fillRadioList()
{
    QString radio = ReadINI(QStringLiteral("lists"), QStringLiteral("radio"));
    // A trailing comma is ensured, so split always ends with an empty item that removeLast drops:
    // "A,B" becomes "A,B,", then [A, B, ""], then [A, B]. An empty setting leaves one empty item.
    if (!radio.endsWith(u','))
        radio += u',';
    QStringList items = radio.split(u',');
    items.removeLast();
    const QSignalBlocker block(m_txtradio);
    m_txtradio->addItems(items);
    // The box starts blank, with no item selected and no edit text.
    m_txtradio->setCurrentIndex(-1);
    m_txtradio->setEditText(QString());
}

// -- Reading and writing

void frmcarcoleditor::LoadFile()
{
    // Without a stored game folder the load fails with a message, and nothing is read.
    if (reg::get(kDirPath).isEmpty()) {
        failLoad(noGameFolderText());
        return;
    }
    const QString path = carcolsFilePath();
    // When readGameFile fails it returns false, and every list keeps its old contents.
    if (!readGameFile(path, [this, &path](const QString &text, const EventPump &pump, QString &error) {
            return m_model.load(text, pump, error, path);
        }))
        return;

    // The four lists are refilled with signals blocked, so no handler sees a half-filled list. The
    // four handlers below then each run once.
    for (QComboBox *list : {m_cmbcolours, m_cmbcolone, m_cmbcoltwo, m_cmbcarlist}) {
        const QSignalBlocker block(list);
        list->clear();
        if (list == m_cmbcarlist) {
            for (int car = 0; car < m_model.carcount; ++car)
                list->addItem(m_model.carListText(car));
        } else {
            list->addItems(m_model.colourList);
        }
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    }
    cmbcolours_Click();
    cmbcarlist_Click();
    cmbcolone_Click();
    cmbcoltwo_Click();
}

bool frmcarcoleditor::SaveFile(bool RootFolder)
{
    QString path;
    QString error;
    // A failure to find the target path and a failure to write show the same error. fileText is
    // only produced once a path is found.
    if (!carcolsTargetPath(RootFolder, path, error) || !writeTextFile(path, m_model.fileText(), error)) {
        showStatus(QStringLiteral("error"), error);
        return false;
    }
    showStatus(QStringLiteral("info"), QStringLiteral("File save complete for ") + QuoteText(path));
    return true;
}

QPushButton *frmcarcoleditor::mnemonicButton(const QKeyEvent *key) const
{
    // The keypad flag is ignored; any modifier other than Alt, such as Ctrl or Shift, means no
    // match.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return nullptr;
    // Compared with each button's mnemonic, so "&Remove" matches Alt+R.
    const QKeyCombination pressed(Qt::AltModifier, static_cast<Qt::Key>(key->key()));
    for (QPushButton *b : findChildren<QPushButton *>()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(b->text());
        // Hidden buttons are skipped. The first visible match in findChildren order wins, even if
        // it is disabled.
        if (!mnemonic.isEmpty() && mnemonic[0] == pressed && b->isVisibleTo(this))
            return b;
    }
    return nullptr;
}

bool frmcarcoleditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        if (QPushButton *b = mnemonicButton(static_cast<QKeyEvent *>(event))) {
            // Taken as a key press of the focused control instead of a shortcut,
            // then pressed here before that control sees it.
            event->accept();
            // The ShortcutOverride only claims the key; the click comes on the following KeyPress.
            // A disabled button still swallows the key but does nothing.
            if (event->type() == QEvent::KeyPress && b->isEnabled()) {
                b->setFocus(Qt::ShortcutFocusReason);
                b->click();
            }
            return true;
        }
    }
    return EditorWindow::eventFilter(watched, event);
}

bool frmcarcoleditor::event(QEvent *event)
{
    // fixSubWindowBorder runs again on every reparenting.
    if (event->type() == QEvent::ParentChange)
        fixSubWindowBorder(this);
    return EditorWindow::event(event);
}

// -- Closing

bool &frmcarcoleditor::openFlag()
{
    // A reference into the shared state, so the caller can set or clear it in place.
    return shared().CarColEditorOpen;
}

QString frmcarcoleditor::saveQuestion() const
{
    return QStringLiteral("Save changes before closing car colour editor?");
}

// -- The colour frame

int frmcarcoleditor::selectedColour() const
{
    const int i = m_cmbcolours->currentIndex();
    // An index of -1, or one past the model's listed colours, counts as no colour.
    return i >= 0 && i < m_model.listedColours() ? i : -1;
}

int frmcarcoleditor::selectedCar() const
{
    const int i = m_cmbcarlist->currentIndex();
    return i >= 0 && i < m_model.carcount ? i : -1;
}

void frmcarcoleditor::cmbcolours_Click()
{
    const int i = selectedColour();
    if (i < 0)
        return;
    const ColourEntry &entry = m_model.ColourTable[static_cast<std::size_t>(i)];
    // The values the game reads; the scroll bars hold only 0 to 255, the
    // boxes show the values as read.
    m_shownRgb = gameRgb(entry.rgb);
    m_shownName = m_cmbcolours->itemText(i);
    m_shownRadio = entry.radio;
    for (int k = 0; k < 3; ++k) {
        // If the read colour has fewer than three parts, the missing boxes are left empty.
        m_shownParts[k] = k < m_shownRgb.count ? QString::number(m_shownRgb.values[k]) : QString();
        {
            const QSignalBlocker block(m_rgbslide[k]);
            m_rgbslide[k]->setValue(m_shownRgb.shown(k));
        }
        const QSignalBlocker block(m_txtrgb[k]);
        m_txtrgb[k]->setText(m_shownParts[k]);
        commitValueBox(k);
    }
    fillPicture(m_picpreview, QColor(m_shownRgb.shown(0), m_shownRgb.shown(1), m_shownRgb.shown(2)));
    // Loading a colour clears the moved flag and disables Save Colour until something changes.
    m_valuesMoved = false;
    m_txtcolour->setText(m_shownName);
    m_txtradio->setEditText(m_shownRadio);
    m_cmdedit->setEnabled(false);
}

void frmcarcoleditor::UpdateColourPreview(int k)
{
    fillPicture(m_picpreview, QColor(m_rgbslide[0]->value(), m_rgbslide[1]->value(), m_rgbslide[2]->value()));
    // Only the moved bar's box: the others keep what they show, values the
    // scroll bars cannot hold among them.
    if (k != m_typingBox) {
        const QSignalBlocker block(m_txtrgb[k]);
        setBoxText(m_txtrgb[k], QString::number(m_rgbslide[k]->value()));
        commitValueBox(k);
    }
    // A moved scroll bar enables Save Colour, whatever the texts.
    m_valuesMoved = true;
    m_cmdedit->setEnabled(true);
}

void frmcarcoleditor::showSliderValues()
{
    for (int k = 0; k < 3; ++k) {
        const QSignalBlocker block(m_txtrgb[k]);
        setBoxText(m_txtrgb[k], QString::number(m_rgbslide[k]->value()));
        commitValueBox(k);
    }
    fillPicture(m_picpreview, QColor(m_rgbslide[0]->value(), m_rgbslide[1]->value(), m_rgbslide[2]->value()));
    // All boxes now show the bars' values; the colour counts as moved.
    m_valuesMoved = true;
    m_cmdedit->setEnabled(true);
}

void frmcarcoleditor::commitValueBox(int k)
{
    // This committed pair is what a refused entry in box k falls back to.
    m_committedText[k] = m_txtrgb[k]->text();
    m_committedValue[k] = m_rgbslide[k]->value();
}

namespace {
const char *const kValueNames[] = {"Red", "Green", "Blue"};
} // namespace

void frmcarcoleditor::refuseTypedValue(int k, const QString &typed)
{
    // ShowStatus is called directly because the member showStatus would clear m_refusedBox; here
    // it is set right after.
    ShowStatus(QStringLiteral("error"), QStringLiteral("The %1 value must be a whole number from 0 to 255: %2 was not taken")
                                            .arg(QLatin1String(kValueNames[k]), QuoteText(typed)));
    m_refusedBox = k;
}

void frmcarcoleditor::typedValueTaken(int k)
{
    // The status is replaced only while it shows this box's refusal; the member showStatus then
    // resets m_refusedBox.
    if (m_refusedBox != k)
        return;
    // No value in the text: typing goes on, and the status stays true.
    showStatus(QStringLiteral("info"), QStringLiteral("The typed %1 value was taken").arg(QLatin1String(kValueNames[k])));
}

void frmcarcoleditor::txtrgb_Change(int k)
{
    // The scroll bar follows a typed value; while the text is none, it keeps
    // the value from before the typing (a partly typed "256" is not "25").
    const QString text = m_txtrgb[k]->text();
    int value = 0;
    // Set around setValue, so the UpdateColourPreview it triggers leaves this box's text alone.
    m_typingBox = k;
    if (byteValue(text.trimmed(), value)) {
        // A value the bar already holds is a change too ("255" for a "300" read).
        if (m_rgbslide[k]->value() == value)
            UpdateColourPreview(k);
        m_rgbslide[k]->setValue(value);
        typedValueTaken(k);
    } else {
        // The bar returns to the committed value. A refusal is shown only for text that is not
        // blank and differs from the committed text: typing "abc" over "25" puts the bar back at
        // 25 and reports the error.
        m_rgbslide[k]->setValue(m_committedValue[k]);
        if (!text.trimmed().isEmpty() && text != m_committedText[k])
            refuseTypedValue(k, text);
    }
    m_typingBox = -1;
}

void frmcarcoleditor::txtrgb_Finished(int k)
{
    // Typing ended: the box shows the value its scroll bar holds, or, for a
    // text that is none, the value from before the typing again.
    QLineEdit *box = m_txtrgb[k];
    // Only a user's edit sets isModified, so programmatic refills return here.
    if (!box->isModified())
        return;
    const QString text = box->text();
    int value = 0;
    const QSignalBlocker block(box);
    if (byteValue(text.trimmed(), value)) {
        // The accepted text is replaced by the bar's value, which then becomes the committed pair.
        box->setText(QString::number(m_rgbslide[k]->value()));
        commitValueBox(k);
    } else {
        if (text != m_committedText[k])
            refuseTypedValue(k, text);
        // Text equal to the committed text is restored silently, since it was already shown.
        box->setText(m_committedText[k]);
    }
}

bool frmcarcoleditor::editedRgb(QString &rgb, bool saving)
{
    const int i = selectedColour();
    // The colour is unchanged only when a colour is selected and all three boxes still hold the
    // texts as read.
    bool asShown = i >= 0;
    for (int k = 0; k < 3; ++k)
        asShown = asShown && m_txtrgb[k]->text() == m_shownParts[k];
    // Nothing typed and no scroll bar moved: the colour keeps its text as read.
    if (saving && asShown) {
        rgb = m_model.ColourTable[static_cast<std::size_t>(i)].rgb;
        return true;
    }
    int values[3];
    for (int k = 0; k < 3; ++k) {
        const QString text = m_txtrgb[k]->text();
        // A box that still shows what the game reads keeps that value.
        if (i >= 0 && text == m_shownParts[k] && k < m_shownRgb.count) {
            values[k] = m_shownRgb.values[k];
        } else if (!byteValue(text.trimmed(), values[k])) {
            ShowStatus(QStringLiteral("error"), QStringLiteral("The %1 value must be a whole number from 0 to 255, not "
                                                               "%2: correct it or move its scroll bar")
                                                    .arg(QLatin1String(kValueNames[k]), QuoteText(text)));
            // Recorded so that a value later accepted in this box replaces the error.
            m_refusedBox = k;
            return false;
        }
    }
    // Joined without spaces, for example "12,200,7".
    rgb = QString::number(values[0]) + u',' + QString::number(values[1]) + u',' + QString::number(values[2]);
    return true;
}

void frmcarcoleditor::enableSaveColour()
{
    // A name is needed; a radio text may be empty, as the file allows.
    bool changed = m_valuesMoved || m_txtcolour->text() != m_shownName || m_txtradio->currentText() != m_shownRadio;
    for (int k = 0; k < 3; ++k)
        changed = changed || m_txtrgb[k]->text() != m_shownParts[k];
    // Save Colour needs a name and at least one change in the values, name or radio text.
    m_cmdedit->setEnabled(!m_txtcolour->text().isEmpty() && changed);
}

void frmcarcoleditor::appendColourItem(const QString &text)
{
    // The same text is appended to all three colour lists, so their indices stay aligned with the
    // model's slots.
    for (QComboBox *list : {m_cmbcolours, m_cmbcolone, m_cmbcoltwo}) {
        const QSignalBlocker block(list);
        list->addItem(text);
    }
}

void frmcarcoleditor::cmdadd_Click()
{
    QString rgb;
    if (!editedRgb(rgb, false))
        return;
    int slot = -1;
    const ColourStatus status = m_model.AddColour(rgb, m_txtcolour->text(), m_txtradio->currentText(), slot);
    // A slot of -1 means the colour was not added. Otherwise, selecting the new item fires
    // cmbcolours_Click.
    if (slot >= 0) {
        appendColourItem(m_model.colourList.at(slot));
        m_cmbcolours->setCurrentIndex(slot);
    }
    report(status);
}

void frmcarcoleditor::cmdedit_Click()
{
    const int i = selectedColour();
    if (i < 0)
        return;
    QString rgb;
    if (!editedRgb(rgb, true))
        return;
    const ColourStatus status = m_model.SaveColour(i, rgb, m_txtcolour->text(), m_txtradio->currentText());
    if (status.changed) {
        for (QComboBox *list : {m_cmbcolours, m_cmbcolone, m_cmbcoltwo}) {
            const QSignalBlocker block(list);
            // Renamed at index i in all three lists, which share their indices.
            list->setItemText(i, m_model.colourList.at(i));
        }
        // The pairs shown name the colour by its new name.
        const int pair = m_cmbremovecolours->currentIndex();
        // cmbcarlist_Click resets the pair selection to the first pair, so the earlier index is
        // put back. Its signal then refreshes the pair pictures.
        cmbcarlist_Click();
        if (pair >= 0 && pair < m_cmbremovecolours->count())
            m_cmbremovecolours->setCurrentIndex(pair);
        cmbcolone_Click();
        cmbcoltwo_Click();
    }
    report(status);
}

void frmcarcoleditor::cmdremovecolour_Click()
{
    const int i = selectedColour();
    if (i < 0)
        return;
    const QString text = m_model.usageReport(i);
    // A non-empty usage report is shown in a message box, and the colour stays.
    if (!text.isEmpty()) {
        dialogs().message(text, QStringLiteral("Error"), MsgIcon::Information, MsgButtons::Ok, Answer::Ok);
        return;
    }
    // Colours are numbered by their place: taking one out would renumber every later one.
    showStatus(QStringLiteral("error"), QStringLiteral("No car uses the colour ") + QuoteText(m_cmbcolours->itemText(i))
                                            + QStringLiteral(", but it was not removed: every colour after it would "
                                                             "take another number, and the cars would show other "
                                                             "colours"));
}

// -- The car frame

void frmcarcoleditor::fillPicture(QWidget *picture, const QColor &colour)
{
    QPalette pal = picture->palette();
    pal.setColor(QPalette::Window, colour);
    picture->setPalette(pal);
}

QColor frmcarcoleditor::pictureColour(const QWidget *picture)
{
    return picture->palette().color(QPalette::Window);
}

void frmcarcoleditor::fillWithColour(QWidget *picture, int slot)
{
    // A slot outside the listed colours shows the button face.
    if (slot < 0 || slot >= m_model.listedColours()) {
        fillPicture(picture, buttonFace());
        return;
    }
    const GameRgb read = gameRgb(m_model.ColourTable[static_cast<std::size_t>(slot)].rgb);
    fillPicture(picture, QColor(read.shown(0), read.shown(1), read.shown(2)));
}

void frmcarcoleditor::cmbcarlist_Click()
{
    const int car = selectedCar();
    {
        // Cleared and refilled with signals blocked. The selection is then set quietly and
        // cmbremovecolours_Click runs once.
        const QSignalBlocker block(m_cmbremovecolours);
        m_cmbremovecolours->clear();
        if (car >= 0) {
            for (const ColourPair &p : m_model.pairs(car))
                m_cmbremovecolours->addItem(m_model.pairName(p.first) + QStringLiteral(", ") + m_model.pairName(p.second));
        }
    }
    const bool any = m_cmbremovecolours->count() > 0;
    m_cmdremove->setEnabled(any);
    m_cmdremoveall->setEnabled(any);
    {
        const QSignalBlocker block(m_cmbremovecolours);
        m_cmbremovecolours->setCurrentIndex(any ? 0 : -1);
    }
    cmbremovecolours_Click();
}

void frmcarcoleditor::cmbcolone_Click()
{
    fillWithColour(m_picone, m_cmbcolone->currentIndex());
}

void frmcarcoleditor::cmbcoltwo_Click()
{
    fillWithColour(m_pictwo, m_cmbcoltwo->currentIndex());
}

void frmcarcoleditor::cmbremovecolours_Click()
{
    const int car = selectedCar();
    const int index = m_cmbremovecolours->currentIndex();
    const QList<ColourPair> pairs = m_model.pairs(car);
    // With no car, no pair selected or an index past the list, both pictures are blanked.
    if (car < 0 || index < 0 || index >= pairs.size()) {
        fillPicture(m_piccolone, buttonFace());
        fillPicture(m_piccoltwo, buttonFace());
        return;
    }
    // pairColour turns each pair entry into a colour slot; fillWithColour blanks any slot outside
    // the list.
    fillWithColour(m_piccolone, m_model.pairColour(pairs[index].first));
    fillWithColour(m_piccoltwo, m_model.pairColour(pairs[index].second));
}

void frmcarcoleditor::cmbaddcolour_Click()
{
    const int car = selectedCar();
    const int first = m_cmbcolone->currentIndex();
    const int second = m_cmbcoltwo->currentIndex();
    // A car and both colours are needed; without any of them nothing happens.
    if (car < 0 || first < 0 || second < 0)
        return;
    const ColourStatus status = m_model.addPair(car, first, second);
    if (status.changed)
        cmbcarlist_Click();
    report(status);
}

void frmcarcoleditor::cmdremove_Click()
{
    const int car = selectedCar();
    const int index = m_cmbremovecolours->currentIndex();
    if (car < 0 || index < 0)
        return;
    // Removal gives no status; the car's pair list is rebuilt from the model.
    m_model.removePair(car, index);
    cmbcarlist_Click();
}

void frmcarcoleditor::cmdremoveall_Click()
{
    const int car = selectedCar();
    if (car < 0)
        return;
    m_model.removeAllPairs(car);
    cmbcarlist_Click();
}

void frmcarcoleditor::report(const ColourStatus &status)
{
    // An empty kind means there is nothing to report, and the status line keeps its text.
    if (!status.kind.isEmpty())
        showStatus(status.kind, status.text);
}

void frmcarcoleditor::showStatus(const QString &kind, const QString &text)
{
    ShowStatus(kind, text);
    m_refusedBox = -1; // the status line no longer shows a refusal
}

} // namespace tq
