// The colour editor's commands of Options > "Car Colours Editor": they ask
// their values, let the model change the tables and show the result.
#include "colours/frmcarcoleditor.h"

#include "platform/dialogs.h"
#include "platform/model/numbers.h"
#include "platform/model/random.h"
#include "platform/model/textfile.h"
#include "shell/model/miscfunctions.h"
#include "shell/showstatus.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cmath>

namespace tq {

namespace {

// A whole number from 0 to 255 as info.ini gives it ("12", "12.0").
bool wholeByte(const QString &text, int &value)
{
    // The text is accepted only if it is a file number, from 0 to 255, with no fraction. "12.0"
    // passes because 12.0 equals its floor, while "12.5" and "256" fail. On failure, value is left
    // unchanged.
    const double v = num::fileNumber(text);
    if (!num::isFileNumber(text) || v < 0 || v > 255 || v != std::floor(v))
        return false;
    value = static_cast<int>(v);
    return true;
}

} // namespace

void frmcarcoleditor::HEXtoRGB()
{
    const QString answer = dialogs().input(QStringLiteral("Enter the HEX Value to convert below or press cancel."),
                                           QStringLiteral("Converter"), QStringLiteral("ABCDEF"));
    int red = 0, green = 0, blue = 0;
    QString shown;
    // On failure nothing changes; on success, shown holds the text as hexToRgb reports it back for
    // the message.
    if (!hexToRgb(answer, red, green, blue, shown)) {
        showStatus(QStringLiteral("error"), QStringLiteral("All 6 characters must be between '0' and 'F'."));
        return;
    }
    const QString text = QStringLiteral("The RGB values for '") + shown + QStringLiteral("' are:\r\n\r\nR: ")
                         + QString::number(red) + QStringLiteral("\r\nG: ") + QString::number(green)
                         + QStringLiteral("\r\nB: ") + QString::number(blue)
                         + QStringLiteral("\r\n\r\nWould you like to use these for the current colour?");
    if (dialogs().message(text, QStringLiteral("Converter"), MsgIcon::Information, MsgButtons::YesNo, Answer::Yes)
        != Answer::Yes)
        return;
    // Each bar whose value changes emits valueChanged and updates the preview. showSliderValues
    // then rewrites all three boxes and enables Save Colour.
    const int values[3] = {red, green, blue};
    for (int k = 0; k < 3; ++k)
        m_rgbslide[k]->setValue(values[k]);
    showSliderValues();
}

void frmcarcoleditor::CopyRGB()
{
    const QString shown = m_cmbcolours->currentText();
    const QString target = dialogs().input(QStringLiteral("Enter the colour to be modified:"), QStringLiteral("Copy RGB"), shown);
    // An empty answer ends the command before the second question is asked.
    if (target.isEmpty())
        return;
    const QString source =
        dialogs().input(QStringLiteral("Enter the colour to get the RGB values from:"), QStringLiteral("Copy RGB"), shown);
    if (source.isEmpty())
        return;
    showChangedColours(m_model.CopyRGB(target, source));
}

void frmcarcoleditor::MakeDarker()
{
    shiftColours(false);
}

void frmcarcoleditor::MakeLighter()
{
    shiftColours(true);
}

// Shared by MakeDarker and MakeLighter. The typed amount goes to the model as text and is not
// checked here.
void frmcarcoleditor::shiftColours(bool lighter)
{
    const QString answer = dialogs().input(
        QStringLiteral("Enter the amount to make the colours %1 by (0-255). Press cancel to close this box with no "
                       "changes made.")
            .arg(lighter ? QStringLiteral("lighter") : QStringLiteral("darker")),
        lighter ? QStringLiteral("Colour Lightener") : QStringLiteral("Colour Darkener"), QStringLiteral("50"));
    if (answer.isEmpty())
        return;
    showChangedColours(lighter ? m_model.MakeLighter(answer) : m_model.MakeDarker(answer));
}

// When the model reports a change, cmbcolours_Click reloads the shown colour's boxes, bars and
// preview from the table.
void frmcarcoleditor::showChangedColours(const ColourStatus &status)
{
    if (status.changed)
        cmbcolours_Click();
    report(status);
}

void frmcarcoleditor::SetTo()
{
    rnd::randomize();
    QStringList values;
    // Three random values, each the floor of next() times 255, joined by commas as the offered
    // answer (for example "12,200,7").
    for (int k = 0; k < 3; ++k)
        values << QString::number(static_cast<int>(std::floor(rnd::next() * 255)));
    const QString answer = dialogs().input(
        QStringLiteral("Enter the RGB value you want all colours to be. Put a comma between the values as shown "
                       "below. Press cancel to close this box with no changes made."),
        QStringLiteral("Colour Change"), values.join(u','));
    if (answer.isEmpty())
        return;
    showChangedColours(m_model.SetTo(answer));
}

void frmcarcoleditor::SetColour(const QString &r, const QString &g, const QString &b)
{
    const QString given[3] = {r, g, b};
    int values[3];
    // Every part must pass wholeByte before any bar moves, so a bad part leaves all three bars
    // unchanged. The message quotes all three parts as given.
    for (int k = 0; k < 3; ++k) {
        if (!wholeByte(given[k], values[k])) {
            showStatus(QStringLiteral("error"), QStringLiteral("The active colour needs three whole numbers from 0 to "
                                                               "255, not ")
                                                    + QuoteText(r + u',' + g + u',' + b));
            return;
        }
    }
    for (int k = 0; k < 3; ++k)
        m_rgbslide[k]->setValue(values[k]);
    showSliderValues();
}

void frmcarcoleditor::RandomCars()
{
    rnd::randomize();
    // rnd::next is passed as the generator. Only the car frame is refreshed afterwards.
    const ColourStatus status = m_model.RandomCars(rnd::next);
    if (status.changed)
        cmbcarlist_Click();
    report(status);
}

void frmcarcoleditor::RandomRGB()
{
    rnd::randomize();
    const ColourStatus status = m_model.RandomRGB(rnd::next);
    // The colour values may all have changed, so the selected colour, the car's pairs and both
    // pair pictures are redrawn.
    if (status.changed) {
        cmbcolours_Click();
        cmbcarlist_Click();
        cmbcolone_Click();
        cmbcoltwo_Click();
    }
    report(status);
}

void frmcarcoleditor::Replace()
{
    const QString shown = m_cmbcolours->currentText();
    const QString oldColour =
        dialogs().input(QStringLiteral("Enter the colour to replace:"), QStringLiteral("Replace Colour"), shown);
    if (oldColour.isEmpty())
        return;
    const QString newColour =
        dialogs().input(QStringLiteral("Enter the colour to use instead:"), QStringLiteral("Replace Colour"), shown);
    if (newColour.isEmpty())
        return;
    const ColourStatus status = m_model.Replace(oldColour, newColour);
    // Only an "info" status resets the view: the first car is selected with signals blocked, then
    // cmbcarlist_Click refreshes the view once.
    if (status.kind == QLatin1String("info") && m_cmbcarlist->count() > 0) {
        const QSignalBlocker block(m_cmbcarlist);
        m_cmbcarlist->setCurrentIndex(0);
    }
    if (status.kind == QLatin1String("info"))
        cmbcarlist_Click();
    report(status);
}

void frmcarcoleditor::Reset()
{
    const int car = selectedCar();
    if (car < 0) {
        showStatus(QStringLiteral("error"), QStringLiteral("There is no car to reset"));
        return;
    }
    QString text;
    QString error;
    // A read failure shows the read error and leaves the model untouched.
    if (!readTextFile(carcolsBackupPath(), text, error)) {
        showStatus(QStringLiteral("error"), error);
        return;
    }
    const ColourStatus status = m_model.Reset(car, text, QStringLiteral("carcols.backup"));
    if (status.changed)
        cmbcarlist_Click();
    report(status);
}

void frmcarcoleditor::AddOriginalPreset(const QString &Colours, const QString &Car)
{
    int car = -1;
    const ColourStatus status = m_model.AddOriginalPreset(Colours, Car, car);
    // The model sets car only when it has one to show. That car is then selected without a second
    // refresh, its pairs are relisted and the last pair is selected.
    if (car >= 0) {
        {
            const QSignalBlocker block(m_cmbcarlist);
            m_cmbcarlist->setCurrentIndex(car);
        }
        cmbcarlist_Click();
        m_cmbremovecolours->setCurrentIndex(m_cmbremovecolours->count() - 1);
    }
    report(status);
}

} // namespace tq
