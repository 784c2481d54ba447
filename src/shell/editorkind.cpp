/*
 * Holds a fixed table with one entry per EditorKind, giving each child window's shared open flag,
 * menu item names, opener status and game file. editorInfo indexes the table by the enum's value,
 * so the entries must stay in enum order. The flight viewer has no file or File menu items, so
 * those fields are null.
 */
#include "shell/editorkind.h"

namespace tq {

const std::array<EditorInfo, 7> &editorInfos()
{
    // The static is built once, at the first call, and is shared by every caller afterwards.
    static const std::array<EditorInfo, 7> infos{{
        {EditorKind::CarCol, &SharedState::CarColEditorOpen, "mnucce", "mnusavecarcols", "mnustrcarcols", "mnuoptcce",
         "mnurestorecarcols", "Loaded Car Colour Editor", "carcols.dat"},
        {EditorKind::CarStats, &SharedState::CarStatsEditorOpen, "mnucse", "mnusavecarstats", "mnustrcarstats",
         "mnuoptcse", "mnurestorecarstats", "Loaded Car Stats Editor", "handling.cfg"},
        {EditorKind::Ide, &SharedState::IdeEditorOpen, "mnudie", "mnusaveide", "mnustride", "mnuoptide",
         "mnurestoreide", "Loaded 'Default.IDE' Editor", "default.ide"},
        {EditorKind::PedGroup, &SharedState::PedGroupEditorOpen, "mnupge", "mnusavepedgroups", "mnustrpedgroups",
         "mnuoptpge", "mnurestorepedgroup", "", "pedgrp.dat"},
        {EditorKind::PedStats, &SharedState::PedEditorOpen, "mnupse", "mnusavepedstats", "mnustrpedstats",
         "mnuoptpse", "mnurestorepedstats", "Loaded Pedestrian Stat Editor", "pedstats.dat"},
        {EditorKind::Weapon, &SharedState::WeaponEditorOpen, "mnuwse", "mnusaveweaponstats", "mnustrweaponstats",
         "mnuoptwse", "mnurestoreweaponstats", "Loaded Weapon Stat Editor", "weapon.dat"},
        {EditorKind::FlightViewer, &SharedState::FlightViewerOpen, "mnuftw", nullptr, nullptr, nullptr, nullptr, "", nullptr},
    }};
    return infos;
}

const EditorInfo &editorInfo(EditorKind kind)
{
    // The enum's numeric value is the index, so CarCol reads entry 0 and FlightViewer reads entry
    // 6.
    return editorInfos()[static_cast<std::size_t>(kind)];
}

} // namespace tq
