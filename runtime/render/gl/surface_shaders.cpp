/*
 * Holds the GLSL sources for two passes: a depth-only pass that draws shadow casters from the
 * light, and a surface pass that lights meshes and reads that depth back. Both place vertices
 * through uModels indexed by gl_InstanceID, so one instanced draw covers up to eight copies. The
 * depth pass has to run first, because the surface pass compares each fragment with the finished
 * map. Each string opens directly with #version, which GLSL requires ahead of any other statement.
 */
#include "runtime/render/gl/shaders.h"

namespace crumple::gl::shaders {

// An instanced draw must not exceed eight instances, since gl_InstanceID indexes both arrays
// unchecked. The world position feeds both the camera and the shadow projection, so the two agree
// on where the surface is. uShadowMatrix has to end in the 0..1 range, not -1..1, because the
// fragment stage uses the result as texture coordinates and depth.
const char* const kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// One draw shows up to eight copies of a mesh in one material (a car's four tyres), each with
// its own place.
uniform mat4 uModels[8];
uniform mat3 uNormalMatrices[8];
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
void main() {
    vec4 world = uModels[gl_InstanceID] * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrices[gl_InstanceID] * aNormal;
    vUv = aUv;
    vShadow = uShadowMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

// Points outside the shadow map count as lit. The depth bias grows from 0.6 texels facing the sun
// to 2.1 edge-on. A missing normal is rebuilt from screen derivatives and turned towards the eye.
// Full shadow keeps a fifth of the sun's diffuse: facing the sun gives 1.0 * 0.2 = 0.2. A lamp at
// half its range fades to 0.5 * 0.5 = 0.25; a uLampCos below -0.5 means no cone, while 0.8 reaches
// full strength at 0.87. uLampCount must stay within eight, and uToSun must be unit length.
const char* const kSurfaceFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
out vec4 oColor;

// Colours arrive linear (converted once on the CPU); colour textures decode as sRGB.
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uSmoothness;
uniform int uUnlit;
uniform int uFlat;
uniform sampler2D uMainTex;
uniform vec2 uTexScale;
uniform sampler2D uDetailMask;
uniform int uHasDetail;
uniform vec3 uScratchColor;

uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;

uniform sampler2DShadow uShadowMap;
uniform int uShadows;        // 0 none, 1 one filtered tap, 2 four taps (softer)
uniform float uShadowTexel;  // 1 / shadow map size

uniform int uLampCount;
uniform vec3 uLampPosition[8];
uniform vec3 uLampDirection[8];
uniform vec3 uLampColor[8];
uniform float uLampRange[8];
uniform float uLampCos[8];

uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;

float Shadow(vec3 n) {
    if (uShadows == 0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Surfaces turned away from the sun need a larger bias against acne.
    float bias = uShadowTexel * (0.6 + 1.5 * (1.0 - clamp(dot(n, uToSun), 0.0, 1.0)));
    float ref = p.z - bias;
    if (uShadows == 1) return texture(uShadowMap, vec3(p.xy, ref));
    // Four filtered taps half a texel out: sixteen texels in all, a soft edge for little cost.
    vec2 o = vec2(uShadowTexel * 0.75);
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-o.x, -o.y), ref)) + texture(uShadowMap, vec3(p.xy + vec2(o.x, -o.y), ref))
              + texture(uShadowMap, vec3(p.xy + vec2(-o.x, o.y), ref)) + texture(uShadowMap, vec3(p.xy + o, ref));
    return sum * 0.25;
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = uEye - vWorld;
    if (uFlat == 1 || dot(vNormal, vNormal) < 1e-4) {
        n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
        if (dot(n, toEye) < 0.0) n = -n;
    }
    vec4 base = uColor * texture(uMainTex, vUv * uTexScale);
    vec3 albedo = base.rgb;
    if (uHasDetail == 1) {
        float scratch = texture(uDetailMask, vUv).r;
        albedo = mix(albedo, uScratchColor, scratch);
    }
    vec3 color;
    if (uUnlit == 1) {
        color = albedo + uEmission;
    } else {
        // Wrapped diffuse: the shade side stays soft instead of going black at the terminator.
        float ndl = dot(n, uToSun);
        float diffuse = clamp((ndl + 0.3) / 1.3, 0.0, 1.0);
        float lit = ndl > 0.0 ? Shadow(n) : 0.0;
        float sunLight = diffuse * mix(0.2, 1.0, lit);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        vec3 light = uSunColor * sunLight + ambient;

        vec3 v = normalize(toEye);
        vec3 h = normalize(uToSun + v);
        float shininess = mix(8.0, 128.0, uSmoothness);
        float spec = pow(max(dot(n, h), 0.0), shininess) * uSmoothness * lit * (ndl > 0.0 ? 1.0 : 0.0);

        for (int i = 0; i < uLampCount; ++i) {
            vec3 l = uLampPosition[i] - vWorld;
            float d = length(l);
            l /= max(d, 1e-4);
            float fade = clamp(1.0 - d / uLampRange[i], 0.0, 1.0);
            fade *= fade;
            float cone = uLampCos[i] < -0.5 ? 1.0
                : smoothstep(uLampCos[i], mix(uLampCos[i], 1.0, 0.35), dot(-l, uLampDirection[i]));
            light += uLampColor[i] * max(dot(n, l), 0.0) * fade * cone;
        }
        color = albedo * light + uSunColor * spec * 0.6 + uEmission;
    }
    if (uFog == 1) {
        float f = clamp((length(toEye) - uFogStart) / max(uFogEnd - uFogStart, 1e-3), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    oColor = vec4(color, base.a);
}
)";

// Uses the same instance limit and model order as the surface pass. uLightMatrix must describe the
// same projection as uShadowMatrix, before the move to 0..1, or shadows land in the wrong place.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModels[8];
uniform mat4 uLightMatrix;
void main() { gl_Position = uLightMatrix * uModels[gl_InstanceID] * vec4(aPosition, 1.0); }
)";

// Empty on purpose: depth is written by the fixed pipeline, and there is no colour to output.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace crumple::gl::shaders
