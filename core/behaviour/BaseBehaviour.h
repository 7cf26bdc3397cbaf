#pragma once

#include "core/web/WebImage.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace VTCore
{

// Base of the framework's scene components: remembers the cancel keys of the web-image
// requests made through it and cancels them when it is destroyed.
class BaseBehaviour : public engine::Behaviour
{
public:
    // Cancels one cancel key's pending web-image requests. Web images install it; until then
    // cancelling has nothing to reach.
    using CancelRequestHook = void (*)(const std::string& cancelKey);
    // Answers the hook it replaces.
    static CancelRequestHook SetCancelRequestHook(CancelRequestHook hook);

    // Cancels every remembered request group in order and forgets them.
    void CancelRequests();

    // A web-image request whose cancel key this component remembers, so that destroying it
    // drops the request.
    void ImageRequest(std::string url, WebImage::SuccessCallback onSuccess,
                      WebImage::FailureCallback onFailure, WebImage::ProgressCallback onProgress,
                      const char* cancelKey, float requestTimeout = -1.f);

    const std::vector<std::string>& imageRequests() const { return m_imageRequests; }

protected:
    // Subclasses that override this call it.
    void OnDestroy() override;

    // Remembers the cancel key of a web-image request made through this component; null keys
    // are not remembered.
    void RememberImageRequest(const char* cancelKey);

private:
    std::vector<std::string> m_imageRequests;
};

} // namespace VTCore
