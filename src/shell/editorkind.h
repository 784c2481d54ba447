#pragma once
#include "shell/model/shared.h"

#include <QString>

#include <array>

namespace tq {

enum class EditorKind { CarCol, CarStats, Ide, PedGroup, PedStats, Weapon, FlightViewer };

// What the main window knows of each child window: its flag and its menu items.
struct EditorInfo {
    EditorKind kind;
    bool SharedState::*flag;
    const char *editorItem;  // Editor menu opener
    const char *saveItem;    // File > Save (none for the viewer)
    const char *strItem;     // File > Save To Root Folder
    const char *optionsMenu; // Options submenu
    const char *restoreItem; // File > Restore BackUp
    const char *openStatus;  // status shown by the opener (none: "")
    const char *fileName;    // the game file it edits (none for the viewer)
};

const std::array<EditorInfo, 7> &editorInfos();
const EditorInfo &editorInfo(EditorKind kind);

} // namespace tq
