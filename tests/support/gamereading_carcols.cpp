#include "support/gamereading.h"

namespace tq::game {

// Commas and CR are blanks; every byte up to the blank is skipped at the start
// of a line, and empty lines and "#" lines are skipped. Outside a section
// "col" or "car" opens one, inside "end" closes it. The rest of a line is read
// with sscanf, so only white space separates values and any other control
// byte ends the reading there: a colour is "%d %d %d", a car "%s" and 16 "%d",
// its name up to white space (other control bytes are part of it) and the
// pairs of the numbers read. All colours come first, then all cars: the game
// numbers colours by their place among the colours, wherever the car lines
// stand.
Reading readCarcols(const QByteArray &bytes)
{
    Reading colours;
    Reading cars;
    enum { None, Colours, Cars } section = None;
    for (QByteArray line : lines(bytes)) {
        for (char &c : line) {
            if (c == ',' || c == '\r')
                c = ' ';
        }
        qsizetype start = 0;
        while (start < line.size() && isLeadingBlank(line[start]))
            ++start;
        const QByteArray text = line.mid(start);
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        if (section == None) {
            if (text.startsWith("col"))
                section = Colours;
            else if (text.startsWith("car"))
                section = Cars;
            continue;
        }
        if (text.startsWith("end")) {
            section = None;
            continue;
        }
        if (section == Colours) {
            colours << (QStringList{QStringLiteral("colour")} << scanLine(text, "ddd", Rest::None));
            continue;
        }
        QStringList car = scanLine(text, "sdddddddddddddddd", Rest::None);
        if (car.size() % 2 == 0)
            car.removeLast(); // a last number without its partner
        cars << (QStringList{QStringLiteral("car")} << car);
    }
    return colours + cars;
}

} // namespace tq::game
