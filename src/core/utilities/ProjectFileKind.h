#pragma once
// Which kind of project a file holds, told from its first bytes, so that a
// save that would replace a project of another kind can say which kind it
// replaces. It lives beside the rock scour file because it knows every
// project file of the program: the abutment and culvert files (scour/), the
// pier file (pier/) and the rock scour file (here).

#include <string>
#include <string_view>

namespace scour {

enum class ProjectFileKind {
    Unknown, // none of the program's projects (or nothing to read)
    Abutment,
    Culvert,
    Pier,
    Rock,
};

// The kind of project whose file starts with Head (a file's first bytes, a
// few hundred are enough) and is named FileName:
// - a first line that the abutment and culvert reader takes ("KORVALDIN"
//   and its version) is an abutment project, or a bottomless culvert project
//   when the name ends ".csf" (in any case): both windows write the same
//   first line, and only the extension tells them apart;
// - a first line that the pier reader takes ("PIERSCOUR") is a pier project;
// - the rock scour file has no such line (its first line is the project
//   name): it is told by its next three lines, the structure (1 or 2), shape
//   (1 to 3) and unit option (1 or 2) that the program writes there;
// - anything else is Unknown.
ProjectFileKind recogniseProjectFile(std::string_view head, std::string_view fileName);
// The same on the file FileName as it is on disk; Unknown when it cannot be
// read.
ProjectFileKind projectFileKindOf(const std::string& fileName);

// "abutment scour project", "bottomless culvert scour project", "pier scour
// project", "rock scour project"; with its article ("an abutment scour
// project") when WithArticle. Empty for Unknown.
std::string projectFileKindName(ProjectFileKind kind, bool withArticle = false);

} // namespace scour
