// Comes before every fragment shader.
precision highp float;

in vec4 vColor;       // The vertex's colour, the tint and the material's "_Color", multiplied by alpha.
in vec4 vVertexColor; // The vertex's colour and the tint alone, not multiplied by alpha.
in vec2 vUv;          // In the atlas page; the mesh's own when it has no sprite.
in vec2 vLocal;       // In the object's xy plane.
in vec3 vWorld;
in vec3 vNormal;

out vec4 fragColor;

#ifdef TEXTURED
uniform sampler2D uTexture;

// The sprite, multiplied by alpha. The bias picks the larger of the two nearest copies of the page.
vec4 Texel() {
    return texture(uTexture, vUv, -0.45);
}
#else
vec4 Texel() {
    return vec4(1.0);
}
#endif

// A warm sun from the upper left, behind the viewer, and a cool sky: a factor for the surface's colour.
vec3 Lighting() {
    const vec3 toSun = vec3(-0.44, 0.62, -0.65);
    vec3 sky = mix(vec3(0.58, 0.57, 0.7), vec3(0.74, 0.76, 0.83), vNormal.y * 0.5 + 0.5);
    return sky + vec3(0.42, 0.38, 0.27) * max(dot(vNormal, toSun), 0.0);
}
