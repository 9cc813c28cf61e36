#pragma once
// What the renderer draws: every enabled mesh renderer, light, particle effect and skid-mark
// set, kept by the components themselves as they are enabled and disabled (an
// engine reset disables everything, so the lists empty with it).
#include <algorithm>
#include <vector>

namespace crumple {

class MeshRenderer;
class Light;
class ParticleEffect;
class SkidMarks;

struct RenderRegistry {
    std::vector<MeshRenderer*> renderers;
    std::vector<Light*> lights;
    std::vector<ParticleEffect*> effects;
    std::vector<SkidMarks*> skidMarks;

    static RenderRegistry& Get();

    template <typename T>
    static void Add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <typename T>
    static void Remove(std::vector<T*>& list, T* item) {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
};

}  // namespace crumple
