// A plate as it shatters: cracks run out from the blow and widen. It takes the meshes of plate.frag.
uniform vec2 _Fracture;       // Added to a place in the world, it gives the way there from the blow.
uniform float _FractureWidth; // From 0 to 1.
uniform float _Scl;           // Of the pattern, which grows with the plate.
uniform float _Alpha;

void main() {
    vec2 way = (vWorld.xy + _Fracture) / _Scl;
    float distance = length(way);
    float turn = atan(way.y, way.x + 1e-6);
    float spokes = turn * 1.75 + 0.3 * sin(turn * 3.0) + 0.1 * abs(fract(distance * 0.7) - 0.5);
    float rings = sqrt(distance) * 1.6 + 0.45 * sin(floor(spokes) * 12.9);
    float toCrack = min((0.5 - abs(fract(spokes) - 0.5)) * distance * 0.57, (0.5 - abs(fract(rings) - 0.5)) * 1.4);
    toCrack -= 0.14 * _FractureWidth;

    float isFace = step(1.5, vUv.y);
    vec3 color = mix(vec3(1.0), vVertexColor.rgb, isFace * smoothstep(0.02, 0.08, toCrack));
    float alpha = sqrt(_Alpha) * smoothstep(-0.02, 0.0, toCrack) * step(0.0, vUv.x) * step(-0.5, vUv.y);
    fragColor = vec4(color * alpha, alpha);
}
