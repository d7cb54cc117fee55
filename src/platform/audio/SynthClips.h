// The clip generators behind SynthesizeClip(); each returns a float mix at nominal level.
// Loudness, looping and edge fades are decided in one table in Synth.cpp.
#pragma once
#include "platform/audio/SynthDsp.h"

namespace sk::synth {

// Music and stings (SynthMusic.cpp)
Buffer MenuTune();
Buffer LevelCompleteFanfare();
Buffer LevelFailTones();
Buffer HelpBlip();
Buffer TargetFinishSting();

// Effects (SynthEffects.cpp)
Buffer WaterSplash();
Buffer CrashBoom();
Buffer StarChime();
Buffer ButtonClick();
Buffer RingWhoosh();
Buffer CoinKaChing();

// Wind and engine (SynthAmbient.cpp)
Buffer WindLoop();
Buffer EngineStart();
Buffer EngineLoop();

// Voices (SynthVoice.cpp)
Buffer FailVoice();
Buffer CompleteVoice();
Buffer StartVoice();

}  // namespace sk::synth
