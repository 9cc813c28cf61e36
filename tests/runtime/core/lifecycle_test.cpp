/*
 * Pins down when the engine calls a component's hooks and in what order, from creation to
 * destruction. Small components append their names to one shared list, and the tests compare that
 * list after creating, switching, destroying or running frames. It is often emptied midway, so
 * that a comparison covers only the last step. Further tests cover scene loads, the hierarchy
 * revision, the finders and the way transforms combine. Order matters in most comparisons, so
 * changes to the engine's passes show up here first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace crumple {
namespace {

// Shared by the components below and outliving each test, so SetUp empties it.
std::vector<std::string> gCalls;

// Logs each hook as tag.Hook, so that several recorders in one test can be told apart.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
    void Awake() override { gCalls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { gCalls.push_back(tag_ + ".OnEnable"); }
    void Start() override { gCalls.push_back(tag_ + ".Start"); }
    void FixedUpdate() override { gCalls.push_back(tag_ + ".FixedUpdate"); }
    void Update() override { gCalls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { gCalls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { gCalls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

// Nothing here assigns Instance: adding the component has to set it and destroying the component
// has to clear it.
class Single : public Component {
public:
    static inline Single* Instance = nullptr;
};

class LifecycleTest : public test::EngineTest {
protected:
    void SetUp() override {
        gCalls.clear();
        LoadSceneNow("Test", [] {});
    }
};

TEST_F(LifecycleTest, FirstFrameRunsHooksInOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, while Start waits for the next frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    gCalls.clear();
    // The fixed step comes before Start within a frame, and a component that has not started is
    // left out of it. That is why FixedUpdate shows up only in the second frame.
    Frames(1);  // one 1/60 s frame holds exactly one fixed step, but Start comes first
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
    gCalls.clear();
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    // Adding to an inactive object calls nothing, and frames do not change that. The first
    // activation brings Awake and OnEnable; later ones bring only the OnDisable and OnEnable pair,
    // as Awake runs once.
    go->AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(gCalls.empty());
    go->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenButNotInactiveOnes) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    GameObject* off = GameObject::Create("off", &parent->transform());
    // Switched off by itself, this child stays off whatever its parent does, so its recorder logs
    // nothing in either direction.
    off->SetActive(false);
    child->AddComponent<Recorder>("c");
    off->AddComponent<Recorder>("off");
    gCalls.clear();
    parent->SetActive(false);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable"}));
    // The child's own switch is still on; it is inactive only through its parent, which is why it
    // returns with the parent.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("a");
    Recorder* r = go->AddComponent<Recorder>();
    // A Ref turns false once its object is gone, whereas the raw pointers may be used only until
    // the frame ends.
    Ref<GameObject> ref(go);
    Ref<Recorder> compRef(r);
    Frames(1);
    gCalls.clear();
    Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(go->isDestroying());
    // Searches stop finding the object at once, though it still exists.
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndDetachesFromParent) {
    GameObject* parent = GameObject::Create("p");
    GameObject* mid = GameObject::Create("m", &parent->transform());
    GameObject* leaf = GameObject::Create("l", &mid->transform());
    leaf->AddComponent<Recorder>("leaf");
    Ref<GameObject> leafRef(leaf);
    // The middle object is destroyed, so the leaf below must go with it and the parent above must
    // lose its child.
    Destroy(mid);
    Frames(1);
    EXPECT_FALSE(leafRef);
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "leaf.OnDestroy"), gCalls.end());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("a");
    Recorder* r = go->AddComponent<Recorder>();
    Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // hidden at once
    Frames(1);
    // The component list is checked only after a frame, because the removal itself is deferred;
    // the lookup above hides the component straight away.
    EXPECT_TRUE(go->components().empty());
    EXPECT_EQ(GameObject::Find("a"), go);
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButKeepsItsPlace) {
    GameObject* go = GameObject::Create("a");
    Recorder* r = go->AddComponent<Recorder>();
    Frames(1);
    r->setEnabled(false);
    // Drops the OnDisable that switching off has just logged, so that the two frames must add
    // nothing.
    gCalls.clear();
    Frames(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{}));
    r->setEnabled(true);
    // The component started in the first frame, so enabling it again calls OnEnable and not Start.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnEnable"}));
}

TEST_F(LifecycleTest, InstanceIsSetOnCreationAndClearedOnDestroy) {
    GameObject* go = GameObject::Create("single");
    Single* s = go->AddComponent<Single>();
    EXPECT_EQ(Single::Instance, s);
    Destroy(go);
    Frames(1);
    EXPECT_EQ(Single::Instance, nullptr);
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    // Creates a recorder in the middle of the update pass, once only.
    class Spawner : public Component {
    public:
        void Update() override {
            if (!spawned) GameObject::Create("late")->AddComponent<Recorder>("late");
            spawned = true;
        }
        bool spawned = false;
    };
    GameObject::Create("s")->AddComponent<Spawner>();
    Frames(1);
    // The new component wakes immediately, but the LateUpdate pass that follows in this frame must
    // leave it out because it has not started.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    gCalls.clear();
    Frames(1);
    EXPECT_EQ(gCalls.front(), "late.Start");
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoadsOthersDie) {
    GameObject* keep = GameObject::Create("keep");
    keep->AddComponent<Recorder>("keep");
    DontDestroyOnLoad(keep);
    GameObject* lose = GameObject::Create("lose");
    lose->AddComponent<Recorder>("lose");
    Ref<GameObject> keepRef(keep), loseRef(lose);
    gCalls.clear();
    // The load destroys at once, with no frame in between: the Ref is already false on the next
    // lines. The persistent recorder gets no call at all.
    LoadSceneNow("Other", [] {});
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(loseRef);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"lose.OnDisable", "lose.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Other");
}

// Only the calls a class overrides are made, yet in creation order across all components.
class UpdateOnly : public Component {
public:
    explicit UpdateOnly(std::string tag) : tag_(std::move(tag)) {}
    void Update() override { gCalls.push_back(tag_ + ".Update"); }

protected:
    std::string tag_;
};
// Has no Update of its own, so the engine must also notice an override that comes from a base
// class.
class InheritsUpdate : public UpdateOnly {
public:
    using UpdateOnly::UpdateOnly;
    void LateUpdate() override { gCalls.push_back(tag_ + ".LateUpdate"); }
};
// Overrides Start alone, so it must be missing from the frame calls compared below.
class Silent : public Component {
public:
    void Start() override { gCalls.push_back("silent.Start"); }
};

TEST_F(LifecycleTest, FrameCallsFollowOverridesInCreationOrder) {
    GameObject* first = GameObject::Create("first");
    first->AddComponent<Silent>();
    first->AddComponent<InheritsUpdate>("inherits");
    GameObject::Create("second")->AddComponent<Recorder>("rec");
    // Added last but to the first object, which separates the creation order of components from
    // that of their objects.
    first->AddComponent<UpdateOnly>("late-added");
    // Uses up the Start calls, so the next frame shows only the regular passes. Each pass goes
    // through all components before the next pass begins.
    Frames(1);
    gCalls.clear();
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"rec.FixedUpdate", "inherits.Update", "rec.Update",
                                                "late-added.Update", "inherits.LateUpdate", "rec.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatePassSkipsWhatItDestroysAndKeepsOrderAfterwards) {
    class Destroyer : public Component {
    public:
        void Update() override {
            gCalls.push_back("destroyer.Update");
            if (victim) Destroy(victim);
            // Prevents a second Destroy in the next frame, when the pointer would refer to an
            // object that is gone.
            victim = nullptr;
        }
        GameObject* victim = nullptr;
    };
    // Created before the victim, so its Update runs first and the victim's turn comes after it was
    // marked for destruction.
    Destroyer* destroyer = GameObject::Create("d")->AddComponent<Destroyer>();
    GameObject* victim = GameObject::Create("v");
    victim->AddComponent<UpdateOnly>("victim");
    GameObject::Create("after")->AddComponent<UpdateOnly>("after");
    destroyer->victim = victim;
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"destroyer.Update", "after.Update"}));
    gCalls.clear();
    // After the victim is removed, the remaining components must keep their order and a new one
    // must join at the end.
    GameObject::Create("new")->AddComponent<UpdateOnly>("new");
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"destroyer.Update", "after.Update", "new.Update"}));
}

TEST_F(LifecycleTest, ComponentEnabledByAStartStartsBeforeItsFirstUpdate) {
    class Activator : public Component {
    public:
        void Start() override { target->SetActive(true); }
        GameObject* target = nullptr;
    };
    // Created before the activator, so the start pass has gone by it when the activator's Start
    // switches it on.
    GameObject* sleeper = GameObject::Create("sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>("sleeper");
    Frames(3);  // nothing due: the sleeper stays unstarted
    GameObject::Create("a")->AddComponent<Activator>()->target = sleeper;
    Frames(1);  // the sleeper was passed already when the activator's Start woke it
    // It wakes at once but gets neither Start nor Update in this frame; its Start has to come
    // before its first Update.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"sleeper.Awake", "sleeper.OnEnable"}));
    gCalls.clear();
    Frames(1);
    ASSERT_FALSE(gCalls.empty());
    EXPECT_EQ(gCalls.front(), "sleeper.Start");
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "sleeper.Update"), gCalls.end());
}

TEST_F(LifecycleTest, PersistentComponentsKeepTheirUpdatesAcrossLoads) {
    GameObject* keep = GameObject::Create("keep");
    keep->AddComponent<UpdateOnly>("keep");
    GameObject* fresh = GameObject::Create("fresh");
    fresh->AddComponent<Recorder>("fresh");
    // Made persistent before the older object, and the expected updates below follow that order:
    // fresh, then keep. There is no FixedUpdate, since fresh starts only in this frame.
    DontDestroyOnLoad(fresh);  // not started yet: it starts in the persistent set
    DontDestroyOnLoad(keep);
    LoadSceneNow("Other", [] {});
    gCalls.clear();
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"fresh.Start", "fresh.Update", "keep.Update",
                                                "fresh.LateUpdate"}));
}

TEST_F(LifecycleTest, TheHierarchyRevisionMovesWithTheTreeAndTheComponentsOnly) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c", &a->transform());
    // A second child, so that moving c to the end or to the front really changes the order.
    GameObject::Create("d", &a->transform());
    Recorder* r = a->AddComponent<Recorder>();
    auto before = Transform::hierarchyRevision();
    a->transform().localPosition = {1, 2, 3};
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), r);
    a->SetActive(false);
    a->SetActive(true);
    r->setEnabled(false);
    EXPECT_EQ(Transform::hierarchyRevision(), before) << "moving, looking up and switching on and off";
    // The cases run in sequence on the same tree, so their order counts: b is attached and then
    // detached, and the two destroyed things come last because nothing may use them afterwards.
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a parent set", [&] { b->transform().SetParent(&a->transform()); }},
        {"a parent taken away", [&] { b->transform().SetParent(nullptr); }},
        {"a child put last", [&] { c->transform().SetAsLastSibling(); }},
        {"a child put first", [&] { c->transform().SetAsFirstSibling(); }},
        {"a component added", [&] { b->AddComponent<Silent>(); }},
        {"a component destroyed", [&] { Destroy(r); }},
        {"an object destroyed", [&] { Destroy(c); }},
    };
    for (const Case& k : cases) {
        // Read again before each change, so one change cannot hide that the next had no effect. No
        // frame runs here, so a destroy has to move the revision immediately.
        before = Transform::hierarchyRevision();
        k.make();
        EXPECT_NE(Transform::hierarchyRevision(), before) << k.change;
    }
}

TEST_F(LifecycleTest, FindersSeeActiveObjectsAndPathsSeeInactiveOnes) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->tag = "canvas";
    GameObject* window = GameObject::Create("Window", &canvas->transform());
    GameObject* button = GameObject::Create("Button", &window->transform());
    // Makes the button inactive through its parent. Find and FindObjectsOfType then miss it, while
    // the path lookup still reaches it, and so does the child search when given true.
    window->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("canvas"), canvas);
    EXPECT_EQ(GameObject::FindByPath("Canvas/Window/Button"), button);
    EXPECT_EQ(GameObject::FindByPath("Canvas/Nope"), nullptr);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    button->AddComponent<Recorder>();
    EXPECT_TRUE(FindObjectsOfType<Recorder>().empty());
    EXPECT_EQ(canvas->GetComponentsInChildren<Recorder>(true).size(), 1u);
}

TEST_F(LifecycleTest, TransformsComposeThroughParents) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().localPosition = {10, 0, 0};
    // The quarter turn points the child's local +z along world +x, so its offset of 1 adds to the
    // parent's 10 and puts it at x = 11, z = 0.
    parent->transform().localRotation = Quaternion::Euler(0, 90, 0);
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->transform().localPosition = {0, 0, 1};
    Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    // Passing true keeps the world position, so with no parent the local x has to become 11.
    child->transform().SetParent(nullptr, true);
    EXPECT_NEAR(child->transform().localPosition.x, 11, 1e-5);
}

}  // namespace
}  // namespace crumple
