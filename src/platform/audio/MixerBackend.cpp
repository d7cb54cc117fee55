#include "platform/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/Resampler.h"
#include "platform/core/Log.h"

namespace sk {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a click to feel immediate
constexpr int kFirstChannelCount = 16;

// Mix_MasterVolume arrived in SDL_mixer 2.6; before it every channel carries the master volume itself.
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
constexpr bool kHasMasterVolume = true;
#else
constexpr bool kHasMasterVolume = false;
#endif

int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// A clip as the mixer holds it: the channel plays the chunk, which sets how long a one-shot lasts, while
// the voice's effect writes the clip's own samples over it at the voice's rate and volume. So the chunk is
// silence of the clip's length in the device's format: zeroed pages that are never written, which the
// system does not back with memory of their own.
struct MixerClip {
    Mix_Chunk* chunk = nullptr;  // null for an empty clip
    std::shared_ptr<const PcmClip> pcm;
    std::unique_ptr<uint8_t, decltype(&std::free)> silence{nullptr, &std::free};
};

// One per mixer channel, at a fixed address: the audio thread reads it through the channel's effect.
// Only the levels change while the channel plays; the rest is set while it is halted.
struct VoiceState {
    Resampler resampler;
    double step = 1.0;  // clip frames per device frame at rate 1
    int outChannels = kOutputChannels;
    std::atomic<float> volume{1.0f};
    std::atomic<float> pitch{1.0f};
};

void SDLCALL RenderVoice(int, void* stream, int len, void* udata) {
    auto* voice = static_cast<VoiceState*>(udata);
    voice->resampler.Render(static_cast<int16_t*>(stream), len / int(sizeof(int16_t) * voice->outChannels),
                            voice->outChannels, voice->step, voice->pitch.load(std::memory_order_relaxed),
                            voice->volume.load(std::memory_order_relaxed));
}

}  // namespace

struct MixerBackend::Impl {
    std::vector<bool> voiceTaken;  // index = mixer channel
    std::vector<std::unique_ptr<VoiceState>> voices;
    std::unordered_map<std::string, MixerClip> clips;
    float masterVolume = 1.0f;
    // The device's own rate and channel count, which SDL_mixer may choose over the ones asked for; the
    // sample format is always the 16-bit one asked for.
    int frequency = kFrequency;
    int outChannels = kOutputChannels;

    void ApplyVolume(int channel) {
        // The voice's own volume glides inside its effect; the channel only carries the master volume.
        Mix_Volume(channel, MixVolume(kHasMasterVolume ? 1.0f : masterVolume));
    }
    void Grow(int channels) {
        voiceTaken.resize(channels, false);
        while (static_cast<int>(voices.size()) < channels) voices.push_back(std::make_unique<VoiceState>());
    }
    const MixerClip& Clip(const AudioClip& clip);
    bool Valid(int voice) const { return voice >= 0 && voice < static_cast<int>(voiceTaken.size()); }
};

const MixerClip& MixerBackend::Impl::Clip(const AudioClip& clip) {
    auto it = clips.find(clip.Name());
    if (it != clips.end()) return it->second;
    MixerClip& entry = clips[clip.Name()];
    entry.pcm = clip.SharedPcm();
    const PcmClip& pcm = *entry.pcm;
    const size_t frames = pcm.samples.size() / size_t(std::max(1, pcm.channels));
    if (frames == 0 || pcm.sampleRate <= 0) return entry;
    // As many device frames as converting the clip would give.
    const auto deviceFrames =
        static_cast<size_t>(std::llround(double(frames) * double(frequency) / double(pcm.sampleRate)));
    const size_t bytes = std::max<size_t>(deviceFrames, 1) * size_t(outChannels) * sizeof(int16_t);
    entry.silence.reset(static_cast<uint8_t*>(std::calloc(bytes, 1)));
    if (entry.silence) entry.chunk = Mix_QuickLoad_RAW(entry.silence.get(), static_cast<Uint32>(bytes));
    if (!entry.chunk)
        log::Warn("sound clip '{}' could not be loaded into the mixer: {}", clip.Name(), Mix_GetError());
    return entry;
}

Result<std::unique_ptr<AudioBackend>> MixerBackend::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Fail(OneLine(std::string("no audio device (") + SDL_GetError() + ")"));
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        std::string why = OneLine(std::string("the audio device did not open (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Fail(std::move(why));
    }
    auto impl = std::make_unique<Impl>();
    Mix_QuerySpec(&impl->frequency, nullptr, &impl->outChannels);
    const int channels = Mix_AllocateChannels(kFirstChannelCount);
    impl->Grow(channels);
    const char* driver = SDL_GetCurrentAudioDriver();
    log::Info("audio on '{}': {} Hz, {} mixer channels", driver ? driver : "?", impl->frequency, channels);
    auto backend = std::unique_ptr<MixerBackend>(new MixerBackend(std::move(impl)));
    // SDL_mixer keeps its master volume past closing: a backend opened after one that was muted would
    // start muted too.
    backend->SetMasterVolume(1.0f);
    return std::unique_ptr<AudioBackend>(std::move(backend));
}

MixerBackend::MixerBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

MixerBackend::~MixerBackend() {
    // Nothing may still be mixing a chunk when it is freed.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : impl_->clips)
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    impl_->clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerBackend::CreateVoice() {
    Impl& m = *impl_;
    auto free = std::find(m.voiceTaken.begin(), m.voiceTaken.end(), false);
    if (free == m.voiceTaken.end()) {
        const int before = static_cast<int>(m.voiceTaken.size());
        const int after = Mix_AllocateChannels(std::max(kFirstChannelCount, before * 2));
        if (after <= before) {
            log::Warn("no more mixer channels ({} in use): a sound source stays silent", before);
            return -1;
        }
        m.Grow(after);
        free = m.voiceTaken.begin() + before;
    }
    *free = true;
    const int voice = static_cast<int>(free - m.voiceTaken.begin());
    m.ApplyVolume(voice);
    return voice;
}

void MixerBackend::ReleaseVoice(int voice) {
    if (!impl_->Valid(voice)) return;
    Mix_HaltChannel(voice);
    impl_->voiceTaken[voice] = false;
}

void MixerBackend::Play(int voice, const AudioClip& clip, bool loop, float volume, float pitch) {
    Impl& m = *impl_;
    if (!m.Valid(voice)) return;
    const MixerClip& entry = m.Clip(clip);
    if (!entry.chunk) return;
    // A channel that is not playing is never mixed, so the voice is set up here with no audio thread
    // reading it, and its one effect is in place before the first mix. (Halting a playing channel drops
    // its effects; one that never started keeps them, hence the explicit clear.)
    Mix_HaltChannel(voice);
    Mix_UnregisterAllEffects(voice);
    VoiceState& state = *m.voices[voice];
    const PcmClip& pcm = *entry.pcm;
    const size_t frames = pcm.samples.size() / size_t(std::max(1, pcm.channels));
    volume = std::clamp(volume, 0.0f, 1.0f);
    state.resampler.Start(pcm.samples.data(), frames, pcm.channels, loop, pitch, volume);
    state.step = double(pcm.sampleRate) / double(m.frequency);
    state.outChannels = m.outChannels;
    state.volume.store(volume);
    state.pitch.store(pitch);
    if (Mix_RegisterEffect(voice, RenderVoice, nullptr, &state) == 0) {
        log::Warn("sound clip '{}' cannot be pitched: {}", clip.Name(), Mix_GetError());
        return;
    }
    m.ApplyVolume(voice);
    if (Mix_PlayChannel(voice, entry.chunk, loop ? -1 : 0) < 0)
        log::Warn("sound clip '{}' did not start: {}", clip.Name(), Mix_GetError());
}

void MixerBackend::SetLevels(int voice, float volume, float pitch) {
    if (!impl_->Valid(voice)) return;
    VoiceState& state = *impl_->voices[voice];
    state.volume.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
    state.pitch.store(pitch, std::memory_order_relaxed);
}

void MixerBackend::Stop(int voice) {
    if (impl_->Valid(voice)) Mix_HaltChannel(voice);
}

bool MixerBackend::IsPlaying(int voice) const {
    return impl_->Valid(voice) && Mix_Playing(voice) != 0;
}

void MixerBackend::SetMasterVolume(float volume) {
    Impl& m = *impl_;
    m.masterVolume = std::clamp(volume, 0.0f, 1.0f);
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
    Mix_MasterVolume(MixVolume(m.masterVolume));
#else
    for (int channel = 0; channel < static_cast<int>(m.voices.size()); ++channel) m.ApplyVolume(channel);
#endif
}

int MixerBackend::ChannelCount() const {
    return static_cast<int>(impl_->voiceTaken.size());
}

}  // namespace sk
