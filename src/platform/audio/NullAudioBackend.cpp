/*
 * Tracks each voice's end on the unscaled clock: Play works it out once and IsPlaying compares it
 * with the present time.
 */
#include "platform/audio/AudioBackend.h"
#include "platform/core/Time.h"

namespace sk {

int NullAudioBackend::CreateVoice() {
    voices_.push_back({});
    return static_cast<int>(voices_.size()) - 1;
}
void NullAudioBackend::ReleaseVoice(int voice) {
    Stop(voice);
}
void NullAudioBackend::Play(int voice, const AudioClip& clip, bool loop, float, float pitch) {
    Voice& v = voices_.at(voice);
    v.playing = true;
    v.loop = loop;
    // A 3 s clip at pitch 2 ends after 1.5 s; a pitch of zero or less ends at once instead of
    // dividing.
    v.endsAt = Time::UnscaledTime() + (pitch > 0.0f ? clip.Length() / pitch : 0.0f);
}
void NullAudioBackend::Stop(int voice) {
    voices_.at(voice).playing = false;
}
bool NullAudioBackend::IsPlaying(int voice) const {
    const Voice& v = voices_.at(voice);
    return v.playing && (v.loop || Time::UnscaledTime() < v.endsAt);
}

}  // namespace sk
