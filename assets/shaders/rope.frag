// Twisted strands. `vUv.x` runs along the rope in widths, `vUv.y` across it from -1 to 1.
void main() {
    float strand = abs(fract(vUv.x * 1.25 + vUv.y * 0.45) * 2.0 - 1.0);
    float groove = strand * strand * strand;
    float margin = 0.86 - 0.12 * groove - abs(vUv.y);
    float cover = clamp(margin / (fwidth(vUv.y) + 1e-5) + 0.5, 0.0, 1.0);
    float light = (1.0 - 0.5 * groove) * mix(0.42, 1.08, smoothstep(0.0, 0.5, margin));
    fragColor = vec4(vColor.rgb * vec3(sqrt(light), light, light * light), vColor.a) * cover;
}
