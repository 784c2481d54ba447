// The handling editor's Options > Car Stats commands: removing, restoring and
// adding cars, the presets, the error report, the full names and the sorted
// lists. The table work is HandlingModel's; here the car list follows it.
#include "handling/frmcarstatseditor.h"

#include "handling/model/fullcarnames.h"
#include "handling/model/handlingfile.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/model/clock.h"
#include "platform/model/textfile.h"
#include "shell/model/miscfunctions.h"
#include "shell/showstatus.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <memory>
#include <optional>

namespace tq {

namespace {
using F = HandlingRecord::Field;

void report(const HandlingStatus &status)
{
    // An empty kind is a command the user called off: nothing to say.
    if (!status.kind.isEmpty())
        ShowStatus(status.kind, status.text);
}

// The backup copy's text; a missing or unreadable backup is reported.
bool readBackup(QString &text)
{
    QString error;
    if (readTextFile(handlingBackupPath(), text, error))
        return true;
    ShowStatus(QStringLiteral("error"), error);
    return false;
}

// Writes a file for the text viewer and opens it there. Reports a failure and
// returns false; the caller reports success.
bool writeAndOpen(const QString &path, const QString &text, const QString &what)
{
    QString error;
    if (!writeTextFile(path, text, error)) {
        ShowStatus(QStringLiteral("error"), error);
        return false;
    }
    if (!openTextFile(path)) {
        ShowStatus(QStringLiteral("error"), what + QStringLiteral(" was saved as ")
                                                + QuoteText(QDir::toNativeSeparators(path))
                                                + QStringLiteral(", but no program to show it could be started"));
        return false;
    }
    return true;
}

// The sorted lists by the words of the menu.
using ListFunction = std::optional<QString> (HandlingModel::*)() const;
struct ListKind {
    const char *word;
    ListFunction make;
    int field;
    const char *noun; // the value a car may lack, for the failure message
};
const ListKind kListKinds[] = {
    {"money", &HandlingModel::MoneyList, F::MonetaryValue, "money value"},
    {"mass", &HandlingModel::MassList, F::Mass, "mass"},
    {"velocity", &HandlingModel::VelocityList, F::Velocity, "velocity"},
    {"acceleration", &HandlingModel::SpeedList, F::Acceleration, "acceleration"},
    {"identifier", &HandlingModel::NameList, F::Name, "identifier"},
};

// Why `kind`'s list of the table cannot be made: no car at all, or the first
// car whose value the list cannot use (found by listing each car alone).
QString listFailure(const HandlingModel &model, const ListKind &kind)
{
    if (model.LastCar < 0)
        return QStringLiteral("there are no cars");
    auto probe = std::make_unique<HandlingModel>();
    probe->LastCar = 0;
    for (int slot = 0; slot <= model.LastCar; ++slot) {
        probe->car(0) = model.car(slot);
        if (!((*probe).*kind.make)()) {
            const HandlingRecord &car = model.car(slot);
            return QStringLiteral("%1 #%2 has the %3 %4, which cannot be used")
                .arg(QuoteText(car[F::Name]), QString::number(slot + 1), QLatin1String(kind.noun),
                     QuoteText(car[kind.field]));
        }
    }
    return QStringLiteral("a value cannot be used");
}
} // namespace

// -- Removing, restoring and adding cars

void frmcarstatseditor::RemoveCar()
{
    const int slot = shownSlot();
    const HandlingStatus status = m_model.RemoveCar(slot);
    if (status.changed) {
        // Slot and list item go together; then the first car is shown.
        const QSignalBlocker block(m_cmbcars);
        m_cmbcars->removeItem(slot);
        m_cmbcars->setCurrentIndex(m_cmbcars->count() > 0 ? 0 : -1);
        labelCarList();
    }
    cmbcars_Click();
    report(status);
}

void frmcarstatseditor::RestoreOriginalLine()
{
    const int slot = shownSlot();
    QString backup;
    if (slot >= 0 && !readBackup(backup))
        return;
    const HandlingStatus status = m_model.RestoreOriginalLine(slot, backup, handlingBackupPath());
    // The car keeps its list item; showing it puts a changed name into the item.
    cmbcars_Click();
    report(status);
}

void frmcarstatseditor::AddNewCar()
{
    if (m_model.isFull()) {
        // There is no slot for another car: ask nothing.
        report(m_model.AddNewCar(QStringLiteral("NEWCAR"), QStringLiteral("KURUMA"), QString()));
        return;
    }
    const QString title = QStringLiteral("Add New Car");
    const QString newName = dialogs().input(QStringLiteral("Enter the name of your new car:"), title,
                                            QStringLiteral("NEWCAR"));
    if (newName.isEmpty())
        return;
    // A name the save would refuse, or one another car has, is refused now.
    if (const HandlingStatus refused = m_model.checkNewCarName(newName); !refused.kind.isEmpty()) {
        report(refused);
        return;
    }
    const QString sourceName =
        dialogs().input(QStringLiteral("Enter the name of the car to use data from:\r\n\r\n"
                                       "The editor will read the original data of the car from the backup file."),
                        title, QStringLiteral("KURUMA"));
    if (sourceName.isEmpty())
        return;
    QString backup;
    if (!readBackup(backup))
        return;

    const HandlingStatus status = m_model.AddNewCar(newName, sourceName, backup, handlingBackupPath());
    if (status.changed) {
        // Listed under its identifier, whatever names the list shows. As for
        // every new car the first car is selected (and so shown) on the way.
        const QString &name = m_model.car(m_model.LastCar)[F::Name];
        m_cmbcars->addItem(name, name);
        labelCarList();
        m_cmbcars->setCurrentIndex(0);
        m_cmbcars->setCurrentIndex(m_cmbcars->count() - 1);
    }
    cmbcars_Click();
    report(status);
}

// -- Presets over every car

void frmcarstatseditor::AllFours()
{
    const HandlingStatus status = m_model.AllFours();
    cmbcars_Click();
    report(status);
}

void frmcarstatseditor::NoFlips()
{
    const HandlingStatus status = m_model.NoFlips();
    cmbcars_Click();
    report(status);
}

void frmcarstatseditor::FastCars()
{
    const HandlingStatus status = m_model.FastCars();
    cmbcars_Click();
    report(status);
}

void frmcarstatseditor::MonsterTrucks()
{
    const HandlingStatus status = m_model.MonsterTrucks();
    cmbcars_Click();
    report(status);
}

void frmcarstatseditor::NoDamage()
{
    const HandlingStatus status = m_model.NoDamage();
    cmbcars_Click();
    report(status);
}

// -- Error report

void frmcarstatseditor::ErrorReport()
{
    if (writeAndOpen(errorReportPath(), m_model.errorReportText(clock::dateTimeText()),
                     QStringLiteral("The error report")))
        ShowStatus(QStringLiteral("info"), QStringLiteral("Error report is complete."));
}

// -- Full vehicle names

void frmcarstatseditor::NoAbbreviations()
{
    m_txtidentifier->setEnabled(false);
    m_lblrename->setEnabled(false);
    FullNamesShown = true;
    const int n = std::min(m_cmbcars->count(), m_model.LastCar + 1);
    for (int i = 0; i < n; ++i)
        m_cmbcars->setItemData(i, fullCarName(m_model.car(i)[F::Name]));
    labelCarList();
}

void frmcarstatseditor::Abbreviations()
{
    m_txtidentifier->setEnabled(true);
    m_lblrename->setEnabled(true);
    FullNamesShown = false;
    labelCarList();
}

// -- Sorted lists

void frmcarstatseditor::ShowList(const QString &ListType)
{
    const ListKind *kind = nullptr;
    for (const ListKind &k : kListKinds) {
        if (ListType == QLatin1String(k.word))
            kind = &k;
    }
    const QString listName = QStringLiteral("The ") + QuoteText(ListType) + QStringLiteral(" list");
    // A list that cannot be made is not passed off as made with an empty file.
    if (!kind) {
        ShowStatus(QStringLiteral("error"), listName + QStringLiteral(" cannot be made: there is no such list"));
        return;
    }
    if (!(m_model.*kind->make)()) {
        ShowStatus(QStringLiteral("error"),
                   listName + QStringLiteral(" cannot be made: ") + listFailure(m_model, *kind));
        return;
    }
    if (writeAndOpen(listFilePath(), m_model.listFileText(ListType), listName))
        ShowStatus(QStringLiteral("info"), listName + QStringLiteral(" has been made, saved and shown."));
}

} // namespace tq
