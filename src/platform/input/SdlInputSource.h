// Input in a windowed run, from SDL's event queue:
//  - the mouse (buttons 0 left, 1 right, 2 middle) and real fingers arrive as phased touches: the left
//    button is touch 0, fingers take the lowest free id from 1, so two fingers put down are 1 and 2;
//    positions are screen pixels with the origin bottom-left (window points scaled to drawable pixels);
//  - keys by what they print (arrows, WASD, PageUp/PageDown, Space, Return, Escape, F1-F12 ...);
//    Escape and the phone's back key set backPressed, F11 switches full screen;
//  - game controllers: the left stick drives "Horizontal"/"Vertical" (y up is +1) against the keyboard's
//    ramped axes, the larger magnitude winning; the D-pad acts as the arrow keys; the triggers are the
//    axes "Throttle" (right) and "Brake" (left), 0..1; A is Space, B is Escape (back), Start is Return;
//  - the accelerometer: a device sensor when there is one, else a virtual tilt from the steering axes
//    (see Tilt.h for both mappings).
// A press and a release of the same key, button or finger within one frame are split over two frames, so
// the game sees both. Closing the window quits the engine; a resize updates Screen's size.
//
//   engine.AddModule(std::make_unique<sk::InputModule>(std::make_unique<sk::SdlInputSource>()));
//
// Poll drains SDL's event queue: it must be the only reader of SDL events.
#pragma once
#include <memory>

#include "platform/input/InputSource.h"

namespace sk {

struct SdlInputSettings {
    float stickDeadZone = 0.15f;    // of full deflection, measured round the centre
    float virtualRollScale = 0.6f;  // tilt x per unit of "Horizontal" without a sensor
    bool useControllers = true;
    bool useSensor = true;  // off: always the virtual tilt, even on a phone
};

class SdlInputSource : public InputSource {
public:
    explicit SdlInputSource(const SdlInputSettings& settings = SdlInputSettings());
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void Poll(InputState& state, float deltaSeconds) override;

    bool HasAccelerometer() const;  // a device sensor feeds the tilt
    int ControllerCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sk
