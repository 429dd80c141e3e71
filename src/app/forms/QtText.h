#pragma once
// The core's texts are UTF-8 std::strings, the windows' QStrings: the two
// conversions every window uses.

#include <QtCore/QString>

#include <string>

namespace QtText {

inline QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

inline std::string ss(const QString& s)
{
    return s.toStdString();
}

} // namespace QtText
