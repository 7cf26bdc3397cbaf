/*
 * Starts the social SDK and reports activation from two places, the SDK's completion and a resume,
 * each only once the SDK is initialised.
 */
#include "analytics/social/SocialManager.h"

#include "platform/social/SocialSdk.h"

namespace VTCore::Social
{

using platform::social::SocialSdk;

SocialManager::SocialManager() : m_self(std::make_shared<SocialManager*>(this))
{
    // Needs m_self in place, since the completion captures a weak pointer to it.
    InitialiseSocial();
}

SocialManager::~SocialManager()
{
    *m_self = nullptr;
}

void SocialManager::InitialiseSocial()
{
    SocialSdk::Init(
        [weak = std::weak_ptr<SocialManager*>(m_self)]
        {
            // Does nothing once the slot is gone or the destructor has cleared it.
            if (const auto self = weak.lock(); self && *self) (*self)->SocialInitCallback();
        });
}

void SocialManager::SocialInitCallback()
{
    if (SocialSdk::IsInitialized()) SocialSdk::ActivateApp();
}

void SocialManager::DoOnApplicationPause(bool paused)
{
    // A resume before the SDK is ready is skipped; the completion reports that activation.
    if (!paused && SocialSdk::IsInitialized()) SocialSdk::ActivateApp();
}

} // namespace VTCore::Social
