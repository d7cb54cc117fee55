// What plays the sound: a mixer device, or nothing at all. Voices are the backend's channels, one per
// audio source. A voice plays its clip at a pitch (the playback rate: 2 is an octave up and twice as fast)
// and a volume, both of which may change on every frame while it plays.
#pragma once
#include "platform/audio/AudioClip.h"

namespace sk {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int CreateVoice() = 0;
    virtual void ReleaseVoice(int voice) = 0;
    virtual void Play(int voice, const AudioClip& clip, bool loop, float volume, float pitch) = 0;
    // Glides a playing voice to the new levels; ignored when it is not playing.
    virtual void SetLevels(int voice, float volume, float pitch) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

// Plays nothing; a voice counts as playing for the clip's length (or for ever when looping), measured in
// real time and at the pitch it started with, so game code that asks "still playing?" behaves as it would
// with a device.
class NullAudioBackend : public AudioBackend {
public:
    int CreateVoice() override;
    void ReleaseVoice(int voice) override;
    void Play(int voice, const AudioClip& clip, bool loop, float volume, float pitch) override;
    void SetLevels(int, float, float) override {}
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
