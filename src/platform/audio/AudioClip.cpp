/*
 * Builds a clip's samples on the first request and hands out that one result afterwards.
 */
#include "platform/audio/AudioClip.h"

#include <stdexcept>

#include "platform/core/Log.h"

namespace sk {

const PcmClip& AudioClip::Pcm() const {
    if (!pcm_) {
        try {
            if (!generate_) throw std::invalid_argument("no generator");
            pcm_ = std::make_shared<PcmClip>(generate_());
        } catch (const std::exception& e) {
            log::Error("sound clip '{}': {}", name_, e.what());
            // An empty clip takes the place of the result, so later calls neither run the
            // generator again nor repeat the error.
            pcm_ = std::make_shared<PcmClip>();
            pcm_->name = name_;
        }
    }
    return *pcm_;
}

std::shared_ptr<const PcmClip> AudioClip::SharedPcm() const {
    Pcm();
    return pcm_;
}

}  // namespace sk
