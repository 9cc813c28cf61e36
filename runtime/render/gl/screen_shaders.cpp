/*
 * Holds the GLSL for the sky, the particles and skid marks, and the final post pass. Sky and
 * effects write linear light into the scene; the post pass reads that scene and turns it into
 * display colours. The sky and post vertex stages need no vertex buffer, because they derive a
 * triangle from gl_VertexID.
 */
#include "runtime/render/gl/shaders.h"

namespace crumple::gl::shaders {

// Vertices 0, 1 and 2 land on (-1,-1), (3,-1) and (-1,3), one triangle that covers the whole
// screen. Depth comes out as exactly 1, so the depth test must accept equal values to pass against
// a cleared buffer.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    // On the far plane: drawn after the opaque meshes, only where nothing covers it.
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel is taken back to a world point on the far plane, and the direction to it from the eye
// picks the colour. Both gradients meet in uHorizon at dir.y 0, so there is no seam. The sun's
// disc fades in between about 2.3 and 1.4 degrees from its centre, inside a wide glow.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
out vec4 oColor;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform int uHasSun;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    vec3 color = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.55)) : mix(uHorizon, uGround, pow(-dir.y, 0.35));
    if (uHasSun == 1) {
        float s = max(dot(dir, uToSun), 0.0);
        color += uSunColor * (pow(s, 48.0) * 0.35 + smoothstep(0.9992, 0.9997, s) * 2.0);
    }
    oColor = vec4(color, 1.0);
}
)";

const char* const kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aGlowShape;  // x: how much it glows, y: 0 puff, 1 flat piece, 2 strip
uniform mat4 uViewProjection;
uniform vec3 uEye;
out vec2 vUv;
out vec4 vColor;
out vec2 vGlowShape;
out float vDistance;
void main() {
    vUv = aUv;
    vColor = vec4(pow(max(aColor.rgb, vec3(0.0)), vec3(2.2)), aColor.a);  // to linear, once a vertex
    vGlowShape = aGlowShape;
    vDistance = length(aPosition - uEye);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The shape is tested at 0.5 and 1.5, halfway between its codes, so small interpolation errors do
// not matter. Fog tints ordinary effects but fades glowing ones out: with fog from 50 to 150 and a
// distance of 100, a puff turns half fog colour, while a full glow keeps its colour at half alpha.
const char* const kEffectFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vGlowShape;
in float vDistance;
out vec4 oColor;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
void main() {
    float alpha = vColor.a;
    vec3 color = vColor.rgb;
    if (vGlowShape.y < 0.5) {
        // A soft round puff, a little denser in the middle.
        float r = length(vUv * 2.0 - 1.0);
        alpha *= smoothstep(1.0, 0.15, r);
    } else if (vGlowShape.y < 1.5) {
        // A flat glass piece: a bright glint along one edge.
        color += vec3(0.35) * smoothstep(0.75, 1.0, vUv.x);
    } else {
        // A skid strip: edges fade across its width.
        alpha *= smoothstep(0.0, 0.25, vUv.x) * smoothstep(1.0, 0.75, vUv.x);
    }
    if (uFog == 1) {
        float f = clamp((vDistance - uFogStart) / max(uFogEnd - uFogStart, 1e-3), 0.0, 1.0);
        color = mix(color, uFogColor, f * (1.0 - vGlowShape.x));
        alpha *= 1.0 - f * vGlowShape.x;
    }
    // Premultiplied: glowing particles add light (alpha 0), others cover what is behind.
    oColor = vec4(color * alpha, alpha * (1.0 - vGlowShape.x));
}
)";

const char* const kPostVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The shoulder leaves values up to 0.8 alone and bends the rest towards 1: 1.8 becomes 0.9.
// Contrast and saturation come after the gamma step, so 0.5 is the fixed middle of the contrast.
// Saturation -1 gives grey and 0 changes nothing. The vignette's d is 0 in the centre and about
// 1.02 in the corners.
const char* const kPostFragment = R"(#version 330 core
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uScene;
uniform float uExposure;    // multiplier
uniform float uContrast;    // -1..1
uniform float uSaturation;  // -1..1
uniform float uVignette;    // 0..1
uniform float uVignetteSmoothness;
void main() {
    vec3 c = texture(uScene, vUv).rgb * uExposure;
    // A gentle shoulder keeps bright highlights from clipping flat.
    c = c / (1.0 + max(c - 0.8, 0.0));
    c = pow(clamp(c, 0.0, 1.0), vec3(1.0 / 2.2));
    c = (c - 0.5) * (1.0 + uContrast) + 0.5;
    float grey = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(grey), c, 1.0 + uSaturation);
    float d = length((vUv - 0.5) * vec2(1.0, 0.8)) * 1.6;
    c *= 1.0 - uVignette * smoothstep(1.0 - uVignetteSmoothness, 1.0 + uVignetteSmoothness * 0.5, d);
    oColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

}  // namespace crumple::gl::shaders
