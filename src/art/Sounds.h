// Every sound of the game is made by code at start-up rather than loaded from recordings.
//
//   sk::PcmClip pcm = art::SynthesizeClip("crash");    // mono, 16-bit, 44.1 kHz
//   sk::AudioClipPtr clip = art::Clip("crash");        // the shared clip, synthesised on first play
//
// A clip is a pure function of its name: the same name gives the same samples on every run and
// every machine, so tests and recorded play logs stay comparable.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/PcmClip.h"

namespace art {

// Throws std::invalid_argument naming the clip when `name` is not in ClipNames().
sk::PcmClip SynthesizeClip(const std::string& name);

// The game's clips, in the order the sound player declares them.
const std::vector<std::string>& ClipNames();

// The shared clip of that name (one per process). A name no recipe knows gives a clip that is empty when
// played, and says so once in the log.
sk::AudioClipPtr Clip(const std::string& name);

}  // namespace art
