#include "platform/audio/AudioClip.h"

#include <stdexcept>

#include "platform/core/Log.h"

namespace sk {

const PcmClip& AudioClip::Pcm() const {
    if (!pcm_) {
        try {
            if (!generate_) throw std::invalid_argument("no generator");
            pcm_ = std::make_unique<PcmClip>(generate_());
        } catch (const std::exception& e) {
            log::Error("sound clip '{}': {}", name_, e.what());
            pcm_ = std::make_unique<PcmClip>();
            pcm_->name = name_;
        }
    }
    return *pcm_;
}

}  // namespace sk
