// The clip generators behind SynthesizeClip(); each returns a float mix at nominal level.
// Loudness, looping and edge fades are decided in one table in Sounds.cpp.
#pragma once
#include "platform/audio/SynthDsp.h"

namespace art::sounds {

using sk::synth::Buffer;

// Music and stings (SoundsMusic.cpp)
Buffer MenuTune();
Buffer LevelCompleteFanfare();
Buffer LevelFailTones();
Buffer HelpBlip();
Buffer TargetFinishSting();

// Effects (SoundsEffects.cpp)
Buffer WaterSplash();
Buffer CrashBoom();
Buffer StarChime();
Buffer ButtonClick();
Buffer RingWhoosh();
Buffer CoinKaChing();

// Wind and engine (SoundsAmbient.cpp)
Buffer WindLoop();
Buffer EngineStart();
Buffer EngineLoop();
Buffer AirstreamLoop();

// Voices (SoundsVoice.cpp)
Buffer FailVoice();
Buffer CompleteVoice();
Buffer StartVoice();

}  // namespace art::sounds
