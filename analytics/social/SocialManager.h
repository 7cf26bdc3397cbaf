#pragma once

#include <memory>

namespace VTCore::Social
{

// The social SDK glue: starts the SDK at creation and reports app activation once it has
// started and at every resume after that. Main thread only.
class SocialManager
{
public:
    SocialManager();
    ~SocialManager();
    SocialManager(const SocialManager&) = delete;
    SocialManager& operator=(const SocialManager&) = delete;

    void InitialiseSocial();
    void SocialInitCallback();
    void DoOnApplicationPause(bool paused);

private:
    // The SDK's completion can outlive this object; it checks it first.
    std::shared_ptr<SocialManager*> m_self;
};

} // namespace VTCore::Social
