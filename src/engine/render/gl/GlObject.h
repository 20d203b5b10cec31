/*
 * Gives each kind of OpenGL object a move-only owner that deletes its name on destruction. The
 * name 0 stands for owning nothing, so an empty or moved-from owner releases nothing. An owner has
 * to be destroyed while the context of its name is current.
 */
#pragma once

#include "engine/core/Basics.h"

#include <GLES3/gl3.h>

#include <utility>

namespace pindra::engine {

// Owns the name of an OpenGL object.
template <void (*Release)(GLuint)>
class GlObject {
public:
    explicit GlObject(GLuint name = 0) : _name(name) {}
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}

    // Swaps instead of deleting: the old name passes to `other` and goes with it, at once where
    // that is a temporary.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }

    ~GlObject() {
        if (_name)
            Release(_name);
    }

    // From one of the `glGen` functions.
    static GlObject Generate(void (*generate)(GLsizei, GLuint*)) {
        GLuint name = 0;
        generate(1, &name);
        return GlObject(name);
    }

    GLuint Name() const { return _name; }
    explicit operator bool() const { return _name != 0; }

private:
    GLuint _name;
};

// Fits the `glDelete` functions that take a count and an array to the single name that `GlObject`
// passes.
template <void (*Delete)(GLsizei, const GLuint*)>
void DeleteOne(GLuint name) {
    Delete(1, &name);
}

using GlBuffer = GlObject<DeleteOne<glDeleteBuffers>>;
using GlFramebuffer = GlObject<DeleteOne<glDeleteFramebuffers>>;
using GlProgram = GlObject<glDeleteProgram>;
using GlRenderbuffer = GlObject<DeleteOne<glDeleteRenderbuffers>>;
using GlShader = GlObject<glDeleteShader>;
using GlTexture = GlObject<DeleteOne<glDeleteTextures>>;
using GlVertexArray = GlObject<DeleteOne<glDeleteVertexArrays>>;

} // namespace pindra::engine
