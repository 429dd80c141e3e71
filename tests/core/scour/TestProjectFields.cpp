#include "scour/ProjectFields.h"

#include "../support/FieldHelpFile.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace scour;

TEST(Units, FactorsAndLabels)
{
    struct Case {
        UnitKind kind;
        double si;
        const char* english;
        const char* metric;
    };
    const Case cases[] = {
        { UnitKind::Length, 0.3048, "ft", "m" },
        { UnitKind::Discharge, 0.02832, "cfs", "cms" },
        { UnitKind::ShearStress, 47.88, "psf", "N/m^2" },
        { UnitKind::Velocity, 0.3048, "fps", "mps" },
        { UnitKind::UnitWidthDischarge, 0.09291, "cfs/ft", "cms/m" },
        { UnitKind::Area, 0.0929, "sf", "sm" },
        { UnitKind::None, 1.0, "", "" },
        { UnitKind::Angle, 1.0, "", "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unitFactor(c.kind, UnitOption::English), 1.0);
        EXPECT_EQ(unitFactor(c.kind, UnitOption::Metric), c.si);
        EXPECT_EQ(unitLabel(c.kind, UnitOption::English), c.english);
        EXPECT_EQ(unitLabel(c.kind, UnitOption::Metric), c.metric);
    }
}

TEST(ProjectFields, ControlNamesAreUniqueAndEveryFieldHasItsText)
{
    std::set<std::string> names;
    ScourProjectText project = newProjectText(WindowKind::Abutment);
    for (const FieldDescriptor& f : projectFields()) {
        EXPECT_TRUE(names.insert(f.controlName).second) << f.controlName;
        EXPECT_TRUE((f.text != nullptr) != (f.zoneText != nullptr)) << f.controlName;
        EXPECT_EQ(f.hint.substr(0, 1), "|") << f.controlName;
        // Writing through the table reaches a distinct text of the project.
        fieldText(project, f) = f.controlName;
    }
    for (const FieldDescriptor& f : projectFields())
        EXPECT_EQ(fieldText(project, f), f.controlName);
    EXPECT_EQ(project.Q1.channel(), "QCEd");
    EXPECT_EQ(project.Vface.right(), "VFaceREd");
}

TEST(ProjectFields, HelpUnitsAndNamesOfSampleControls)
{
    const FieldDescriptor& q = projectField("QREd");
    EXPECT_EQ(q.help, 2082);
    EXPECT_EQ(q.unit, UnitKind::Discharge);
    EXPECT_EQ(q.zone, 3);
    EXPECT_EQ(q.label, "Discharge (cfs/cms):");
    EXPECT_EQ(inputFieldName(q.errorNumber), "Approach right overbank discharge");
    EXPECT_EQ(projectField("AcEd").errorNumber, 72);
    EXPECT_EQ(projectField("ArEd").unit, UnitKind::Area);
    EXPECT_EQ(projectField("Q2CEd").unit, UnitKind::UnitWidthDischarge);
    EXPECT_EQ(projectField("Q2CEd").condition, FieldCondition::UnitDischargeSource);
    EXPECT_EQ(projectField("SkewREd").help, 2193);
    EXPECT_EQ(projectField("X2LEd").culvert, CulvertShow::Absent);
    EXPECT_EQ(projectField("nCBEd").control, FieldControl::NumericEdit);
}

TEST(ProjectFields, CulvertOverridesLabelHintAndHelp)
{
    const FieldDescriptor& ws = projectField("WSELEd");
    EXPECT_EQ(ws.helpFor(WindowKind::Abutment), 2170);
    EXPECT_EQ(ws.helpFor(WindowKind::Culvert), 2172);
    EXPECT_EQ(ws.hintFor(WindowKind::Culvert),
        "|Water surface elevation at datum point inside culvert. <F1> For meaning of datum point ");
    const FieldDescriptor& d50 = projectField("D50BCEd");
    EXPECT_EQ(d50.hintFor(WindowKind::Culvert), "|Culvert channel median soil particle size in ft (m)");
    EXPECT_EQ(d50.helpFor(WindowKind::Culvert), 2261);
    EXPECT_EQ(projectField("WBREd").helpFor(WindowKind::Culvert), 2235);
    EXPECT_EQ(projectField("Q2oLEd").labelFor(WindowKind::Culvert), "Override dischrage under culvert (cfs/cms):");
    EXPECT_EQ(projectField("ComboBox4").itemsFor(WindowKind::Culvert),
        (std::vector<std::string> { "Rectangular", "Arched" }));
    EXPECT_EQ(pageCaption(ProjectPage::DownstreamBridge, WindowKind::Culvert), "Culvert Data");
}

TEST(ProjectFields, InputFieldNameTable)
{
    EXPECT_EQ(inputFieldName(1), "Approach left overbank discharge");
    EXPECT_EQ(inputFieldName(11), "Approach channle average flow velocity");
    EXPECT_EQ(inputFieldName(99), "Average velocity at right side in portion of bridge section");
    EXPECT_EQ(inputFieldName(117), "Manning n bridge right overbank");
    EXPECT_EQ(inputFieldName(0), "");
    EXPECT_EQ(inputFieldName(118), "");
    EXPECT_EQ(inputErrorMessage(87), "Error in input: x1/x2 larger than 1");
}

// Every number and every choice of the project explains itself on its help
// page: what it is, its typical values and the quantities that read it. A
// field with a help number of its own in the culvert window says what it
// means there.
TEST(ProjectFields, EveryNumberAndChoiceHasItsHelpTexts)
{
    const FieldHelpTexts& file = test::fieldHelpFile();
    for (const FieldDescriptor& f : projectFields()) {
        if (f.unit == UnitKind::Text)
            continue;
        std::vector<int> helps = { f.help };
        if (f.culvertHelp != 0 && f.culvertHelp != f.help)
            helps.push_back(f.culvertHelp);
        for (int help : helps) {
            const FieldHelpEntry& page = fieldHelp(file, help);
            for (const std::string& text : { page.meaning, page.range, page.usedBy }) {
                EXPECT_FALSE(text.empty()) << f.controlName << " " << help;
                // A zone word pattern left unexpanded would show as typed.
                EXPECT_EQ(text.find('{'), std::string::npos) << f.controlName << ": " << text;
            }
        }
    }
    EXPECT_NE(fieldHelp(file, projectField("QREd").help).meaning.find("right overbank"), std::string::npos);
    // The project name's page has no meaning written: it takes the hint.
    EXPECT_TRUE(fieldHelp(file, projectField("PRNameEd").help).meaning.empty());
}

// One help number is one page, written by whichever field of either window
// is built first: where the page takes its meaning from the hint, the fields
// that share the number must share the hint.
TEST(ProjectFields, FieldsSharingAHelpNumberShareTheirTexts)
{
    const FieldHelpTexts& file = test::fieldHelpFile();
    std::map<int, std::pair<std::string, std::string>> hints;
    for (WindowKind kind : { WindowKind::Abutment, WindowKind::Culvert }) {
        for (const FieldDescriptor& f : projectFields()) {
            const int help = f.helpFor(kind);
            if (help == 0 || !f.readIn(kind) || !fieldHelp(file, help).meaning.empty())
                continue;
            const auto [it, first] = hints.emplace(help, std::pair { f.controlName, f.hintFor(kind) });
            if (!first) {
                EXPECT_EQ(it->second.second, f.hintFor(kind)) << it->second.first << " and " << f.controlName;
            }
        }
    }
    // The culvert's own pages say what the culvert fields mean.
    EXPECT_NE(fieldHelp(file, projectField("WSELEd").helpFor(WindowKind::Culvert)).meaning.find("datum point"),
        std::string::npos);
    EXPECT_NE(
        fieldHelp(file, projectField("HcCEd").helpFor(WindowKind::Culvert)).meaning.find("crown"), std::string::npos);
}

// The table declares the rows of the pages: the fields of a row follow each
// other, stand on one page under one label (but for the Manning n of the
// Actual Sections page) and take different zones; a group's second row says
// so.
TEST(ProjectFields, RowsAreDeclaredInTheTable)
{
    const auto& fields = projectFields();
    std::set<int> finished;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldDescriptor& f = fields[i];
        ASSERT_GT(f.row, 0) << f.controlName;
        if (i > 0 && fields[i - 1].row == f.row) {
            const FieldDescriptor& before = fields[i - 1];
            EXPECT_EQ(before.page, f.page) << f.controlName;
            EXPECT_LT(before.zone, f.zone) << f.controlName;
            // The Manning n of the Actual Sections page label each zone.
            for (WindowKind kind : { WindowKind::Abutment, WindowKind::Culvert }) {
                if (f.page == ProjectPage::ActualSections)
                    break;
                EXPECT_EQ(before.labelFor(kind), f.labelFor(kind)) << f.controlName;
                EXPECT_EQ(before.noteFor(kind), f.noteFor(kind)) << f.controlName;
            }
        } else {
            EXPECT_TRUE(finished.insert(f.row).second) << f.controlName << " returns to a row left before";
        }
    }
    EXPECT_NE(projectField("X1LEd").row, projectField("X2LEd").row);
    EXPECT_EQ(projectField("X1LEd").row, projectField("X1REd").row);
    EXPECT_TRUE(projectField("X2REd").continuesGroup);
    EXPECT_FALSE(projectField("X1REd").continuesGroup);
    EXPECT_NE(projectField("QLEd").row, projectField("WLEd").row);
}
