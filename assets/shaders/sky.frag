// The gradient behind a location, over a square that fills the view.
uniform float _Min;
uniform float _Max;
uniform float _Pow;
uniform vec4 _Color0;
uniform vec4 _Color1;

void main() {
    float height = clamp((vUv.y - _Min) / max(_Max - _Min, 0.001), 0.0001, 1.0);
    fragColor = vec4(mix(_Color0.rgb, _Color1.rgb, pow(height, _Pow)), 1.0);
}
