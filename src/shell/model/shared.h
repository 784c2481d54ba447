#pragma once
#include <QString>

#include <array>

namespace tq {

// Program-wide state that the main window and the editors share.
struct SharedState {
    QString VersionText; // "V" + 1.2 with the user's decimal sign

    bool CarColEditorOpen = false;
    bool CarStatsEditorOpen = false;
    bool IdeEditorOpen = false;
    bool PedGroupEditorOpen = false;
    bool PedEditorOpen = false;
    bool WeaponEditorOpen = false;
    bool FlightViewerOpen = false;

    bool CarCommentsMayClose = false;
    bool PedCommentsMayClose = false;

    bool LogOpen = false;
    QString LastStatusMessage;

    // The value tables of the four menu lists read from info.ini at start-up.
    static constexpr int kListSize = 101;
    std::array<QString, kListSize> PedComboValues;
    std::array<QString, kListSize> ColourValues;
    std::array<QString, kListSize> OriginalPresetA;
    std::array<QString, kListSize> OriginalPresetB;
    std::array<QString, kListSize> ManualEditCommands;
};

SharedState &shared();
void resetShared(); // a fresh state, as at program start (tests)

// The version number as text with the user's decimal sign, without the "V".
QString versionNumber();
// "V" + versionNumber().
QString makeVersionText();

} // namespace tq
