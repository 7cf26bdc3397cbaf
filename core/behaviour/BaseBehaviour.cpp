/*
 * Web-image requests pass through here with their cancel keys noted first, and destruction hands
 * each noted key to a replaceable hook, so this code doesn't depend on what does the cancelling.
 */
#include "core/behaviour/BaseBehaviour.h"

namespace VTCore
{
namespace
{
BaseBehaviour::CancelRequestHook s_cancelRequest = nullptr; // main thread only
} // namespace

BaseBehaviour::CancelRequestHook BaseBehaviour::SetCancelRequestHook(CancelRequestHook hook)
{
    const CancelRequestHook previous = s_cancelRequest;
    s_cancelRequest = hook;
    return previous;
}

void BaseBehaviour::CancelRequests()
{
    const auto cancel = s_cancelRequest;
    // A key noted for two requests is listed twice, so the hook gets it twice.
    for (const auto& key : m_imageRequests)
        if (cancel) cancel(key);
    m_imageRequests.clear();
}

void BaseBehaviour::ImageRequest(std::string url, WebImage::SuccessCallback onSuccess,
                                 WebImage::FailureCallback onFailure, WebImage::ProgressCallback onProgress,
                                 const char* cancelKey, float requestTimeout)
{
    RememberImageRequest(cancelKey);
    WebImage::Request(std::move(url), std::move(onSuccess), std::move(onFailure), std::move(onProgress),
                      cancelKey ? cancelKey : "", requestTimeout);
}

void BaseBehaviour::OnDestroy()
{
    CancelRequests();
}

void BaseBehaviour::RememberImageRequest(const char* cancelKey)
{
    // Only null is left out; an empty string is remembered.
    if (cancelKey) m_imageRequests.emplace_back(cancelKey);
}

} // namespace VTCore
