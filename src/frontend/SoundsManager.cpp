/*
 * Registers the first enabled instance as the shared player, keeps its object across scene loads
 * and drives two independent audio sources. A play or stop call does nothing while its source is
 * unset.
 */
#include "frontend/SoundsManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void SoundsManager::OnEnable() {
    // The first instance to be enabled keeps the reference; a later one leaves it alone.
    if (!_soundManager) _soundManager = this;
}

void SoundsManager::Start() {
    sk::DontDestroyOnLoad(GetGameObject());
}

void SoundsManager::PlaySound(const sk::AudioClipPtr& clip) {
    if (!audioSource) return;
    audioSource->clip = clip;
    audioSource->Play();
}

void SoundsManager::StopSound(const sk::AudioClipPtr& clip) {
    if (!audioSource) return;
    audioSource->clip = clip;
    audioSource->Stop();
}

void SoundsManager::PlaySound2(const sk::AudioClipPtr& clip) {
    if (!audioSource2) return;
    audioSource2->clip = clip;
    audioSource2->Play();
}

SoundsManager* SoundsManager::EnsureExists() {
    if (!_soundManager) sk::Instantiate(PlayerTemplate());
    return _soundManager.Get();
}
