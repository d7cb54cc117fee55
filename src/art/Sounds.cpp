/*
 * Turns the recipe table into finished 16-bit mono clips. SynthesizeClip finds a row by name, runs
 * its generator and passes the raw float mix to Finish, which fades one-shots, scales to the row's
 * peak and converts to integers. Clip gives that same path to a cached AudioClip as a callback.
 * ClipNames reads the same table, so a new row is enough to make a clip known to all three.
 */
#include "art/Sounds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "art/SoundRecipes.h"

namespace art {
namespace {

namespace synth = sk::synth;

struct ClipRecipe {
    const char* name;
    synth::Buffer (*generate)();
    // Also turns off the edge fades in Finish, which would put a dip at a loop's seam.
    bool loopable;
    float peak;             // fraction of full scale; sets the clip's loudness against the others
    float fadeIn = 0.003f;  // one-shots only: guards against a click on the first sample
    float fadeOut = 0.01f;
};

// In the sound player's declaration order.
const ClipRecipe kRecipes[] = {
    {"menuSound", sounds::MenuTune, true, 0.70f},
    {"playAreaSound", sounds::WindLoop, true, 0.55f},
    {"waterCrash", sounds::WaterSplash, false, 0.85f},
    {"crash", sounds::CrashBoom, false, 0.85f},
    {"collectionStar", sounds::StarChime, false, 0.75f},
    {"levelComplete", sounds::LevelCompleteFanfare, false, 0.75f},
    {"levelFail", sounds::LevelFailTones, false, 0.75f},
    {"helpSound", sounds::HelpBlip, false, 0.60f},
    {"failVoice", sounds::FailVoice, false, 0.80f},
    {"completeVoice", sounds::CompleteVoice, false, 0.80f},
    {"voiceOnStart", sounds::StartVoice, false, 0.80f},
    {"flightStartEngineSound", sounds::EngineStart, false, 0.65f},
    {"flightEngineLoopSound", sounds::EngineLoop, true, 0.65f},
    {"buttonClickSound", sounds::ButtonClick, false, 0.60f, 0.001f, 0.005f},
    {"ringPassSound", sounds::RingWhoosh, false, 0.75f},
    {"purchaseSuccessSound", sounds::CoinKaChing, false, 0.75f},
    {"targetFinishSound", sounds::TargetFinishSting, false, 0.80f},
    {"flightWindLoopSound", sounds::AirstreamLoop, true, 0.60f},
};

sk::PcmClip Finish(const ClipRecipe& recipe, synth::Buffer mix) {
    if (!recipe.loopable) {
        // Capped at the mix length, so a very short clip stays in bounds; its two fades then
        // overlap and multiply.
        const size_t in = std::min(mix.size(), synth::SampleCount(recipe.fadeIn));
        const size_t out = std::min(mix.size(), synth::SampleCount(recipe.fadeOut));
        for (size_t i = 0; i < in; ++i) mix[i] *= synth::RaisedCosine(float(i) / float(in));
        for (size_t i = 0; i < out; ++i)
            mix[mix.size() - 1 - i] *= synth::RaisedCosine(float(i) / float(out));
    }
    // Measured after the fades, so a loud edge they soften cannot hold the rest below the target.
    // With recipe.peak 0.85 and a mix peaking at 2.0, gain is about 13926 and the loudest sample
    // lands on 27852. A silent or empty mix gets gain 0 instead of a division by zero.
    float peak = 0.0f;
    for (float x : mix) peak = std::max(peak, std::fabs(x));
    // One gain for the whole clip keeps a loop periodic and sets every clip's peak exactly.
    const float gain = peak > 0.0f ? recipe.peak * 32767.0f / peak : 0.0f;

    sk::PcmClip clip;
    clip.name = recipe.name;
    clip.sampleRate = synth::kSampleRate;
    clip.channels = 1;
    clip.loopable = recipe.loopable;
    clip.samples.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        clip.samples[i] = int16_t(std::clamp(std::lround(mix[i] * gain), -32767l, 32767l));
    }
    return clip;
}

}  // namespace

sk::PcmClip SynthesizeClip(const std::string& name) {
    for (const ClipRecipe& recipe : kRecipes) {
        if (name == recipe.name) return Finish(recipe, recipe.generate());
    }
    throw std::invalid_argument("unknown sound clip \"" + name + "\"");
}

const std::vector<std::string>& ClipNames() {
    // Built on the first call and kept, so the returned reference stays valid between calls.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const ClipRecipe& recipe : kRecipes) list.emplace_back(recipe.name);
        return list;
    }();
    return names;
}

sk::AudioClipPtr Clip(const std::string& name) {
    // Shared by every engine of the process: the samples depend on the name alone.
    static std::map<std::string, sk::AudioClipPtr> clips;
    auto& clip = clips[name];
    // The callback captures the name by copy because it outlives this call. An unknown name does
    // not throw here, only when the callback runs.
    if (!clip) clip = std::make_shared<sk::AudioClip>(name, [name] { return SynthesizeClip(name); });
    return clip;
}

}  // namespace art
