#include "utilities/ProjectFileKind.h"

#include "pier/PierFile.h"
#include "scour/ProjectFile.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

#include <unistd.h>

namespace scour {

namespace {

// The part of a file's magic line before its version ("KORVALDIN" of
// "KORVALDIN:V033004"): the readers take any version after it.
std::string_view magicName(std::string_view magic)
{
    return magic.substr(0, magic.find(':'));
}

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

bool endsWithCsf(std::string_view name)
{
    if (name.size() < 4)
        return false;
    std::string end(name.substr(name.size() - 4));
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    return end == ".csf";
}

// Whether Line holds only a whole number from Low to High.
bool switchLine(std::string_view line, int low, int high)
{
    const auto value = ParseInteger(Trim(line));
    return value && *value >= low && *value <= high;
}

} // namespace

ProjectFileKind recogniseProjectFile(std::string_view head, std::string_view fileName)
{
    TextLines lines(head);
    std::string_view first;
    if (!lines.next(first))
        return ProjectFileKind::Unknown;
    if (startsWith(first, magicName(ProjectFileMagic)))
        return endsWithCsf(fileName) ? ProjectFileKind::Culvert : ProjectFileKind::Abutment;
    if (startsWith(first, magicName(kPierFileHeader)))
        return ProjectFileKind::Pier;
    std::string_view structure, shape, units;
    if (lines.next(structure) && lines.next(shape) && lines.next(units) && switchLine(structure, 1, 2)
        && switchLine(shape, 1, 3) && switchLine(units, 1, 2))
        return ProjectFileKind::Rock;
    return ProjectFileKind::Unknown;
}

ProjectFileKind projectFileKindOf(const std::string& fileName)
{
    int fd = -1;
    try {
        fd = openRegularFile(fileName);
    } catch (const Error&) {
        return ProjectFileKind::Unknown;
    }
    // The first lines are enough; a project name line is at most a few
    // hundred characters.
    std::string head(4096, '\0');
    ssize_t got = 0;
    do
        got = ::read(fd, head.data(), head.size());
    while (got < 0 && errno == EINTR);
    ::close(fd);
    head.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return recogniseProjectFile(head, fileName);
}

std::string projectFileKindName(ProjectFileKind kind, bool withArticle)
{
    std::string name;
    switch (kind) {
    case ProjectFileKind::Abutment:
        name = "abutment scour project";
        break;
    case ProjectFileKind::Culvert:
        name = "bottomless culvert scour project";
        break;
    case ProjectFileKind::Pier:
        name = "pier scour project";
        break;
    case ProjectFileKind::Rock:
        name = "rock scour project";
        break;
    case ProjectFileKind::Unknown:
        return {};
    }
    if (!withArticle)
        return name;
    return (name.front() == 'a' ? "an " : "a ") + name;
}

} // namespace scour
