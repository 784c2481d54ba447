/*
 * A fixed table of 57 identifier and full-name pairs, and a lookup that turns an identifier into
 * its full name by scanning the table in order.
 */
#include "handling/model/fullcarnames.h"

namespace tq {

// The entry count must match the header's declaration of FullCarNames. The entries are Latin-1
// literals, which fullCarName converts when it returns one.
const std::array<FullCarName, 57> FullCarNames{{
    {"AIRTRAIN", "Air Train"},
    {"AMBULAN", "Ambulance"},
    {"BANSHEE", "Banshee"},
    {"BARRACKS", "Barracks OL"},
    {"BELLYUP", "Triads Fish Van"},
    {"BFINJECT", "BF Injection"},
    {"BLISTA", "Blista"},
    {"BOBCAT", "Bob Cat"},
    {"BORGNINE", "Borgnine Taxi"},
    {"BUS", "Bus"},
    {"CABBIE", "Cabbie"},
    {"CHEETAH", "Cheetah"},
    {"COACH", "Coach"},
    {"COLUMB", "Cartel Cruiser"},
    {"DEADDODO", "Dead Dodo"},
    {"DIABLOS", "Diablo Stallion"},
    {"DODO", "Dodo"},
    {"ENFORCER", "Police Enforce"},
    {"ESPERANT", "Esperanto"},
    {"FBICAR", "FBI Car"},
    {"FIRETRUK", "Fire Truck"},
    {"FLATBED", "Flat Bed"},
    {"HELI", "Helicopter"},
    {"HOODS", "Hoods Rumpo XL"},
    {"IDAHO", "Idaho"},
    {"INFERNUS", "Infernus"},
    {"KURUMA", "Kuruma"},
    {"LANDSTAL", "Land Stalker"},
    {"LINERUN", "Line Runner"},
    {"MAFIA", "Mafia"},
    {"MANANA", "Manana"},
    {"MOONBEAM", "Moon Beam"},
    {"MRWHOOP", "Mr Whoopee"},
    {"MRWONGS", "Mr Wongs"},
    {"MULE", "Mule"},
    {"PANLANT", "Panlantic"},
    {"PATRIOT", "Patriot"},
    {"PEREN", "Perenniel"},
    {"POLICE", "Police Car"},
    {"PONY", "Pony"},
    {"PREDATOR", "Predator Boat"},
    {"RCBANDIT", "RC Car"},
    {"REEFER", "Reefer Boat"},
    {"RHINO", "Rhino Tank"},
    {"RUMPO", "Rumpo"},
    {"SECURICA", "Securicar"},
    {"SENTINEL", "Sentinel"},
    {"SPEEDER", "Speeder Boat"},
    {"STALLION", "Stallion"},
    {"STINGER", "Stinger"},
    {"STRETCH", "Stretch Limo"},
    {"TAXI", "Taxi"},
    {"TRAIN", "Train"},
    {"TRASH", "Trash Master"},
    {"YAKUZA", "Yakuza Stinger"},
    {"YANKEE", "Yankee"},
    {"YARDIE", "Yardie Lobo"},
}};

QString fullCarName(const QString &text)
{
    // This is a linear scan over every entry: "BANSHEE" gives "Banshee", while "banshee" or any
    // identifier that is not listed comes back unchanged.
    for (const FullCarName &entry : FullCarNames) {
        if (text == QLatin1String(entry.identifier))
            return QString::fromLatin1(entry.fullName);
    }
    // Returning the text itself lets a caller show any name, listed or not, without checking it
    // first.
    return text;
}

} // namespace tq
