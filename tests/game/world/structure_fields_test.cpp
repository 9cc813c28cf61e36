// Every structure refuses a value out of its range while the file is read, naming the file,
// object, component and field, and the rest of the file is built.
#include "tests/game/world/world_fixture.h"

namespace crumple::test {
namespace {

using StructureFieldsTest = WorldTest;

TEST_F(StructureFieldsTest, BadFieldsOfEveryStructureAreRefusedByName) {
    std::vector<DataIssue> issues = Load("BadStructures");
    auto reported = [&](const char* component, const char* field) {
        for (const DataIssue& i : issues) {
            if (i.component == component && i.field == field) return true;
        }
        return false;
    };
    const std::pair<const char*, const char*> expected[] = {
        {"Ramp", "width"},   {"Ramp", "profile"}, {"Ramp", "material"},    {"ContainerStack", "rows"},
        {"ContainerStack", "size"}, {"Building", "floors"}, {"Building", "facade"}, {"Loop", "width"},
        {"HalfPipe", "radius"}, {"Bowl", "height"}, {"Bowl", "gaps"}, {"Stands", "tiers"}, {"Pipe", "points"},
        {"TowerCrane", "height"},
    };
    for (auto [component, field] : expected) EXPECT_TRUE(reported(component, field)) << component << "." << field;
    EXPECT_EQ(issues.size(), std::size(expected) + 1) << "and the second pipe's points";
    for (const DataIssue& i : issues) EXPECT_EQ(i.file, "scenes/BadStructures.json") << i.Text();
}

}  // namespace
}  // namespace crumple::test
