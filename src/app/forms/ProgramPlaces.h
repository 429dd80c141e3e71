#pragma once
// What every window of the program shares about where and when: the
// per-user configuration folder (the recent lists and the last HEC-RAS
// choice live there) and the time stamp printed at the head of a report.

#include <QtCore/QString>

// The per-user configuration folder of the program.
QString configFolder();

// The time stamp of a report: the system's short date and long time
// (without the time zone name).
QString reportTimeStamp();
