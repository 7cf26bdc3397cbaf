#include "core/device/NativeReviewRequest.h"

namespace VTCore
{

engine::Routine NativeReviewRequest::RequestReview()
{
    co_yield engine::NextFrame{};
}

} // namespace VTCore
