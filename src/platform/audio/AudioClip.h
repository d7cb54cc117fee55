// A sound clip by name. The samples are synthesised on first use and shared by every source that plays it.
#pragma once
#include <memory>
#include <string>

#include "platform/audio/Synth.h"

namespace sk {

class AudioClip {
public:
    explicit AudioClip(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    // The samples; synthesised on the first call. Empty for a name no generator knows (logged once).
    const PcmClip& Pcm() const;
    float Length() const { return Pcm().Seconds(); }

    // The shared clip of that name (one per process).
    static std::shared_ptr<AudioClip> Named(const std::string& name);

private:
    std::string name_;
    mutable std::unique_ptr<PcmClip> pcm_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace sk
