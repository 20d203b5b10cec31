// A plate of tinted glass. One shader draws all its parts, so that a layer of plates takes one draw call.
// `vUv.x` is the distance inwards from the edge in board units, and `vUv.y` tells the parts apart:
//   -1      the side and the shadow
//   0 to 1  the rim, by how much it faces the light
//   2 to 3  the face, by how near it is to the light

float Ramp(float from, float to, float x) {
    return clamp((x - from) / (to - from), 0.0, 1.0);
}

void main() {
    vec3 tint = vVertexColor.rgb;
    vec3 shade = tint * tint * 0.72;
    float depth = vUv.x;
    float inside = clamp(depth / (fwidth(depth) + 1e-5) + 0.5, 0.0, 1.0);

    if (vUv.y > 1.5) {
        float nearness = vUv.y - 2.0;
        float streaks = Ramp(0.066, 0.058, abs(nearness - 0.7)) + Ramp(0.022, 0.014, abs(nearness - 0.57));
        float alpha = vVertexColor.a;
        fragColor = vec4(mix(tint, vec3(1.0), 0.34 * nearness - 0.22 + 0.2 * streaks) * alpha, alpha);
    } else if (vUv.y > -0.5) {
        vec3 rim = mix(mix(tint, shade, 0.95), mix(tint, vec3(1.0), 0.2 + 0.7 * vUv.y), Ramp(0.018, 0.042, depth));
        float alpha = inside * Ramp(0.13, 0.07, depth);
        fragColor = vec4(rim * alpha, alpha);
    } else {
        float shadow = Ramp(-0.17, 0.0, depth);
        fragColor = mix(vec4(0.04, 0.03, 0.14, 1.0) * (0.38 * shadow * shadow), vec4(mix(tint, shade, 0.9), 1.0), inside);
    }
}
