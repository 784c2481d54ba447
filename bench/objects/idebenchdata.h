#pragma once
#include <QString>

// A default.ide of 192 invented definitions, every slot of the six tables,
// with section lines, comments, car parts and blanks and tabs around the
// commas.
inline QString benchIdeText()
{
    QString t = QStringLiteral("# benchmark data\r\nobjs\r\n");
    for (int id = 160; id <= 169; ++id)
        t += QStringLiteral("%1, wheel%1, generic, 1, 20, 0\r\n").arg(id);
    for (int id = 170; id <= 184; ++id)
        t += QStringLiteral("%1,\tweapon%1,\tweapons,\t1,\t30,\t0\r\n").arg(id);
    t += QStringLiteral("# 190, car_door\r\n198, crate, crates, 1, 60, 0\r\n199, barrel, crates, 1, 60, 0\r\nend\r\nhier\r\n");
    for (int id = 185; id <= 189; ++id)
        t += QStringLiteral("%1, cs%1, csdata\r\n").arg(id);
    t += QStringLiteral("end\r\ncars\r\n");
    for (int id = 90; id <= 151; ++id)
        t += QStringLiteral("%1, car%1, car%1, car, CAR%1, car%1, poorfamily, 10, 7, 0, 160, 0.7\r\n").arg(id);
    for (int id = 152; id <= 159; ++id)
        t += QStringLiteral("%1 , car%1 , car%1 , car , CAR%1 , spaced%1 , richfamily , 5 , 7 , 0 , 161 , 0.8\r\n").arg(id);
    t += QStringLiteral("end\r\npeds\r\n");
    for (int id = 0; id <= 89; ++id)
        t += QStringLiteral("%1, ped%1, ped%1, ped%1, STAT_STREET_GUY, man, 7F # remark\r\n").arg(id);
    return t + QStringLiteral("end\r\n");
}
