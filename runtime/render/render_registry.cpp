/*
 * Holds the single shared registry and render settings, and ties four component types to the
 * registry: enabling a component lists it for drawing, disabling it takes it off.
 */
#include "runtime/render/render_registry.h"

#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/render_settings.h"
#include "platform/render/skid_marks.h"

namespace crumple {

RenderRegistry& RenderRegistry::Get() {
    static RenderRegistry registry;
    return registry;
}

RenderSettings& RenderSettings::current() {
    static RenderSettings settings;
    return settings;
}

// The lists hold plain pointers and own nothing, so a component must be disabled before it is
// destroyed. Repeated calls change nothing, as Add skips duplicates and Remove ignores absent
// items.
void MeshRenderer::OnEnable() { RenderRegistry::Add(RenderRegistry::Get().renderers, this); }
void MeshRenderer::OnDisable() { RenderRegistry::Remove(RenderRegistry::Get().renderers, this); }
void Light::OnEnable() { RenderRegistry::Add(RenderRegistry::Get().lights, this); }
void Light::OnDisable() { RenderRegistry::Remove(RenderRegistry::Get().lights, this); }
void ParticleEffect::OnEnable() { RenderRegistry::Add(RenderRegistry::Get().effects, this); }
void ParticleEffect::OnDisable() { RenderRegistry::Remove(RenderRegistry::Get().effects, this); }
void SkidMarks::OnEnable() { RenderRegistry::Add(RenderRegistry::Get().skidMarks, this); }
void SkidMarks::OnDisable() { RenderRegistry::Remove(RenderRegistry::Get().skidMarks, this); }

}  // namespace crumple
