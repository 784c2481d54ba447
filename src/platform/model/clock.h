#pragma once
#include <QDateTime>
#include <QString>

namespace tq {

// The one clock of the program; tests fix its time.
namespace clock {
QDateTime now();
void setFixed(const QDateTime &when); // an invalid time goes back to the real clock

QString dateTimeText(); // the user's default date and time format
QString timeText();     // the user's time format
QString dateTimeText(const QDateTime &when);

// "MMDDYY": month, day and year of two digits each.
QString datePattern(const QDateTime &when);
// "HmS": hour, minute and second without leading zeros, hours 0 to 23.
QString timePattern(const QDateTime &when);
} // namespace clock

} // namespace tq
