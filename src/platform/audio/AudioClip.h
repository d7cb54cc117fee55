// A sound clip by name. Its samples come from a generator run on first use, and are shared by every source
// that plays the clip.
//
//   auto clip = std::make_shared<sk::AudioClip>("beep", [] { return MakeBeep(); });
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/PcmClip.h"

namespace sk {

class AudioClip {
public:
    using Generator = std::function<PcmClip()>;
    AudioClip(std::string name, Generator generate)
        : name_(std::move(name)), generate_(std::move(generate)) {}
    const std::string& Name() const { return name_; }
    // The samples; generated on the first call. Empty when the generator fails (logged once).
    const PcmClip& Pcm() const;
    // The same samples, for a holder that may outlive this clip (a backend's copy would double them).
    std::shared_ptr<const PcmClip> SharedPcm() const;
    float Length() const { return Pcm().Seconds(); }

private:
    std::string name_;
    Generator generate_;
    mutable std::shared_ptr<PcmClip> pcm_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace sk
