// Animator states written in scene files: a list of steps played as one sequence.
//
//   {"name": "pulse", "loops": -1, "loopType": "Yoyo", "unscaled": true, "restore": true,
//    "steps": [{"scale": 1, "time": 0.4}, {"fade": 0.5, "time": 0.4, "join": true, "on": "Icon"}]}
//
// A step either sets at once ("setScale", "setAlpha"), waits ("wait": seconds), or tweens over
// "time" seconds to a uniform "scale" or to an alpha ("fade") of the widget at "on" (a path
// below the animator's object; default the object itself). "join" starts a tween with the one
// before it instead of after it. "restore" puts the faded widgets' alpha back when the state
// stops, for glows that loop until released.
#include <optional>

#include "platform/engine/component_class.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace crumple {
namespace {

struct Step {
    enum class Kind { SetScale, SetAlpha, Wait, Scale, Fade } kind;
    float value = 0;
    float time = 0;
    bool join = false;
    std::string on = ".";
};

struct StateSpec {
    std::vector<Step> steps;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool restore = false;
};

Step ReadStep(const FieldValue& v) {
    Step step;
    int kinds = 0;
    auto kind = [&](const char* key, Step::Kind k) {
        if (!v.Has(key)) return;
        ++kinds;
        step.kind = k;
        step.value = v[key].Float();
    };
    kind("setScale", Step::Kind::SetScale);
    kind("setAlpha", Step::Kind::SetAlpha);
    kind("wait", Step::Kind::Wait);
    kind("scale", Step::Kind::Scale);
    kind("fade", Step::Kind::Fade);
    if (kinds != 1) throw FieldError("a step has one of setScale, setAlpha, wait, scale, fade");
    for (const std::string& key : v.Keys()) {
        static const char* const kKnown[] = {"setScale", "setAlpha", "wait", "scale", "fade", "time", "join", "on"};
        if (std::find(std::begin(kKnown), std::end(kKnown), key) == std::end(kKnown)) {
            throw FieldError("\"" + key + "\" is not a key of a step");
        }
    }
    if (step.kind == Step::Kind::Scale || step.kind == Step::Kind::Fade) step.time = v["time"].Float();
    if (v.Has("join")) step.join = v["join"].Bool();
    if (v.Has("on")) {
        step.on = v["on"].String();
        if (!v.Owner().transform().Find(step.on) && step.on != ".") {
            throw FieldError("\"" + step.on + "\" resolves to nothing below the animator");
        }
    }
    return step;
}

StateSpec ReadState(const FieldValue& v) {
    StateSpec spec;
    const FieldValue steps = v["steps"];
    for (std::size_t i = 0; i < steps.size(); ++i) {
        try {
            spec.steps.push_back(ReadStep(steps[i]));
        } catch (const FieldError& e) {
            throw FieldError("step " + std::to_string(i) + ": " + e.what());
        }
    }
    if (v.Has("loops")) spec.loops = v["loops"].Int();
    if (v.Has("loopType")) {
        std::string type = v["loopType"].String();
        if (type != "Restart" && type != "Yoyo") throw FieldError("loopType is \"Restart\" or \"Yoyo\"");
        spec.loopType = type == "Yoyo" ? LoopType::Yoyo : LoopType::Restart;
    }
    if (v.Has("unscaled")) spec.unscaled = v["unscaled"].Bool();
    if (v.Has("restore")) spec.restore = v["restore"].Bool();
    return spec;
}

Graphic* GraphicAt(GameObject& go, const std::string& path) {
    Transform* t = path == "." ? &go.transform() : go.transform().Find(path);
    return t ? t->gameObject().GetComponent<Graphic>() : nullptr;
}

Tween PlayState(const StateSpec& spec, GameObject& go) {
    Sequence s = Tweens::NewSequence();
    std::vector<std::pair<Ref<Graphic>, float>> faded;
    for (const Step& step : spec.steps) {
        Graphic* graphic = GraphicAt(go, step.on);
        switch (step.kind) {
            case Step::Kind::SetScale:
                go.transform().localScale = Vector3::one() * step.value;
                break;
            case Step::Kind::SetAlpha:
                if (graphic) graphic->color.a = step.value;
                break;
            case Step::Kind::Wait:
                s.AppendInterval(step.value);
                break;
            case Step::Kind::Scale:
            case Step::Kind::Fade: {
                Tween t;
                if (step.kind == Step::Kind::Scale) {
                    t = Tweens::Scale(go.transform(), step.value, step.time);
                } else if (graphic) {
                    faded.emplace_back(graphic, graphic->color.a);
                    t = Tweens::Fade(*graphic, step.value, step.time);
                } else {
                    break;
                }
                if (step.join) {
                    s.Join(t);
                } else {
                    s.Append(t);
                }
                break;
            }
        }
    }
    s.SetLoops(spec.loops, spec.loopType).SetUpdate(spec.unscaled);
    if (spec.restore) {
        s.OnKill([faded] {
            for (const auto& [graphic, alpha] : faded) {
                if (graphic) graphic->color.a = alpha;
            }
        });
    }
    return s;
}

}  // namespace

void Animator::Describe(ComponentClass<Animator>& c) {
    c.Setter(
        "states", "list of states",
        [](Animator& animator, const FieldValue& v) {
            for (std::size_t i = 0; i < v.size(); ++i) {
                std::string name;
                try {
                    name = v[i]["name"].String();
                    StateSpec spec = ReadState(v[i]);
                    animator.AddState(name, [spec](GameObject& go) { return PlayState(spec, go); });
                } catch (const FieldError& e) {
                    throw FieldError("state " + (name.empty() ? std::to_string(i) : "\"" + name + "\"") + ": " + e.what());
                }
            }
        },
        true);  // after the tree exists, so "on" paths can be checked
    c.Operation("Play", &Animator::Play).Operation("Stop", &Animator::Stop);
}

}  // namespace crumple
