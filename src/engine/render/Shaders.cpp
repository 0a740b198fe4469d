/*
 * Holds the GLSL source of the passes as vertex and fragment pairs: world, shadow, effects,
 * interface and post. No source has a #version line, so one must be put in front, with a default
 * float precision for the fragment stage, before compiling. The input locations, uniform names and
 * varyings are a contract with the code that binds them, and the names passed between the two
 * stages of a pair must match.
 */
#include "engine/render/Shaders.h"

namespace engine::shaders {

// Places an instanced vertex in the world. A negative aPiece belongs to no piece and keeps a fade
// of 1; otherwise half is added before the cast so that a float such as 2.9999 still picks slot 2.
// For an outline the vertex is pushed away from the model's centre after the model matrix, so the
// width in aParams.w is in world units and does not grow with the model's scale. A vertex at the
// centre has no direction and stays put.
const std::string_view kWorldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aEmission;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aGlow;
layout(location = 10) in vec4 aParams;
layout(location = 11) in float aPiece;
uniform mat4 uViewProjection;
uniform int uPieces;
// One slot a piece, as many as Model::kMostPieces.
uniform float uPieceFades[48];
uniform mat4 uShadowMatrix;
uniform vec3 uCentre;
uniform int uOutline;
out vec3 vNormal;
out vec4 vColor;
out float vEmission;
out vec4 vGlow;
out vec3 vWorld;
out vec4 vShadow;
out vec3 vLocal;
flat out vec4 vParams;
out float vPieceFade;
void main() {
    vPieceFade = 1.0;
    if (uPieces == 1 && aPiece >= 0.0) vPieceFade = uPieceFades[int(aPiece + 0.5)];
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    if (uOutline == 1) {
        vec3 centre = (model * vec4(uCentre, 1.0)).xyz;
        vec3 away = world.xyz - centre;
        float len = length(away);
        if (len > 1e-5) world.xyz += away / len * aParams.w;
    }
    vNormal = mat3(model) * aNormal;
    // A rim is its own colour, whatever the model is painted.
    vColor = uOutline == 1 ? aTint : aColor * aTint;
    vEmission = aEmission;
    vGlow = aGlow;
    vWorld = world.xyz;
    vShadow = uShadowMatrix * world;
    vLocal = aPosition;
    vParams = aParams;
    gl_Position = uViewProjection * world;
}
)";

// Lights, fogs and cuts the world's surfaces. A piece with a fade of 0.4 is discarded when
// uPiecePass is 0 and kept when it is 1; a whole piece does the reverse. The arc is measured in
// model space from +z toward +x and may cross 360: from 350 to 380, a point at 10 degrees is 20
// along and kept, one at 30 is 40 along and cut. Points outside the shadow map count as lit. Glow
// is added after lighting but before fog, so distance hides it too.
const std::string_view kWorldFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in float vEmission;
in vec4 vGlow;
in vec3 vWorld;
in vec4 vShadow;
in vec3 vLocal;
flat in vec4 vParams;
in float vPieceFade;
uniform int uPieces;
uniform int uPiecePass;
uniform vec3 uCamera;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uShadowStrength;
uniform int uShadows;
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec3 uSky;
uniform vec3 uEquator;
uniform vec3 uGround;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform vec4 uMaterialColor;
uniform vec4 uMaterialEmission;
uniform int uUnlit;
uniform int uOutline;
out vec4 outColor;

float Sunlit(vec3 normal) {
    if (uShadows == 0 || vParams.z < 0.5) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Faces turned away from the sun are dark already; a slope-scaled bias keeps the others free of acne.
    float slope = 1.0 - clamp(dot(normal, uToSun), 0.0, 1.0);
    p.z -= 0.0015 + 0.004 * slope;
    float sum = 0.0;
    sum += texture(uShadowMap, vec3(p.xy + vec2(-1.25, -0.5) * uShadowTexel, p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(0.5, -1.25) * uShadowTexel, p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 1.25) * uShadowTexel, p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(1.25, 0.5) * uShadowTexel, p.z));
    return sum * 0.25;
}

void main() {
    // A model seen through by piece is drawn twice: its whole pieces with the world, its faded ones with the
    // see-through parts.
    if (uPieces == 1 && (uPiecePass == 0) != (vPieceFade >= 0.995)) discard;
    if (vParams.y > vParams.x) {
        float angle = mod(degrees(atan(vLocal.x, vLocal.z)) + 360.0, 360.0);
        float from = mod(vParams.x, 360.0);
        float span = vParams.y - vParams.x;
        if (span < 360.0 && mod(angle - from + 360.0, 360.0) > span) discard;
    }
    vec3 normal = normalize(vNormal);
    float fog = clamp((distance(vWorld, uCamera) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    if (uFog.y <= uFog.x) fog = 0.0;
    if (uOutline == 1) {
        outColor = vec4(mix(vColor.rgb, uFogColor, fog), vColor.a);
        return;
    }
    vec4 albedo = vColor * uMaterialColor;
    vec3 color = albedo.rgb;
    if (uUnlit == 0) {
        float up = normal.y;
        vec3 ambient = up >= 0.0 ? mix(uEquator, uSky, up) : mix(uEquator, uGround, -up);
        float facing = max(dot(normal, uToSun), 0.0);
        float lit = mix(1.0, Sunlit(normal), uShadowStrength);
        color = albedo.rgb * (ambient + uSunColor * facing * lit);
    }
    color = mix(color, albedo.rgb * 1.35, clamp(vEmission, 0.0, 1.0));
    color += vGlow.rgb * vGlow.a + uMaterialEmission.rgb * uMaterialEmission.a;
    outColor = vec4(mix(color, uFogColor, fog), albedo.a * vPieceFade);
}
)";

// Reads the position and model matrix from the same locations as the world shader, so the same
// mesh and instance layouts serve both.
const std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// The colour carries nothing; the world shader's shadow lookup compares against depth.
const std::string_view kShadowFragment = R"(
out vec4 outColor;
void main() { outColor = vec4(1.0); }
)";

// Positions arrive in world space already, so quads must be turned toward the camera before
// upload. aLocal runs across the quad apart from aUv, so the arc cut does not depend on which part
// of a texture is shown.
const std::string_view kEffectsVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;
layout(location = 4) in vec2 aLocal;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
out vec3 vWorld;
out vec2 vLocal;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vColor = aColor;
    vParams = aParams;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Colours a quad by its kind. A soft dot fades with the square of the distance from its middle:
// halfway out r is 0.25 and alpha is multiplied by 0.75. A ribbon fades the same way, but only
// across its width. An arc share of 0.5 keeps the right half of the quad. At glow 1 the light tint
// has no effect, at 0 it applies in full, but fog covers both alike.
const std::string_view kEffectsFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
in vec3 vWorld;
in vec2 vLocal;
uniform sampler2D uTexture;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform vec3 uLightTint;
out vec4 outColor;
void main() {
    // vParams: glow, arc share, kind (0 picture, 1 soft dot, 2 ribbon).
    vec4 color = vColor;
    int kind = int(vParams.z + 0.5);
    if (kind == 1) {
        vec2 d = vUv * 2.0 - 1.0;
        float r = dot(d, d);
        if (r > 1.0) discard;
        color.a *= 1.0 - r;
        color.rgb *= 1.0 + (1.0 - r) * 0.4 * vParams.x;
    } else if (kind == 2) {
        float across = abs(vUv.y * 2.0 - 1.0);
        color.a *= 1.0 - across * across;
    } else {
        color *= texture(uTexture, vUv);
    }
    if (vParams.y < 0.999) {
        // Clockwise from the top, as a cooldown fills.
        vec2 d = vLocal - 0.5;
        float turn = fract(atan(d.x, d.y) / 6.2831853 + 1.0);
        if (turn > vParams.y) discard;
    }
    if (color.a <= 0.004) discard;
    color.rgb = mix(color.rgb * uLightTint, color.rgb, clamp(vParams.x, 0.0, 1.0));
    float fog = uFog.y > uFog.x ? clamp((distance(vWorld, uCamera) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : 0.0;
    outColor = vec4(mix(color.rgb, uFogColor, fog), color.a);
}
)";

// Turns screen units into clip space with y upward: on an 800 by 600 screen, (0, 0) becomes the
// bottom left corner (-1, -1) and (400, 300) the centre.
const std::string_view kInterfaceVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texture is multiplied by the vertex colour, so a white texture gives that plain colour.
const std::string_view kInterfaceFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; }
)";

// Makes one triangle from the vertex number alone, so a draw of three vertices needs no buffer.
// Numbers 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), which covers the screen, and vUv runs
// from 0 to 1 over the visible part.
const std::string_view kPostVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Copies the scene, and with uPost at 1 also adds glow and grades it. The five glow samples weigh
// 0.2 each, and only what exceeds 0.6 counts: a blurred 0.8 adds 0.3. The tone curve lifts the
// middle and holds back the bright end, taking 0.5 to about 0.52 and 1.0 to about 0.99. Brightness
// is measured again after it, because the grading picks its tint from the changed colour.
const std::string_view kPostFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uGlow;
uniform vec2 uGlowTexel;
uniform int uPost;
out vec4 outColor;
void main() {
    vec3 color = texture(uScene, vUv).rgb;
    if (uPost == 1) {
        // A cheap glow: a blur of the small copy, only where it is bright.
        vec3 wide = texture(uGlow, vUv).rgb * 0.2;
        wide += texture(uGlow, vUv + vec2(1.5, 0.5) * uGlowTexel).rgb * 0.2;
        wide += texture(uGlow, vUv + vec2(-1.5, -0.5) * uGlowTexel).rgb * 0.2;
        wide += texture(uGlow, vUv + vec2(0.5, -1.5) * uGlowTexel).rgb * 0.2;
        wide += texture(uGlow, vUv + vec2(-0.5, 1.5) * uGlowTexel).rgb * 0.2;
        color += max(wide - vec3(0.6), vec3(0.0)) * 1.5;
        float luma = dot(color, vec3(0.299, 0.587, 0.114));
        color = mix(vec3(luma), color, 1.12);
        color = color * (1.0 + color * 0.08) / (1.0 + color * 0.22) * 1.12;
        // Dusk grading: shade leans violet, light leans amber.
        luma = dot(color, vec3(0.299, 0.587, 0.114));
        color *= mix(vec3(0.94, 0.9, 1.1), vec3(1.05, 1.0, 0.93), smoothstep(0.15, 0.75, luma));
        vec2 centred = vUv - 0.5;
        float vignette = smoothstep(0.85, 0.25, length(centred * vec2(1.0, 0.8)));
        color *= mix(0.74, 1.0, vignette);
    }
    outColor = vec4(color, 1.0);
}
)";

} // namespace engine::shaders
