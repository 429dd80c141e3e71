/*
 * Supplies the per-user writable config folder and a report time stamp made of the locale's short
 * date and its long time format without the time zone.
 */
#include "forms/ProgramPlaces.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>

QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString reportTimeStamp()
{
    const QLocale system = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    // The long time format without the time zone name.
    QString timeFormat = system.timeFormat(QLocale::LongFormat);
    // Drops each run of 't' zone letters with the blanks before it, then any trailing blanks.
    timeFormat.remove(QRegularExpression("\\s*t+")).replace(QRegularExpression("\\s+$"), "");
    return system.toString(now.date(), QLocale::ShortFormat) + " " + system.toString(now.time(), timeFormat);
}
