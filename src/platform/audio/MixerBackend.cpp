#include "platform/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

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

}  // namespace

struct MixerBackend::Impl {
    std::vector<bool> voiceTaken;  // index = mixer channel
    std::vector<float> voiceVolume;
    std::unordered_map<std::string, Mix_Chunk*> chunks;  // null for a clip that cannot be converted
    float masterVolume = 1.0f;

    void ApplyVolume(int channel) {
        const float volume = kHasMasterVolume ? voiceVolume[channel] : voiceVolume[channel] * masterVolume;
        Mix_Volume(channel, MixVolume(volume));
    }
    Mix_Chunk* Chunk(const AudioClip& clip);
    bool Valid(int voice) const { return voice >= 0 && voice < static_cast<int>(voiceTaken.size()); }
};

Mix_Chunk* MixerBackend::Impl::Chunk(const AudioClip& clip) {
    auto it = chunks.find(clip.Name());
    if (it != chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    const PcmClip& pcm = clip.Pcm();
    if (!pcm.samples.empty()) {
        // The WAV image only lives for the load: the mixer keeps its own copy in the device format.
        const std::vector<uint8_t> wav = EncodeWav(pcm);
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk)
            log::Warn("sound clip '{}' could not be loaded into the mixer: {}", clip.Name(), Mix_GetError());
    }
    chunks.emplace(clip.Name(), chunk);
    return chunk;
}

Result<std::unique_ptr<AudioBackend>> MixerBackend::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Fail(OneLine(std::string("no audio device (") + SDL_GetError() + ")"));
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        std::string why = OneLine(std::string("the audio device did not open (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Fail(std::move(why));
    }
    auto impl = std::make_unique<Impl>();
    const int channels = Mix_AllocateChannels(kFirstChannelCount);
    impl->voiceTaken.assign(channels, false);
    impl->voiceVolume.assign(channels, 1.0f);
    const char* driver = SDL_GetCurrentAudioDriver();
    log::Info("audio on '{}': {} Hz, {} mixer channels", driver ? driver : "?", kFrequency, channels);
    return std::unique_ptr<AudioBackend>(new MixerBackend(std::move(impl)));
}

MixerBackend::MixerBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

MixerBackend::~MixerBackend() {
    // Nothing may still be mixing a chunk when it is freed.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : impl_->chunks)
        if (chunk) Mix_FreeChunk(chunk);
    impl_->chunks.clear();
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
        m.voiceTaken.resize(after, false);
        m.voiceVolume.resize(after, 1.0f);
        free = m.voiceTaken.begin() + before;
    }
    *free = true;
    const int voice = static_cast<int>(free - m.voiceTaken.begin());
    m.voiceVolume[voice] = 1.0f;
    m.ApplyVolume(voice);
    return voice;
}

void MixerBackend::ReleaseVoice(int voice) {
    if (!impl_->Valid(voice)) return;
    Mix_HaltChannel(voice);
    impl_->voiceTaken[voice] = false;
}

void MixerBackend::Play(int voice, const AudioClip& clip, bool loop, float volume) {
    Impl& m = *impl_;
    if (!m.Valid(voice)) return;
    Mix_Chunk* chunk = m.Chunk(clip);
    if (!chunk) return;
    m.voiceVolume[voice] = std::clamp(volume, 0.0f, 1.0f);
    m.ApplyVolume(voice);
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0)
        log::Warn("sound clip '{}' did not start: {}", clip.Name(), Mix_GetError());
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
    for (int channel = 0; channel < static_cast<int>(m.voiceVolume.size()); ++channel) m.ApplyVolume(channel);
#endif
}

int MixerBackend::ChannelCount() const {
    return static_cast<int>(impl_->voiceTaken.size());
}

}  // namespace sk
