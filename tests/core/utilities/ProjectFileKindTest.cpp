#include "utilities/ProjectFileKind.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace scour;

namespace {

std::string exampleBytes(const std::string& name)
{
    std::ifstream in(std::string(SCOUR_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

// Each project file is told by its first line (the rock scour file by its
// switch lines); the abutment and culvert files, which share their first
// line, by their extension.
TEST(ProjectFileKind, ToldFromTheFirstLines)
{
    const struct {
        std::string head;
        const char* name;
        ProjectFileKind kind;
    } cases[] = {
        { exampleBytes("abutment-english.scf"), "/p/abutment-english.scf", ProjectFileKind::Abutment },
        { exampleBytes("culvert-arched.csf"), "/p/culvert-arched.csf", ProjectFileKind::Culvert },
        { exampleBytes("culvert-arched.csf"), "/p/CULVERT.CSF", ProjectFileKind::Culvert },
        { exampleBytes("culvert-arched.csf"), "/p/culvert named as abutment.scf", ProjectFileKind::Abutment },
        { exampleBytes("pier-option1.psf"), "/p/pier.psf", ProjectFileKind::Pier },
        { exampleBytes("pier-option1.psf"), "/p/pier.scf", ProjectFileKind::Pier },
        { exampleBytes("rock_scour_abutment.rsf"), "/p/rock.rsf", ProjectFileKind::Rock },
        // Older generations: the readers take any version after the name.
        { "KORVALDIN:V071502\r\n", "/p/old.scf", ProjectFileKind::Abutment },
        { "PIERSCOUR:V012345\n", "/p/old.psf", ProjectFileKind::Pier },
        { "Pier 3\n2\n2\n2\n", "/p/rock.txt", ProjectFileKind::Rock },
        // Not a project of the program.
        { "", "/p/empty.scf", ProjectFileKind::Unknown },
        { "old work", "/p/target.scf", ProjectFileKind::Unknown },
        { "0\nSECTION\n2\nHEADER\n", "/p/drawing.dxf", ProjectFileKind::Unknown },
        { "{\\rtf1\\ansi\n", "/p/report.rtf", ProjectFileKind::Unknown },
        { "Notes\n1\n4\n1\n", "/p/notes.rsf", ProjectFileKind::Unknown }, // shape 4 is none
        { "Notes\n1\n2\n", "/p/notes.rsf", ProjectFileKind::Unknown },
        { " KORVALDIN:V033004\r\n", "/p/indented.scf", ProjectFileKind::Unknown },
    };
    for (const auto& c : cases)
        EXPECT_EQ(recogniseProjectFile(c.head, c.name), c.kind) << c.name << ": " << c.head.substr(0, 20);

    EXPECT_EQ(projectFileKindOf(std::string(SCOUR_SOURCE_DIR) + "/examples/pier-wide.psf"), ProjectFileKind::Pier);
    EXPECT_EQ(projectFileKindOf("/nowhere/at/all.scf"), ProjectFileKind::Unknown);
    EXPECT_EQ(projectFileKindOf(SCOUR_SOURCE_DIR), ProjectFileKind::Unknown); // a folder

    EXPECT_EQ(projectFileKindName(ProjectFileKind::Abutment, true), "an abutment scour project");
    EXPECT_EQ(projectFileKindName(ProjectFileKind::Culvert), "bottomless culvert scour project");
    EXPECT_EQ(projectFileKindName(ProjectFileKind::Rock, true), "a rock scour project");
    EXPECT_EQ(projectFileKindName(ProjectFileKind::Unknown, true), "");
}
