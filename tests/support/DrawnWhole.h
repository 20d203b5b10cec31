#pragma once

#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

namespace pindra::tests {

// Whether a frame drawn over the renderer's pictures looks as the same frame drawn whole. Blending into a picture
// rounds a channel now and then by a step or two the other way; and a pixel here and there whose centre lies on the
// edge of a shape, as on a face one pixel thin or where a shape is cut to the area drawn anew, falls on the other side
// of it. Such pixels come alone or in short runs along that edge; a strip left stale or a shape gone missing changes a
// run of them, across or down.
testing::AssertionResult LooksAsIfDrawnWhole(const Snapshot& shot, const Snapshot& whole);

} // namespace pindra::tests
