/*
 * Small components for scene objects: one fits a rectangle to the safe area when it awakes,
 * another plays sound effects through the audio service. Both playing methods go through PlayClip,
 * which holds the check for the service and the effects setting.
 */
#include "services/utils/UtilityComponents.h"

#include "core/facade/Zirodadu.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "services/audio/AudioAccess.h"

namespace VTGameCore
{

void UIOrientationConstrainer::Awake()
{
    m_rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    m_currentOrientation = engine::Screen::orientation();
    // In other orientations the anchors keep the values they were authored with.
    if (m_currentOrientation != engine::ScreenOrientation::LandscapeLeft &&
        m_currentOrientation != engine::ScreenOrientation::LandscapeRight)
        return;
    engine::RectTransform* rect = m_rectTransform.Get();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (!rect || engine::Mathf::Approximately(width, 0.f) || engine::Mathf::Approximately(height, 0.f))
        return;
    const engine::Rect safe = engine::Screen::safeArea();
    // Anchors are fractions of the screen, so pixels are divided by its size: a safe area from x
    // 120, 2160 wide, on a 2400 wide screen gives 0.05 and 0.95.
    rect->SetAnchorMin(engine::Vector2(safe.x / width, safe.y / height));
    rect->SetAnchorMax(engine::Vector2((safe.x + safe.width) / width, (safe.y + safe.height) / height));
}

void PlayOneShotAudio::PlayClip(const VTAudio::AudioClipReference& clip, float volume, int channel)
{
    auto* audio = VTCore::Zirodadu::Audio();
    if (audio && audio->SFXEnabled()) audio->PlayOneShotSFX(&clip, volume, channel, 1.0f);
}

void PlayOneShotAudio::Play()
{
    PlayClip(m_audio, m_volume, m_channel);
}

void PlayOneShotAudio::PlayRandom()
{
    // An empty array has no valid index to draw, so nothing plays.
    if (m_audioArray.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(m_audioArray.size()));
    PlayClip(m_audioArray[static_cast<std::size_t>(index)], m_volume, m_channel);
}

} // namespace VTGameCore
