// What plays the sound: a mixer device, or nothing at all. Voices are the backend's channels, one per
// audio source.
#pragma once
#include "platform/audio/AudioClip.h"

namespace sk {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int CreateVoice() = 0;
    virtual void ReleaseVoice(int voice) = 0;
    virtual void Play(int voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

// Plays nothing; a voice counts as playing for the clip's length (or for ever when looping), measured in
// real time, so game code that asks "still playing?" behaves as it would with a device.
class NullAudioBackend : public AudioBackend {
public:
    int CreateVoice() override;
    void ReleaseVoice(int voice) override;
    void Play(int voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetMasterVolume(float) override {}

private:
    struct Voice {
        double endsAt = 0.0;
        bool playing = false;
        bool loop = false;
    };
    std::vector<Voice> voices_;
};

}  // namespace sk
