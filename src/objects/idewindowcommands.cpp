// Options > "Default.IDE" commands on the open editor: the model changes the
// tables, the window shows the outcome and the changed panel again.
#include "objects/frmideeditor.h"
#include "objects/pedpanel.h"
#include "objects/vehiclepanel.h"
#include "platform/dialogs.h"
#include "shell/showstatus.h"

namespace tq {

// The model has already changed the tables when this runs. Replaying the vehicle panel's combo
// click redisplays the edited record. statusFirst decides whether the status appears before or
// after that refresh: EnableGangCars and MakeNormal show it first, the other vehicle commands
// last.
void frmideeditor::vehicleCommand(const IdeStatus &status, bool statusFirst)
{
    if (statusFirst)
        ShowStatus(status.kind, status.text);
    vehiclePanel()->cmbvehicles_Click();
    if (!statusFirst)
        ShowStatus(status.kind, status.text);
}

// Unlike vehicleCommand, this always refreshes the ped panel before showing the status.
void frmideeditor::pedCommand(const IdeStatus &status)
{
    pedPanel()->cmbpeds_Click();
    ShowStatus(status.kind, status.text);
}

void frmideeditor::ListVehicles(const QString &vtype)
{
    // This only reads the model: the result text goes to an information box, and no panel is
    // refreshed.
    dialogs().message(m_model.ListVehicles(vtype), QStringLiteral("Search Results"), MsgIcon::Information,
                      MsgButtons::Ok, Answer::Ok);
}

void frmideeditor::ExtremeTires(const QString &Size)
{
    vehicleCommand(m_model.ExtremeTires(Size), false);
}

void frmideeditor::IncSecuricar()
{
    vehicleCommand(m_model.IncSecuricar(), false);
}

void frmideeditor::IncMrWhoopee()
{
    vehicleCommand(m_model.IncMrWhoopee(), false);
}

void frmideeditor::IncFrq()
{
    vehicleCommand(m_model.IncFrq(), false);
}

void frmideeditor::EnableGangCars()
{
    vehicleCommand(m_model.EnableGangCars(), true);
}

void frmideeditor::MakeNormal(const QString &Car, const QString &Section, int TXD)
{
    vehicleCommand(m_model.MakeNormal(Car, Section, TXD), true);
}

void frmideeditor::Ped2Criminal()
{
    pedCommand(m_model.Ped2Criminal());
}

void frmideeditor::ProsDrive()
{
    pedCommand(m_model.ProsDrive());
}

void frmideeditor::AllDrive()
{
    pedCommand(m_model.AllDrive());
}

} // namespace tq
