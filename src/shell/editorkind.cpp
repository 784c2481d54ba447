#include "shell/editorkind.h"

namespace tq {

const std::array<EditorInfo, 7> &editorInfos()
{
    static const std::array<EditorInfo, 7> infos{{
        {EditorKind::CarCol, &SharedState::CarColEditorOpen, "mnucce", "mnusavecarcols", "mnustrcarcols", "mnuoptcce",
         "mnurestorecarcols", "Loaded Car Colour Editor"},
        {EditorKind::CarStats, &SharedState::CarStatsEditorOpen, "mnucse", "mnusavecarstats", "mnustrcarstats",
         "mnuoptcse", "mnurestorecarstats", "Loaded Car Stats Editor"},
        {EditorKind::Ide, &SharedState::IdeEditorOpen, "mnudie", "mnusaveide", "mnustride", "mnuoptide",
         "mnurestoreide", "Loaded 'Default.IDE' Editor"},
        {EditorKind::PedGroup, &SharedState::PedGroupEditorOpen, "mnupge", "mnusavepedgroups", "mnustrpedgroups",
         "mnuoptpge", "mnurestorepedgroup", ""},
        {EditorKind::PedStats, &SharedState::PedEditorOpen, "mnupse", "mnusavepedstats", "mnustrpedstats",
         "mnuoptpse", "mnurestorepedstats", "Loaded Pedestrian Stat Editor"},
        {EditorKind::Weapon, &SharedState::WeaponEditorOpen, "mnuwse", "mnusaveweaponstats", "mnustrweaponstats",
         "mnuoptwse", "mnurestoreweaponstats", "Loaded Weapon Stat Editor"},
        {EditorKind::FlightViewer, &SharedState::FlightViewerOpen, "mnuftw", nullptr, nullptr, nullptr, nullptr, ""},
    }};
    return infos;
}

const EditorInfo &editorInfo(EditorKind kind)
{
    return editorInfos()[static_cast<std::size_t>(kind)];
}

} // namespace tq
