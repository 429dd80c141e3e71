#include "shell/FileNames.h"

#include "support/FileNameText.h"

#include <filesystem>

namespace FileNames {

QString text(const std::string& bytes)
{
    return QString::fromStdU16String(scour::FileNameToText(bytes));
}

std::string bytes(const QString& name)
{
    return scour::FileNameFromText(name.toStdU16String());
}

QString absolute(const QString& name)
{
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(bytes(name), ec);
    return ec ? name : text(path.lexically_normal().string());
}

QStringList commandLine(int argc, char** argv)
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << text(argv[i]);
    return words;
}

} // namespace FileNames
