#pragma once
#include "pedgroups/model/pedgroupsfile.h"
#include "platform/model/textfile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace tq {

// What a command reports: the kind and text for ShowStatus ("" kind: show
// nothing), and whether the tables changed.
struct PedGroupStatus {
    QString kind;
    QString text;
    bool changed = false;
};

// Fractions 0 <= r < 1; the program's generator, or a fixed one in tests.
using RandomSource = std::function<double()>;

// The ped groups editor's data without any widget: the areas of pedgrp.dat,
// its header lines and the known peds of info.ini, with the reader, the writer
// and the commands. Index i (0 to 99) is area slot i + 1, and entry i of the
// window's area list.
class PedGroupsModel
{
public:
    std::array<QString, kAreaSlots> AreaNames;
    // The names of each area, one an entry, in the order the game reads them:
    // entries 0 to 7 stand in the eight boxes, any later ones after the
    // eighth in box 7. A text typed into a box stays one entry, a comma in
    // it included, so that it can never shift the names after it.
    std::array<QStringList, kAreaSlots> AreaPeds;
    // The comment lines of the file (no ped before their "#"), each followed by CR LF.
    QString HeaderText;
    // Up to 100 names in the order read; duplicates and empty names stay.
    QStringList KnownPeds;

    // The areas the list shows: every area up to the last with a name or
    // peds, unnamed ones included (the game reads them all, in order).
    int listedAreas() const;
    // The area's list entry: its name, or a label no name can be.
    QString label(int index) const { return areaLabel(index, AreaNames[static_cast<std::size_t>(index)]); }
    bool isKnownPed(const QString &ped) const { return KnownPeds.contains(ped); }

    enum class LoadResult { Loaded, Damaged, Failed };
    // Reads a whole pedgrp.dat. `pump` runs once a line (may be empty). Only
    // Loaded replaces the areas and the header; Damaged (an area line without
    // its eight names) and Failed (area 101) leave the model as it was, with
    // `error` naming the file (when `fileName` is given), the line and the fault.
    LoadResult load(const QString &text, const EventPump &pump, QString &error, const QString &fileName = {});

    // Reads the known peds from info.ini [lists] peds1, peds2, ... up to the
    // first empty value; each value is cut at its commas (a final comma adds
    // no empty name). More than 100 names fail, leaving KnownPeds as it was.
    bool loadKnownPeds(const EventPump &pump, QString &error);
    // The same from a list of values instead of info.ini.
    bool setKnownPeds(const QStringList &values, const EventPump &pump, QString &error);

    // Stores the texts of the eight ped boxes into the area, each box the name
    // of its place, as typed: the save refuses a comma in one, since the game
    // would read the names after it one place on. `later` are the names box 7
    // was shown with after the eighth: while box 7 still ends with them, each
    // after its ",", they stay names of their own.
    void storeBoxes(int index, const QStringList &boxes, const QStringList &later = {});

    // The whole file text of a save, every line ending in CR LF. Refuses
    // (false, `error` naming `path` and the area) an area that would not read
    // back the same: an area short of eight sound names, a name holding a
    // comma, a blank or "#".
    bool fileText(QString &text, QString &error, const QString &path = {}) const;

    // -- Commands. `index` is the shown area list entry; the area commands
    // -- act on every area. A name or list the save would refuse is refused
    // -- when given, changing nothing. None writes the file.
    // The first ped not in KnownPeds, over every area with peds: the eight
    // places as the boxes show them, then any name after the eighth.
    PedGroupStatus ErrorScan() const;
    // Eight random known peds in the area or in every listed area.
    PedGroupStatus RandomizeArea(int index, const RandomSource &next);
    PedGroupStatus RandomizeLiberty(const RandomSource &next);
    // A ped list, unchanged, in every listed area.
    PedGroupStatus SetCombo(const QString &PedCombo);
    PedGroupStatus FixGangWars(const QString &Gangs, const QString &Desc);
    // Eight random gang peds (gang01 to gang14) in every listed area.
    PedGroupStatus SetGangWars(const RandomSource &next);
    // Every ped named exactly `from` becomes `to`, among the names the game
    // reads in each area (a ninth one too); the status says in how many areas.
    PedGroupStatus Replace(const QString &from, const QString &to);
    // One known ped in all eight places of the area, or of every listed area.
    PedGroupStatus SetArea(int index, const QString &ped);
    PedGroupStatus SetLiberty(const QString &ped);
    // The slot index a new area takes (the first without a name and peds), or
    // -1 with `error` saying why there is none: every slot is in use.
    int newAreaIndex(QString &error) const;
    // A new area named `answer` (commas and "#" removed) holding area 1's peds.
    // An empty name does nothing and reports nothing; a name the file cannot
    // give back as typed (areaNameProblem) is refused with an error.
    PedGroupStatus CreateArea(const QString &answer, int &index);
    // False with an error status when the list holds no area to change.
    bool hasAreas(PedGroupStatus &status) const;

private:
    bool isShown(int index, PedGroupStatus &status) const;
    // A ped of KnownPeds that the save takes, or false with an error status.
    bool usablePed(const QString &ped, PedGroupStatus &status) const;
    // The known peds the save takes: a hand-edited info.ini may list others.
    QStringList usableKnownPeds() const;
    // False with an error status when there is no known ped to choose from.
    bool canChooseRandomPeds(PedGroupStatus &status) const;
    QStringList randomPeds(const RandomSource &next) const;
    // The info status `done`, or when no area changed `already` with
    // ": nothing changed", and changed false.
    PedGroupStatus doneOrUnchanged(const std::array<QStringList, kAreaSlots> &before, const QString &done,
                                   const QString &already) const;
};

// pedgrp.dat of the game folder, in whatever case it exists.
QString pedGroupsFilePath();
// The file a save writes: the drive-C stand-in's pedgrp.dat when RootFolder,
// else the game folder's. False with `error` when no game folder is set.
bool pedGroupsTargetPath(bool RootFolder, QString &path, QString &error);

} // namespace tq
