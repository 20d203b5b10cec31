#pragma once

#include "engine/core/Basics.h"

#include <string_view>

// The scheduler. Within a step, tasks resume in the order in which they were started.
namespace pindra::engine::Tasks {

void StopTagged(std::string_view tag);

// For the frame loop.
void ResumeDue();
void ResumeAtEndOfFrame();
void StopOrphans();
void StopAll();

} // namespace pindra::engine::Tasks
