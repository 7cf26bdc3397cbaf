#include "toolkit/cameras/GameCamera.h"

#include "engine/packages/cameras/VirtualCamera.h"
#include "toolkit/cameras/CameraManager.h"

namespace DEZarudiza
{

void GameCamera::Awake()
{
    m_virtualCamera = GetComponent<engine::VirtualCamera>();
    if (m_startCamera)
        SetMaxPriority();
    else
        SetMinPriority();
}

void GameCamera::OnEnable()
{
    if (CameraManager* manager = CameraManager::Instance()) manager->RegisterCamera(m_cameraId, this);
}

void GameCamera::OnDisable()
{
    // Only a manager that exists can hold this camera; none is made for the leaving.
    if (!CameraManager::Exist()) return;
    CameraManager* manager = CameraManager::Instance();
    // A second camera under a taken identifier was never registered: it leaves the first one's
    // entry alone.
    if (manager->TryGetCamera(m_cameraId) == this) manager->UnregisterCamera(m_cameraId);
}

void GameCamera::SetMaxPriority()
{
    if (engine::VirtualCamera* camera = m_virtualCamera.Get()) camera->SetPriority(MAX_PRIORITY);
}

void GameCamera::SetMinPriority()
{
    if (engine::VirtualCamera* camera = m_virtualCamera.Get()) camera->SetPriority(MIN_PRIORITY);
}

} // namespace DEZarudiza
