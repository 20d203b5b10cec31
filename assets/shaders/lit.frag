void main() {
    fragColor = Texel() * vColor * vec4(Lighting(), 1.0);
}
