// A shutter's door, cut to a circle in the world. The ring covers the cut.
uniform vec4 _Center;
uniform float _Radius;

void main() {
    fragColor = Texel() * vColor * step(distance(vWorld.xy, _Center.xy), _Radius);
}
