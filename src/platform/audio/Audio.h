// Audio sources on scene objects and the master (listener) volume. Every play, stop and volume change is
// kept in a log, whatever the backend, so tests and headless runs can see what would have been heard.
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
    std::string action;  // "play", "stop", "volume"
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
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
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1.0f;

    ~AudioSource() override;
    void Play();
    void Stop();
    bool IsPlaying() const;
    void OnDisable() override;

private:
    int Voice();
    int voice_ = -1;
    AudioModule* module_ = nullptr;
};

class AudioListener {
public:
    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace sk
