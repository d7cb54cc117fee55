/*
 * Plays clips through a replaceable backend and logs what was asked of it. Each AudioSource gets a
 * backend voice on first need and keeps its number, together with the module that issued it. The
 * module holds the master volume and the event log, to which sources add their plays, stops and
 * level changes.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace sk {

namespace {
// The log's resolution for a playing source's levels: the mixer's own volume step.
constexpr float kLevelStep = 1.0f / 128.0f;
}  // namespace

AudioModule::AudioModule(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioModule* AudioModule::Current() {
    return Engine::Exists() ? Engine::Current().GetModule<AudioModule>() : nullptr;
}

void AudioModule::Record(AudioEvent event) {
    // Stamped here, which is why callers pass 0.0 as the time.
    event.time = Time::UnscaledTime();
    log::Debug("audio {} {} '{}'{}", event.source, event.action, event.clip, event.loop ? " (loop)" : "");
    log_.push_back(std::move(event));
}

void AudioModule::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->SetMasterVolume(masterVolume_);
    Record({0.0, "master", "volume", "", false, masterVolume_, 1.0f});
}

AudioSource::~AudioSource() {
    // The module is compared with the current one before it is used, since the stored pointer may
    // outlive its engine.
    if (voice_ >= 0 && module_ && AudioModule::Current() == module_) module_->Backend().ReleaseVoice(voice_);
}

int AudioSource::Voice() {
    AudioModule* module = AudioModule::Current();
    if (!module) return -1;
    // A voice number means something only to the module that issued it, so a new module needs a
    // new voice.
    if (module != module_ || voice_ < 0) {
        module_ = module;
        voice_ = module->Backend().CreateVoice();
    }
    return voice_;
}

void AudioSource::Play() {
    const int voice = Voice();
    if (voice < 0) return;
    if (!clip) {
        log::Warn("audio source on '{}' has no clip to play", GetGameObject()->Name());
        return;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    module_->Backend().Play(voice, *clip, loop, volume, pitch);
    module_->Record({0.0, GetGameObject()->Name(), "play", clip->Name(), loop, volume, pitch});
    loggedVolume_ = volume;
    loggedPitch_ = pitch;
}

void AudioSource::SetLevels(float newVolume, float newPitch) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    pitch = std::clamp(newPitch, kMinPitch, kMaxPitch);
    // The levels are kept even when silent; the next Play uses them.
    if (!IsPlaying()) return;
    module_->Backend().SetLevels(voice_, volume, pitch);
    RecordLevels();
}

void AudioSource::RecordLevels() {
    // Compared with the last logged levels, not the last set ones, so a slow fade still shows up:
    // in steps of 0.003 the third change, 0.009, passes 1/128.
    if (std::fabs(volume - loggedVolume_) < kLevelStep && std::fabs(pitch - loggedPitch_) < kLevelStep)
        return;
    module_->Record({0.0, GetGameObject()->Name(), "levels", clip ? clip->Name() : "", loop, volume, pitch});
    loggedVolume_ = volume;
    loggedPitch_ = pitch;
}

void AudioSource::Stop() {
    const int voice = Voice();
    if (voice < 0) return;
    module_->Backend().Stop(voice);
    module_->Record({0.0, GetGameObject()->Name(), "stop", clip ? clip->Name() : "", loop, volume, pitch});
}

bool AudioSource::IsPlaying() const {
    return voice_ >= 0 && module_ && AudioModule::Current() == module_ &&
           module_->Backend().IsPlaying(voice_);
}

void AudioSource::OnDisable() {
    // Silences the voice without a "stop" event in the log.
    if (IsPlaying()) module_->Backend().Stop(voice_);
}

float AudioListener::Volume() {
    AudioModule* module = AudioModule::Current();
    // With no audio module the volume reads as full.
    return module ? module->MasterVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioModule* module = AudioModule::Current()) module->SetMasterVolume(volume);
}

}  // namespace sk
