void main() {
    fragColor = Texel() * vColor;
}
