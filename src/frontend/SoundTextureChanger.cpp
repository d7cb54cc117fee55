/*
 * Toggles one shared mute flag and brings the button picture and master volume in line with it.
 */
#include "frontend/SoundTextureChanger.h"

#include "platform/audio/Audio.h"
#include "state/StaticVariables.h"

const sk::MethodTable& SoundTextureChanger::Methods() const {
    static const auto table = sk::MethodTable().Add("ChangeTexture", &SoundTextureChanger::ChangeTexture);
    return table;
}

void SoundTextureChanger::Start() {
    // Preset to muted because ChangeTexture flips first: true becomes false, so the scene starts
    // audible at volume 1, whatever the flag held before.
    StaticVariables::soundOff = true;
    ChangeTexture();
}

void SoundTextureChanger::ChangeTexture() {
    StaticVariables::soundOff = !StaticVariables::soundOff;
    const bool soundOn = !StaticVariables::soundOff;
    if (_target) _target->sprite = soundOn ? _soundOFF : _soundON;
    sk::AudioListener::SetVolume(soundOn ? 1.0f : 0.0f);
}
