// Audio sources on scene objects and the master (listener) volume. Every play, stop and volume change is
// kept in a log, whatever the backend, so tests and headless runs can see what would have been heard. A
// playing source's volume and pitch may follow the game on every frame; the log keeps those changes in
// steps the ear could tell apart, so a steady sound adds nothing to it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"
#include "platform/core/Module.h"

namespace sk {

struct AudioEvent {
    double time = 0.0;   // unscaled seconds
    std::string source;  // object name, or "master"
    std::string action;  // "play", "stop", "volume" (master), "levels" (a playing source's volume and pitch)
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
};

class AudioModule : public EngineModule {
public:
    static constexpr ModuleSlot kSlot = ModuleSlot::Audio;
    explicit AudioModule(std::unique_ptr<AudioBackend> backend);
    static AudioModule* Current();

    AudioBackend& Backend() { return *backend_; }
    const std::vector<AudioEvent>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }
    void Record(AudioEvent event);
    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioEvent> log_;
    float masterVolume_ = 1.0f;
};

class AudioSource : public Component {
public:
    static constexpr float kMinPitch = 0.25f;  // two octaves either way
    static constexpr float kMaxPitch = 4.0f;

    AudioClipPtr clip;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;  // playback rate; Play and SetLevels keep it within kMinPitch..kMaxPitch

    ~AudioSource() override;
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Takes the new levels, and glides the sound to them when it is playing.
    void SetLevels(float newVolume, float newPitch);
    void OnDisable() override;

private:
    int Voice();
    void RecordLevels();
    int voice_ = -1;
    AudioModule* module_ = nullptr;
    float loggedVolume_ = 1.0f;
    float loggedPitch_ = 1.0f;
};

class AudioListener {
public:
    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace sk
