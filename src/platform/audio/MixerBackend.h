// Sound on a real device through SDL_mixer: 44.1 kHz stereo, each voice one mixer channel (16 to begin
// with, more when the game asks for more). A clip is converted to the device format on its first play
// and kept, by name, until the backend closes. SDL_mixer has no playback rate, so every voice renders
// its clip itself, through a channel effect that resamples at the voice's pitch and volume (see
// Resampler); a one-shot still lasts as long as at pitch 1, ending early in silence when played faster
// and cut short when played slower.
//
//   std::string warning;
//   sk::Result<std::unique_ptr<sk::AudioBackend>> backend = sk::MixerBackend::Create();
//   if (!backend) {                                   // no device: play on in silence
//       sk::log::Warn("{}", warning);
//       backend = std::make_unique<sk::NullAudioBackend>();
//   }
//
// Opens SDL's audio subsystem and closes it again when destroyed, so only one may live at a time.
// SDL_AUDIODRIVER picks the device: "dummy" plays into nothing, "disk" writes the mix to the file
// named by SDL_DISKAUDIOFILE.
#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Result.h"

namespace sk {

class MixerBackend : public AudioBackend {
public:
    // Null, with `warning` set to one line saying why, when no audio device opens.
    static Result<std::unique_ptr<AudioBackend>> Create();
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    int CreateVoice() override;
    void ReleaseVoice(int voice) override;
    void Play(int voice, const AudioClip& clip, bool loop, float volume, float pitch) override;
    void SetLevels(int voice, float volume, float pitch) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetMasterVolume(float volume) override;

    int ChannelCount() const;  // mixer channels allocated so far

private:
    struct Impl;
    explicit MixerBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace sk
