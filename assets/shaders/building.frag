// A building of a location: coloured up to the world height _SLider, a pale ghost above it. _Color is a flash to add.
uniform float _SLider;
uniform vec4 _Color;

void main() {
    vec3 light = Lighting();
    vec3 built = vVertexColor.rgb * light;

    // The ghost keeps a trace of each part's lightness, so that its doors and windows can be made out.
    float lightness = dot(vVertexColor.rgb, vec3(0.3, 0.5, 0.2));
    vec3 ghost = mix(vec3(0.62, 0.74, 0.95), vec3(0.97, 0.99, 1.0), lightness) * (0.35 + 0.65 * light);

    float depth = _SLider - vWorld.y;
    built += vec3(0.5, 0.42, 0.15) * clamp(1.0 - depth * 14.0, 0.0, 1.0);
    vec3 color = mix(ghost, built, clamp(depth * 60.0, 0.0, 1.0)) + _Color.rgb;
    fragColor = vec4(min(color, 1.0), 1.0) * vVertexColor.a;
}
