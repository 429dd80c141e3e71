// The project file's record table against the field table and the switches:
// every text a window keeps is stored by exactly one record of its file, under
// the field's own condition, and every switch value survives a save and a
// reopen.

#include "scour/ProjectFileLayout.h"

#include "ProjectFixtures.h"
#include "scour/PierScourBlock.h"
#include "scour/ProjectFields.h"
#include "scour/ProjectFile.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace scour;
using scour::test::addSurvey;
using scour::test::englishBridge;
using scour::test::userGivesEverything;

namespace {

bool holdsField(const FileWord& w, const FieldDescriptor& f)
{
    return (w.text && w.text == f.text) || (w.zones && w.zones == f.zoneText && w.zone == f.zone);
}

// The current records that the file of the window of Kind holds a field in.
std::vector<const FileRecord*> recordsOf(const FieldDescriptor& field, WindowKind kind)
{
    std::vector<const FileRecord*> found;
    for (const FileRecord& r : projectFileRecords()) {
        if (!r.holds(FileGeneration::Current) || (r.window && *r.window != kind))
            continue;
        for (const FileWord& w : r.words)
            if (w.kind != FileWordKind::Fixed && holdsField(w, field))
                found.push_back(&r);
    }
    return found;
}

} // namespace

// A field added to the table without a record (or given two) is found here,
// as is a record stored under another condition than its fields are shown.
TEST(ProjectFileLayout, EveryFieldAWindowReadsHasOneRecordUnderItsCondition)
{
    for (WindowKind kind : { WindowKind::Abutment, WindowKind::Culvert }) {
        for (const FieldDescriptor& f : projectFields()) {
            const auto records = recordsOf(f, kind);
            // The pier type is kept in the pier scour block after the records.
            const auto& pierType = pierTypeTexts();
            if (std::any_of(
                    pierType.begin(), pierType.end(), [&f](const PierTypeText& t) { return t.member == f.text; })) {
                EXPECT_TRUE(records.empty()) << f.controlName << " is in the pier scour block and a record";
                continue;
            }
            if (!f.readIn(kind)) {
                EXPECT_TRUE(records.empty()) << f.controlName << " is not read in this window but stored";
                continue;
            }
            ASSERT_EQ(records.size(), 1u) << f.controlName << " in window " << static_cast<int>(kind);
            EXPECT_EQ(records.front()->condition, f.condition) << f.controlName;
        }
    }
}

// Each value of each switch, the others at their defaults and then at their
// other values, is written on the option line and read back.
TEST(ProjectFileLayout, EverySwitchValueIsSavedAndReopened)
{
    for (WindowKind kind : { WindowKind::Abutment, WindowKind::Culvert }) {
        for (const SwitchDescriptor& sw : projectSwitches()) {
            std::vector<int> values;
            if (sw.isCheckBox())
                values = { static_cast<int>(OptionSource::User), static_cast<int>(OptionSource::Program) };
            else
                for (const SwitchItem& item : sw.items)
                    values.push_back(item.value);
            for (bool othersUser : { false, true }) {
                for (int value : values) {
                    ScourProjectText p = englishBridge(kind);
                    userGivesEverything(p);
                    addSurvey(p);
                    if (kind == WindowKind::Culvert)
                        p.X1 = p.X2 = ZoneTexts {};
                    if (othersUser)
                        for (const SwitchDescriptor& other : projectSwitches())
                            if (other.isCheckBox())
                                setSwitchValue(other, p.options, static_cast<int>(OptionSource::User));
                    setSwitchValue(sw, p.options, value);
                    const std::string file = formatProjectFile(p, kind);
                    ScourProjectText back = newProjectText(kind);
                    parseProjectFile(file, kind, back);
                    EXPECT_EQ(switchValue(sw, back.options), value) << sw.controlName;
                    EXPECT_EQ(back.options, p.options) << sw.controlName;
                    EXPECT_EQ(formatProjectFile(back, kind), file) << sw.controlName;
                }
            }
        }
    }
}

// The switches set the members of the options they name; a number the file
// should not hold sets a check box to "program" and a radio group to its
// first button.
TEST(ProjectFileLayout, SwitchesSetTheirMembers)
{
    ScourOptions o;
    setSwitchValue(projectSwitch("CheckBox6"), o, static_cast<int>(OptionSource::User));
    EXPECT_EQ(o.twoDVelocity, OptionSource::User);
    setSwitchValue(projectSwitch("GroupBox5"), o, 2);
    EXPECT_EQ(o.clearWaterMethod, ClearWaterMethod::Laursen);
    setSwitchValue(projectSwitch("OrientationGroup"), o, 2);
    EXPECT_EQ(o.orientation, SectionOrientation::LookingUpstream);
    setSwitchValue(projectSwitch("UnitGroup"), o, 2);
    EXPECT_EQ(o.unitOption, UnitOption::Metric);

    for (int odd : { 0, 3, -1 }) {
        ScourOptions changed = o;
        for (const SwitchDescriptor& sw : projectSwitches())
            setSwitchValue(sw, changed, odd);
        EXPECT_EQ(changed, ScourOptions {}) << odd;
    }

    // Each switch names a member of its own.
    const auto& switches = projectSwitches();
    for (size_t i = 0; i < switches.size(); ++i)
        for (size_t j = i + 1; j < switches.size(); ++j)
            EXPECT_NE(switches[i].member, switches[j].member)
                << switches[i].controlName << " " << switches[j].controlName;
}
