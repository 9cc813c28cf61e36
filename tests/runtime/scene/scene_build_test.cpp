// Scene files as the builder reads them: fields in the file's order, references resolved
// once the whole tree exists, includes, template instances, "Parent/*" lists, bindings, and
// every problem reported with its file, object, component and field.
#include <gtest/gtest.h>

#include "tests/runtime/scene/scene_file_fixture.h"

namespace crumple::test {
namespace {

// Builds small scene files and looks at the objects, fields and issues that come out. Load returns
// the issues found during the build, while LoadClean turns each one into a test failure, so scenes
// with deliberate mistakes go through Load. After loading, At and Object find things by path, and
// the Probe components show which values, references and calls reached them.
class SceneBuildTest : public SceneFileTest {};

TEST_F(SceneBuildTest, FieldsApplyInTheFilesOrder) {
    // Load is used because this scene also holds the Broken object, whose issue would fail
    // LoadClean.
    Load("Order");
    // Probe registers these setters as first, second, third, and each one appends its name when
    // called, so the expected order can come only from the file.
    EXPECT_EQ(At("Dial")->order, (std::vector<std::string>{"third", "first", "second"}));
}

TEST_F(SceneBuildTest, AFieldOfTheWrongTypeCostsOnlyItself) {
    std::vector<DataIssue> issues = Load("Order");
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].file, "scenes/Order.json");
    EXPECT_EQ(issues[0].object, "Broken");
    EXPECT_EQ(issues[0].component, "Probe");
    EXPECT_EQ(issues[0].field, "count");
    EXPECT_NE(issues[0].message.find("expected a whole number"), std::string::npos) << issues[0].message;
    // The rejected count keeps Probe's initial 0, while the label on the same component and the
    // object After are still filled in.
    EXPECT_EQ(At("Broken")->count, 0);
    EXPECT_EQ(At("Broken")->label, "kept");
    EXPECT_EQ(At("After")->count, 4);
}

TEST_F(SceneBuildTest, ReferencesResolveForwardBackwardUpAndToPersistentObjects) {
    // Keeper has to exist before the load, because Outer's reference to its child is resolved
    // during the build and LoadClean fails on an unresolved one.
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject::Create("Pocket", &keeper->transform());
    DontDestroyOnLoad(keeper);
    LoadClean("References");

    EXPECT_EQ(At("Early")->target.get(), Object("Late/Child")) << "forward, from the root";
    EXPECT_EQ(At("Early")->partner.get(), At("Late")) << "a component by its object's path";
    EXPECT_EQ(At("Late")->target.get(), Object("Late/Child")) << "down";
    EXPECT_EQ(At("Late/Child")->target.get(), Object("Late")) << "\"..\"";
    EXPECT_EQ(At("Late/Child")->partner.get(), At("Late/Sibling")) << "\"../Sibling\"";
    EXPECT_EQ(At("Late/Sibling")->target.get(), Object("Early")) << "backward, from the root";
    EXPECT_EQ(At("Late/Sibling")->partner.get(), At("Late/Sibling")) << "\".\"";
    EXPECT_EQ(At("Outer")->target.get(), Object("Keeper/Pocket")) << "a persistent object";
}

// A scene loading over itself (the same map again) points at its own new objects, not at
// the ones on screen that go when it is activated.
TEST_F(SceneBuildTest, ASceneLoadedOverItselfReferencesItsOwnObjects) {
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject::Create("Pocket", &keeper->transform());
    DontDestroyOnLoad(keeper);
    LoadClean("References");
    // During this second build the first copy is still on screen with the same paths, so a plain
    // search by path could find the wrong objects.
    LoadClean("References");
    Frames(1);
    ASSERT_TRUE(At("Early")->target);
    EXPECT_EQ(At("Early")->target.get(), Object("Late/Child"));
    // Both copies share their scene name and paths, so the scenes are compared by address.
    EXPECT_EQ(&At("Early")->target->scene(), &SceneManager::GetActiveScene());
}

TEST_F(SceneBuildTest, AParentsChildrenFillAListInOrder) {
    LoadClean("Lists");
    Probe* reader = At("Reader");
    ASSERT_EQ(reader->items.size(), 3u);
    EXPECT_EQ(reader->items[0].get(), Object("Rack/A"));
    EXPECT_EQ(reader->items[1].get(), Object("Rack/B"));
    EXPECT_EQ(reader->items[2].get(), Object("Rack/C"));
    ASSERT_EQ(reader->probes.size(), 3u);
    // A list of components takes the Probe from each child, in the same order as the list of
    // objects.
    EXPECT_EQ(reader->probes[2].get(), At("Rack/C"));

    Probe* picker = At("Picker");
    ASSERT_EQ(picker->items.size(), 2u);
    // Picker expects C before A, the reverse of their order under Rack, so a list must not be
    // rearranged to follow the tree.
    EXPECT_EQ(picker->items[0].get(), Object("Rack/C"));
    EXPECT_EQ(picker->items[1].get(), Object("Rack/A"));
    EXPECT_TRUE(picker->probes.empty()) << "a parent without children gives an empty list";
}

TEST_F(SceneBuildTest, IncludesNestAndMayRepeat) {
    LoadClean("Includes");
    // The same piece appears under Hud and at the root, and both copies must point at the one Hud
    // object.
    for (const char* at : {"Hud/Panel/Label", "Panel/Label"}) {
        ASSERT_TRUE(At(at)) << at;
        EXPECT_EQ(At(at)->target.get(), Object("Hud")) << at << ": a reference from an included piece";
    }
    EXPECT_TRUE(Object("Hud/Footer"));
    EXPECT_TRUE(Object("Footer"));
}

TEST_F(SceneBuildTest, AnInstancePatchesItsTemplatesComponentsAndChildren) {
    LoadClean("Templates");
    Probe* plain = At("Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->label, "plain");
    EXPECT_EQ(plain->target.get(), Object("Plain/Lamp")) << "the template's own reference";
    EXPECT_EQ(At("Plain/Lamp")->count, 2);
    // Extra belongs to the other instance; finding it here would mean that a patch had changed the
    // shared template.
    EXPECT_FALSE(Object("Plain/Extra"));

    GameObject* patched = Object("Patched");
    ASSERT_TRUE(patched);
    ASSERT_EQ(patched->GetComponents<Probe>().size(), 1u) << "the block changes the template's Probe";
    EXPECT_EQ(At("Patched")->label, "patched");
    EXPECT_EQ(At("Patched")->count, 1) << "fields the instance leaves alone keep the template's value";
    // A reference inside the template resolves within each instance: Patched gets its own Lamp,
    // not Plain's.
    EXPECT_EQ(At("Patched")->target.get(), Object("Patched/Lamp"));
    EXPECT_TRUE(patched->GetComponent<Tally>()) << "a class the template lacks is added";
    ASSERT_EQ(Object("Patched/Lamp")->GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(At("Patched/Lamp")->count, 7);
    EXPECT_TRUE(Object("Patched/Knob"));
    EXPECT_TRUE(Object("Patched/Extra")) << "a child of another name is added";
    EXPECT_EQ(patched->transform().localPosition, Vector3(1, 2, 3));
}

TEST_F(SceneBuildTest, BindingsCallTheirOperationsUntilTheComponentIsGone) {
    LoadClean("Bindings");
    Probe* trigger = At("Trigger");
    Probe* target = At("Target");
    Tally* tally = At<Tally>("Target");
    // The four calls are Poke and Add(3) on Target's Probe, Poke on its Tally, and Poke on Trigger
    // itself.
    ASSERT_EQ(trigger->onFire.size(), 4u);

    trigger->Fire();
    EXPECT_EQ(target->pokes, 1);
    EXPECT_EQ(target->total, 3) << "the argument from the file";
    EXPECT_EQ(tally->pokes, 1) << "\"class\" picks the component";
    EXPECT_EQ(trigger->pokes, 1) << "without \"on\", the binding's own object";

    // Only the Probe goes here, so Tally can still be read and counts on to 2. A frame runs after
    // each Destroy so that the removal has happened before the next Fire.
    Destroy(target);
    Frames(1);
    trigger->Fire();  // the calls on the destroyed Probe do nothing
    EXPECT_EQ(tally->pokes, 2);
    EXPECT_EQ(trigger->pokes, 2);

    // With the whole object gone, three of the four bindings have nothing to call, and only
    // Trigger's own count rises, from 2 to 3.
    Destroy(Object("Target"));
    Frames(1);
    trigger->Fire();
    EXPECT_EQ(trigger->pokes, 3);
}

// One expected issue. The object path is the key it is looked up by, so it must be unique in the
// table; the message need only be part of the real text, and an empty component means that the
// issue concerns the object itself.
struct Problem {
    const char* file;
    const char* object;
    const char* component;
    const char* field;
    const char* message;
};

TEST_F(SceneBuildTest, EachProblemNamesItsFileObjectComponentAndField) {
    const Problem kProblems[] = {
        {"scenes/Problems.json", "Holder", "Probe", "probes", "\"Bare/* (Plain)\" has no Probe"},
        {"scenes/Problems.json", "UnknownCall", "Probe", "onFire", "no operation \"Explode\""},
        {"scenes/Problems.json", "ArgumentToNone", "Probe", "onFire", "Probe.Poke takes no argument"},
        {"scenes/Problems.json", "MissingArgument", "Probe", "onFire", "Probe.Add needs an argument (int)"},
        {"scenes/Problems.json", "WrongArgument", "Probe", "onFire", "expected a whole number"},
        {"scenes/Problems.json", "CallsNobody", "Probe", "onFire", "\"/Nobody\" resolves to nothing"},
        {"scenes/Problems.json", "WrongClass", "Probe", "onFire", "no operation \"Poke\" on Scoreboard"},
        {"scenes/Problems.json", "OddKey", "Probe", "onFire", "\"when\" is not a key of a binding"},
        {"scenes/Problems.json", "Ghost", "", "template", "\"Test/Nothing\" is not a template"},
        {"scenes/Problems.json", "Missing", "", "include", "\"layouts/absent\": no such file"},
        {"layouts/loop.json", "Looping/Again", "", "include", "\"layouts/loop\" includes itself"},
        {"layouts/pong.json", "PingPong/Ping/Pong", "", "include", "\"layouts/ping\" includes itself"},
        {"scenes/Problems.json", "Crowded", "", "include", "an include entry is"},
    };
    std::vector<DataIssue> issues = Load("Problems");
    // Together with the lookup of each distinct object below, the equal count means one issue per
    // row and no extra ones.
    EXPECT_EQ(issues.size(), std::size(kProblems));
    for (const Problem& p : kProblems) {
        auto it = std::find_if(issues.begin(), issues.end(), [&](const DataIssue& i) { return i.object == p.object; });
        // This has to be an ASSERT, since the lines after it dereference the iterator.
        ASSERT_NE(it, issues.end()) << "no issue on " << p.object;
        EXPECT_EQ(it->file, p.file) << p.object;
        EXPECT_EQ(it->component, p.component) << p.object;
        EXPECT_EQ(it->field, p.field) << p.object;
        EXPECT_NE(it->message.find(p.message), std::string::npos) << p.object << ": " << it->message;
    }
    EXPECT_TRUE(Object("Ghost")) << "an object whose template is missing is still there";
    EXPECT_TRUE(Object("Looping/Again"));
    // The loop is cut at the object that repeats the include: Again is created, but nothing is
    // read into it a second time.
    EXPECT_FALSE(Object("Looping/Again/Again")) << "a self-include is read once";
}

}  // namespace
}  // namespace crumple::test
