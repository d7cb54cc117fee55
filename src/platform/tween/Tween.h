// The tween service as game code calls it: an operation, a target object and a parameter set.
//   sk::Tween::MoveTo(title, sk::TweenArgs{{"x", 0}, {"time", 2}, {"easetype", sk::Ease::spring},
//                                          {"islocal", true}});
//   sk::Tween::ScaleFrom(button, {{"x", 0}, {"y", 0}, {"time", 0.5}, {"delay", 0.4}});
//
// Keys (any letter case) and their defaults:
//   "x" "y" "z"          per axis: target (-To), start (-From), amount (-By, -Add, punch); axes not given
//                        keep their value. "position" (a glm::vec3) gives all three for the move operations.
//   "time" 1 s, "delay" 0 s, "easetype" easeOutExpo, "looptype" none, "islocal" false (world coordinates),
//   "ignoretimescale" false (true: the run follows real time and goes on at time scale 0).
//   "alpha" / "a"        target (FadeTo) or start opacity (FadeFrom, ColorFrom); ColorFrom also takes
//                        "r" "g" "b".
//   "from" "to" "onupdate" "onupdatetarget"   ValueTo's range and the method (given a float) it reports to.
//   "oncomplete" "oncompletetarget"           method called by name when a run ends; the target defaults
//                        to the tweened object. A looping run never ends by itself, so its completion method
//                        is never called; Stop and destruction end runs without calling it.
//
// Timing: a run waits "delay" seconds, then plays. The -To, -By and -Add operations read where the object
// stands when the delay is over; the -From operations put the object at their start values at once, at
// the request, even with a delay, so an element waiting to pop in is already hidden. A loop restarts from
// the start values after every "time" seconds; a ping-pong plays forth and back; neither repeats the delay.
// While the object is inactive its runs stand still; with the object destroyed they are dropped.
//
// Several runs may act on one object at once. Each writes only the axes (or colour channels) it was given,
// in the order of the requests, so on a shared axis the latest request wins; -By and -Add runs add their
// change to whatever else moves the object. No operation fails: a missing target or a value of the wrong
// kind is logged as an error, keys no operation knows are logged as warnings.
#pragma once
#include "platform/tween/CameraFade.h"
#include "platform/tween/TweenArgs.h"

namespace sk {

class GameObject;

class Tween {
public:
    // Position (world, or relative to the parent with "islocal").
    static void MoveTo(GameObject* target, const TweenArgs& args);
    static void MoveFrom(GameObject* target, const TweenArgs& args);
    // Displace by the amounts along the object's own axes (the two are the same operation).
    static void MoveBy(GameObject* target, const TweenArgs& args);
    static void MoveAdd(GameObject* target, const TweenArgs& args);

    // Local scale ("islocal" is accepted and makes no difference).
    static void ScaleTo(GameObject* target, const TweenArgs& args);
    static void ScaleFrom(GameObject* target, const TweenArgs& args);
    static void ScaleBy(GameObject* target, const TweenArgs& args);   // current scale times the factors
    static void ScaleAdd(GameObject* target, const TweenArgs& args);  // current scale plus the amounts
    // The given axes swing by the punch shape with the given amplitude and settle at the start scale.
    static void PunchScale(GameObject* target, const TweenArgs& args);

    // Euler angles in degrees; each given axis turns the short way round.
    static void RotateTo(GameObject* target, const TweenArgs& args);
    // Turns by the given degrees about the object's own axes.
    static void RotateAdd(GameObject* target, const TweenArgs& args);

    // Drives "from" to "to", calling "onupdate" with each step's value on "onupdatetarget" (default: the
    // target) and ending with exactly "to".
    static void ValueTo(GameObject* target, const TweenArgs& args);

    // Opacity and colour of every colour carrier of the object and its descendants.
    static void FadeTo(GameObject* target, const TweenArgs& args);
    static void FadeFrom(GameObject* target, const TweenArgs& args);
    static void ColorFrom(GameObject* target, const TweenArgs& args);

    // The full-screen black fade overlay (see CameraFade.h). Add creates it transparent, or returns the
    // one that exists; From sets it to `amount` and clears it to 0 over `time` seconds on the default
    // curve (easeOutExpo), creating the overlay if there is none yet.
    static GameObject* CameraFadeAdd();
    static void CameraFadeFrom(float amount, float time);

    // Ends every run on the object where it stands (no completion calls). Runs on its children go on.
    static void Stop(GameObject* target);
    // Whether the object has a run that has not ended, including one still waiting out its delay.
    static bool IsRunning(const GameObject* target);
};

}  // namespace sk
