#include "platform/audio/AudioClip.h"

#include <map>
#include <stdexcept>

#include "platform/core/Log.h"

namespace sk {

const PcmClip& AudioClip::Pcm() const {
    if (!pcm_) {
        try {
            pcm_ = std::make_unique<PcmClip>(SynthesizeClip(name_));
        } catch (const std::exception& e) {
            log::Error("sound clip '{}': {}", name_, e.what());
            pcm_ = std::make_unique<PcmClip>();
            pcm_->name = name_;
        }
    }
    return *pcm_;
}

std::shared_ptr<AudioClip> AudioClip::Named(const std::string& name) {
    // Shared by every engine of the process: the samples depend on the name alone.
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    auto& clip = clips[name];
    if (!clip) clip = std::make_shared<AudioClip>(name);
    return clip;
}

}  // namespace sk
