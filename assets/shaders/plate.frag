// A plate of tinted glass. One shader draws all its parts, so that a layer of plates takes one draw call.
// `vUv.x` is the distance inwards from the edge in board units, and `vUv.y` tells the parts apart:
//   -1      the side and the shadow
//   0 to 1  the rim, by how much it faces the light
//   2 to 3  the face, by how near it is to the light
// In software every pixel pays for all three, so they differ only in three numbers.

float Ramp(float from, float to, float x) {
    return clamp(x * (1.0 / (to - from)) - from / (to - from), 0.0, 1.0);
}

void main() {
    float depth = vUv.x;
    float part = vUv.y;
    float inside = clamp(depth / (fwidth(depth) + 1e-5) + 0.5, 0.0, 1.0);

    float streaks = Ramp(0.008, 0.0, min(abs(part - 2.7) - 0.058, abs(part - 2.57) - 0.014));
    float contour = Ramp(0.042, 0.018, depth);
    float shadow = Ramp(-0.14, 0.0, depth);

    bool isFace = part > 1.5;
    bool isSide = part < -0.5;
    float light = isFace ? 0.34 * part - 0.9 + 0.2 * streaks : isSide ? 0.0 : (0.2 + 0.7 * part) * (1.0 - contour);
    float shade = isSide ? 0.9 : contour;
    float cover = isFace ? vVertexColor.a : inside * (isSide ? 1.0 : Ramp(0.12, 0.07, depth));

    // Multiplying the tint by itself darkens it without making it grey.
    vec3 tint = vVertexColor.rgb;
    vec3 color = tint * (tint * (0.72 * shade) + (1.0 - shade - light)) + light;
    fragColor = vec4(color * cover, cover + (isSide ? 0.34 * shadow * shadow * (1.0 - cover) : 0.0));
}
