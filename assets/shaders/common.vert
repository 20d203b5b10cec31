// Serves every fragment shader. What one of them does not read is dropped when the two are linked.
uniform mat4 uWorldToClip;
uniform vec4 _Color;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;

out vec4 vColor;
out vec4 vVertexColor;
out vec2 vUv;
out vec2 vLocal;
out vec3 vWorld;
out vec3 vNormal;

void main() {
    vec4 color = aColor * _Color;
    vColor = vec4(color.rgb * color.a, color.a);
    vVertexColor = aColor;
    vUv = aUv;
    vLocal = aLocal;
    vWorld = aPosition;
    vNormal = aNormal * inversesqrt(max(dot(aNormal, aNormal), 1e-30));
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}
