/*
 * Keeps a map from lower-case identifiers to cameras and switches between them by changing
 * priorities. Lookups and changes first purge entries whose camera is gone, then go through the
 * same key conversion. Activation builds on the lookup and, when a callback is given, starts a
 * coroutine that polls the brain until its blend is over.
 */
#include "toolkit/cameras/CameraManager.h"

#include "engine/packages/cameras/CameraBrain.h"
#include "engine/rendering/Camera.h"
#include "toolkit/cameras/GameCamera.h"
#include "toolkit/extensions/GeneralExtension.h"

#include <cctype>

namespace DEZarudiza
{

void CameraManager::Init()
{
    if (engine::CameraBrain* brain = m_brain.Get()) m_brainCamera = brain->GetComponent<engine::Camera>();
}

std::string CameraManager::Key(const std::string& cameraId)
{
    std::string key = cameraId;
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF, which a signed char can hold. "MainCamera" becomes "maincamera".
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

void CameraManager::RemoveDestroyed()
{
    if (GeneralExtension::HasNullValues(m_cameraDictionary))
        GeneralExtension::RemoveNullValues(m_cameraDictionary);
}

const std::map<std::string, engine::Ref<GameCamera>>& CameraManager::CameraDictionary()
{
    RemoveDestroyed();
    return m_cameraDictionary;
}

void CameraManager::RegisterCamera(const std::string& cameraId, GameCamera* cam)
{
    RemoveDestroyed();
    // try_emplace leaves an existing entry as it is. The purge above comes first so that a
    // destroyed camera does not keep its identifier taken.
    m_cameraDictionary.try_emplace(Key(cameraId), cam);
}

void CameraManager::UnregisterCamera(const std::string& cameraId)
{
    RemoveDestroyed();
    m_cameraDictionary.erase(Key(cameraId));
}

bool CameraManager::ContainsCamera(const std::string& cameraId)
{
    RemoveDestroyed();
    return m_cameraDictionary.contains(Key(cameraId));
}

GameCamera* CameraManager::TryGetCamera(const std::string& cameraId)
{
    RemoveDestroyed();
    const auto found = m_cameraDictionary.find(Key(cameraId));
    return found == m_cameraDictionary.end() ? nullptr : found->second.Get();
}

void CameraManager::ActivateCamera(const std::string& cameraId, std::function<void()> onFinishedBlend)
{
    GameCamera* chosen = TryGetCamera(cameraId);
    if (!chosen) return;
    // The lookup above has just purged destroyed cameras, so the entries can be used without a
    // check. Lowering all of them first, the chosen one included, leaves it alone at the top after
    // the next call.
    for (const auto& [key, camera] : m_cameraDictionary)
        camera->SetMinPriority();
    chosen->SetMaxPriority();
    if (onFinishedBlend) StartCoroutine(WaitForBlend(std::move(onFinishedBlend)));
}

engine::Routine CameraManager::WaitForBlend(std::function<void()> onFinishedBlend)
{
    // The brain takes the new camera in a late update; two frames let it start blending.
    co_yield engine::NextFrame{};
    co_yield engine::NextFrame{};
    // The wait watches the brain, not one camera, so another activation during the blend can
    // prolong it. Without a brain nothing counts as blending and the callback follows the two
    // frames directly.
    while (IsBlending())
        co_yield engine::NextFrame{};
    onFinishedBlend();
}

bool CameraManager::IsBlending() const
{
    const engine::CameraBrain* brain = m_brain.Get();
    return brain && brain->IsBlending();
}

} // namespace DEZarudiza
