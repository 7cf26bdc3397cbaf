#pragma once

#include "engine/routines/Routine.h"

namespace VTCore
{

// The platform's in-app review request; this platform has none, so the request waits one
// frame and ends.
class NativeReviewRequest
{
public:
    static engine::Routine RequestReview();
};

} // namespace VTCore
