// Paints a picture that is drawn in reds in one of the ten screw colours: pure red becomes the colour, darker and paler
// reds its shades and highlights, and greys stay as they are. The vertex alpha is the colour's code, not an opacity.

vec3 ScrewColor(float code) {
    // Which colour, from 0. A chain of blends is much cheaper in software than looking it up in an array.
    float n = (code - 0.01) / 0.11;
    vec3 color = vec3(0.94, 0.15, 0.18);                     // Red
    color = mix(color, vec3(1.00, 0.57, 0.08), step(0.5, n)); // Orange
    color = mix(color, vec3(1.00, 0.87, 0.13), step(1.5, n)); // Yellow
    color = mix(color, vec3(0.20, 0.74, 0.20), step(2.5, n)); // Green
    color = mix(color, vec3(0.13, 0.44, 0.98), step(3.5, n)); // Blue
    color = mix(color, vec3(0.27, 0.89, 0.93), step(4.5, n)); // Cyan
    color = mix(color, vec3(1.00, 0.70, 0.82), step(5.5, n)); // Pink
    color = mix(color, vec3(0.96, 0.24, 0.72), step(6.5, n)); // Pink_2
    color = mix(color, vec3(0.53, 0.21, 0.86), step(7.5, n)); // Purple
    return mix(color, vec3(0.62, 0.65, 0.70), step(8.5, n));  // Gray
}

void main() {
    vec4 texel = Texel();
    vec3 color = ScrewColor(vVertexColor.a);

    // Shades get richer as they get darker, or yellow would turn olive and pink grey.
    vec3 hue = color / max(color.r, max(color.g, color.b));
    color *= mix(vec3(1.0), hue * hue, min(2.4 * (texel.a - texel.r), 1.0));
    fragColor = vec4(color * (texel.r - texel.g) + texel.g, texel.a);
}
