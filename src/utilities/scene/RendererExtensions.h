#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Drawable.h"

namespace pindra::utilities::RendererExtensions {

// By its name. False for null.
inline bool IsCloneOrInstance(const MaterialPtr& material) {
    const auto hasMark = [&](std::string_view mark) { return material->Name().find(mark) != std::string::npos; };
    return material && (hasMark("(Clone)") || hasMark("(Instance)"));
}

// Lets go of a material that is a copy, which frees it unless something else holds it; the renderer falls back on the
// default. Without `isShared` it is the renderer's own material that goes, and that is always a copy.
inline void ClearMaterials(Ref<Drawable> renderer, bool isShared) {
    if (renderer && (!isShared || IsCloneOrInstance(renderer->SharedMaterial())))
        renderer->SetSharedMaterial(nullptr);
}

} // namespace pindra::utilities::RendererExtensions
