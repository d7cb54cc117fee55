// The SDL backends on SDL's own offline drivers: the mixer writing its output to a file (the "disk" audio
// driver), and the input source fed with synthetic events, a window on the "dummy" video driver and a
// virtual game controller.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "art/Sounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/MixerBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/SdlInputSource.h"
#include "platform/input/Tilt.h"

namespace {

// Sets an environment variable for one scope and puts the old value back afterwards.
class EnvVar {
public:
    // The old value is copied into a string because the pointer from getenv may go stale once the
    // environment changes. A null value removes the variable for the scope.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    // Empty means the variable was not set at all, which the destructor restores by unsetting it;
    // a variable set to an empty string is kept apart from that.
    std::optional<std::string> old_;
};

// ---- sound ----------------------------------------------------------------------------------------

constexpr size_t kBytesPerSecond = 44100 * 2 * 2;  // the mixer's 16-bit stereo output

// A file that cannot be opened gives an empty vector. The mixer may still be writing, so the
// result can end in the middle of a sample.
std::vector<char> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The error_code overload does not throw when the file is missing, so a file the driver has yet to
// create counts as 0 bytes and WaitForBytes simply polls on.
size_t FileSize(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size_t(size);
}

// The disk driver writes in real time; waits (bounded, for a loaded machine) until `bytes` are there.
bool WaitForBytes(const std::filesystem::path& path, size_t bytes) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (FileSize(path) < bytes) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Loudest absolute sample from a byte offset on, left and right channels together. An odd offset
// is rounded down to a sample start (7 becomes 6) and a trailing odd byte is dropped. A range with
// no samples gives 0, the same as silence, so callers first wait for the bytes they want to judge.
int PeakOf(const std::vector<char>& bytes, size_t from) {
    int peak = 0;
    for (size_t i = from & ~size_t(1); i + 1 < bytes.size(); i += 2) {
        int16_t sample;
        std::memcpy(&sample, &bytes[i], 2);
        // Widened to int before abs, so that -32768 gives 32768, which an int16_t cannot hold.
        peak = std::max(peak, std::abs(int(sample)));
    }
    return peak;
}

class MixerOnDisk : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time off one another's file. The
    // path is declared before the variable that reads it, as members are built in order.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("skylark_mix_" + std::to_string(getpid()) + ".raw");
    // Both variables are set while the fixture is constructed, before SetUp opens the mixer, and
    // are put back after TearDown.
    EnvVar driver{"SDL_AUDIODRIVER", "disk"};
    EnvVar output{"SDL_DISKAUDIOFILE", file.c_str()};
    std::unique_ptr<sk::AudioBackend> backend;

    void SetUp() override {
        auto opened = sk::MixerBackend::Create();
        ASSERT_TRUE(opened) << opened.Error();
        backend = std::move(*opened);
    }
    void TearDown() override {
        // The backend goes first, so the file is not removed under a mixer that is still writing
        // to it.
        backend.reset();
        std::filesystem::remove(file);
    }
};

TEST_F(MixerOnDisk, PlayingIsHeardAndMasterVolumeZeroSilencesALoopThatGoesOn) {
    const int voice = backend->CreateVoice();
    // The last three arguments are loop, volume and pitch.
    backend->Play(voice, *art::Clip("flightEngineLoopSound"), true, 1.0f, 1.0f);
    EXPECT_TRUE(backend->IsPlaying(voice));
    ASSERT_TRUE(WaitForBytes(file, kBytesPerSecond / 2));
    EXPECT_GT(PeakOf(ReadAll(file), 0), 3000) << "half a second of the engine loop should be clearly audible";

    backend->SetMasterVolume(0.0f);
    // Whatever was mixed before the change may still be on its way to the file: skip a generous 0.2 s.
    const size_t quietFrom = FileSize(file) + kBytesPerSecond / 5;
    // Makes sure there is a further quarter second, 44,100 bytes, to examine; without it PeakOf
    // could return 0 for want of samples.
    ASSERT_TRUE(WaitForBytes(file, quietFrom + kBytesPerSecond / 4));
    EXPECT_EQ(PeakOf(ReadAll(file), quietFrom), 0);
    EXPECT_TRUE(backend->IsPlaying(voice)) << "master volume silences; it does not stop the loop";
}

TEST_F(MixerOnDisk, VoicesAreIndependentChannelsAndGrowPastTheFirstSixteen) {
    const auto clip = art::Clip("flightEngineLoopSound");
    std::vector<int> voices;
    for (int i = 0; i < 20; ++i) voices.push_back(backend->CreateVoice());
    for (int v : voices) {
        ASSERT_GE(v, 0);
        // Twenty voices at 0.05 add up to the level of one clip at full volume.
        backend->Play(v, *clip, true, 0.05f, 1.0f);
    }
    // A set drops duplicates, so equal sizes mean that no two voices share a number.
    EXPECT_EQ(std::set<int>(voices.begin(), voices.end()).size(), voices.size());
    backend->Stop(voices[3]);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(backend->IsPlaying(voices[i]), i != 3) << "voice " << i;

    // A released voice's channel goes to the next source, silent until that one plays.
    backend->ReleaseVoice(voices[5]);
    const int reused = backend->CreateVoice();
    EXPECT_EQ(reused, voices[5]);
    EXPECT_FALSE(backend->IsPlaying(reused));
}

TEST_F(MixerOnDisk, AOneShotEndsByItself) {
    const auto clip = art::Clip("buttonClickSound");
    // Keeps the clip far shorter than the ten-second limit below, so running into that limit means
    // the voice did not end.
    ASSERT_LT(clip->Length(), 0.5f);
    const int voice = backend->CreateVoice();
    backend->Play(voice, *clip, false, 1.0f, 1.0f);
    EXPECT_TRUE(backend->IsPlaying(voice));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop leaves either when the voice ends or at the deadline; the check after it tells the
    // two apart.
    while (backend->IsPlaying(voice) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(backend->IsPlaying(voice));
}

// Sign changes per second and the peak of the left channel of the mix between two byte offsets.
struct Tone {
    // A sine changes sign twice a cycle, so this is twice its frequency.
    double crossingsPerSecond;
    int peak;
};
// The start is rounded down to a whole 4-byte frame, so the first two bytes read are the left
// sample and not the right. The rate divides by the span asked for, not by the bytes found, so the
// data must reach `to`. For example, 529 crossings in 70,560 bytes (0.4 s) give about 1,322 a
// second.
Tone ToneOf(const std::vector<char>& bytes, size_t from, size_t to) {
    constexpr size_t kFrameBytes = 4;
    from = from / kFrameBytes * kFrameBytes;
    int crossings = 0, peak = 0;
    int16_t last = 0;
    for (size_t i = from; i + kFrameBytes <= std::min(to, bytes.size()); i += kFrameBytes) {
        int16_t left;
        std::memcpy(&left, &bytes[i], 2);
        // The first frame has nothing before it to compare with, so it is not counted. Zero counts
        // as positive.
        if (i > from) crossings += (left < 0) != (last < 0);
        peak = std::max(peak, std::abs(int(left)));
        last = left;
    }
    return {crossings * double(kBytesPerSecond) / double(to - from), peak};
}

TEST_F(MixerOnDisk, AVoicePlaysAtItsPitchAndVolumeAndFollowsChanges) {
    constexpr double kHz = 441.0, kAmplitude = 16000.0;
    const sk::AudioClip sine("sine", [] {
        sk::PcmClip pcm;
        // One second at 44,100 samples a second holds 100 samples per cycle at 441 Hz, so the last
        // sample leads back into the first without a jump that would add crossings.
        pcm.samples.resize(44100);  // 441 whole cycles: a seamless loop
        for (size_t i = 0; i < pcm.samples.size(); ++i)
            pcm.samples[i] =
                int16_t(std::lround(kAmplitude * std::sin(6.283185307179586 * kHz * i / 44100.0)));
        pcm.loopable = true;
        return pcm;
    });
    const int voice = backend->CreateVoice();
    backend->Play(voice, sine, true, 1.0f, 1.5f);
    ASSERT_TRUE(WaitForBytes(file, kBytesPerSecond / 2));
    // The first tenth of a second is left out, so silence before the sound starts cannot lower the
    // count.
    const Tone fast = ToneOf(ReadAll(file), kBytesPerSecond / 10, kBytesPerSecond / 2);
    // Pitch 1.5 turns 441 Hz into 661.5 Hz, or 1,323 crossings a second; the tolerance of 15 is a
    // little over one percent.
    EXPECT_NEAR(fast.crossingsPerSecond, 2.0 * kHz * 1.5, 15.0);
    EXPECT_NEAR(fast.peak, kAmplitude, kAmplitude * 0.02);

    // Volume first, then pitch: the peak should halve to 8,000 and the crossings fall to 661.5 a
    // second, without playing the clip again.
    backend->SetLevels(voice, 0.5f, 0.75f);
    const size_t from = FileSize(file) + kBytesPerSecond / 5;  // past what was already on its way
    ASSERT_TRUE(WaitForBytes(file, from + kBytesPerSecond / 2));
    const Tone slow = ToneOf(ReadAll(file), from, from + kBytesPerSecond / 2);
    EXPECT_NEAR(slow.crossingsPerSecond, 2.0 * kHz * 0.75, 15.0);
    // The tolerance is still 2 percent of the full amplitude, 320, which is 4 percent of the
    // halved peak.
    EXPECT_NEAR(slow.peak, kAmplitude * 0.5, kAmplitude * 0.02);
}

TEST(MixerBackend, NoDeviceGivesNullAndOneLineWarning) {
    // SDL finds no driver by this name, so opening audio fails even on a machine with a sound
    // card.
    EnvVar driver("SDL_AUDIODRIVER", "nonexistent");
    auto backend = sk::MixerBackend::Create();
    ASSERT_FALSE(backend);
    EXPECT_FALSE(backend.Error().empty());
    EXPECT_EQ(backend.Error().find('\n'), std::string::npos) << backend.Error();
}

// ---- input -----------------------------------------------------------------------------------------

constexpr float kFrame = 1.0f / 60.0f;

// An SDL window on the dummy video driver gives the source real window coordinates to convert.
class SdlInput : public ::testing::Test {
protected:
    static constexpr int kWidth = 320, kHeight = 200;
    // SDL reads this when the video subsystem starts, so it has to be in place before SetUp runs.
    EnvVar video{"SDL_VIDEODRIVER", "dummy"};
    sk::Engine engine;  // the screen the source keeps current
    SDL_Window* window = nullptr;
    std::unique_ptr<sk::SdlInputSource> source;
    sk::InputState state;

    // A failed ASSERT ends SetUp, but GoogleTest still calls TearDown, which is why the window
    // starts as null and is tested before it is destroyed.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("input", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        sk::SdlInputSettings settings;
        settings.useSensor = false;  // the virtual tilt, whatever this machine has
        source = std::make_unique<sk::SdlInputSource>(settings);
        // Takes up events queued while the window was made, so that a test's first frame sees what
        // the test pushed.
        Frame();  // the window's own start-up events
    }
    void TearDown() override {
        // Torn down in the reverse order of SetUp: the source, then the window, then the video
        // subsystem that owns it.
        source.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // One step of the game's input: the state is opened for a new frame, then the source works
    // through the queued events. Presses and releases last one such frame, so tests push events,
    // call this once and then look at the state.
    void Frame() {
        state.BeginFrame();
        source->Poll(state, kFrame);
    }
    // SDL copies the event, so passing a local is fine. It returns 1 when queued, 0 when filtered
    // out and a negative number on error. A failure here leaves Push, not the test that called it.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Coordinates are window pixels with y down, as SDL gives them. Motion and button events share
    // the storage of one union but lay it out differently, so the type decides which fields are
    // filled.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window);
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window);
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    // x and y are fractions of the window, 0 to 1 with y down, not pixels. The default device is a
    // number other than SDL_MOUSE_TOUCHID, so the event counts as a real finger.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = SDL_GetWindowID(window);
        Push(e);
    }
    // Just the key code is filled in; the scan code stays zero, so the source has to recognise
    // keys by code.
    void KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = code;
        Push(e);
    }
    // The pointer leads into state.touches, so it should be fetched again after a Frame. It is
    // null when no touch has that id.
    const sk::Touch* TouchWithId(int id) const {
        for (const sk::Touch& t : state.touches)
            if (t.fingerId == id) return &t;
        return nullptr;
    }
};

TEST_F(SdlInput, MouseDragIsTouchZeroThroughItsPhasesWithTheOriginBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 40, 30);
    Frame();
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].fingerId, 0);
    EXPECT_EQ(state.touches[0].phase, sk::TouchPhase::Began);
    // SDL's y of 30 from the top becomes 200 - 30 = 170 from the bottom.
    EXPECT_EQ(state.touches[0].position, glm::vec2(40, kHeight - 30));
    EXPECT_EQ(state.mousePosition, glm::vec2(40, kHeight - 30));
    EXPECT_TRUE(state.mouseDown[0] && state.mouseHeld[0]);

    Mouse(SDL_MOUSEMOTION, 60, 20);
    Frame();
    EXPECT_EQ(state.touches[0].phase, sk::TouchPhase::Moved);
    // From (40, 170) to (60, 180) in screen coordinates.
    EXPECT_EQ(state.touches[0].deltaPosition, glm::vec2(20, 10)) << "moving up the window is +y on screen";
    EXPECT_FALSE(state.mouseDown[0]);
    EXPECT_TRUE(state.mouseHeld[0]);

    Frame();
    EXPECT_EQ(state.touches[0].phase, sk::TouchPhase::Stationary);

    Mouse(SDL_MOUSEBUTTONUP, 60, 20);
    Frame();
    // The ended touch is still listed for this one frame, so that readers can see the end, and is
    // gone in the next.
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].phase, sk::TouchPhase::Ended);
    EXPECT_TRUE(state.mouseUp[0]);
    EXPECT_FALSE(state.mouseHeld[0]);

    Frame();
    EXPECT_TRUE(state.touches.empty());
}

TEST_F(SdlInput, AClickWithinOneFrameIsSeenAsPressThenRelease) {
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    Mouse(SDL_MOUSEBUTTONUP, 5, 5);
    KeyEvent(SDL_KEYDOWN, SDLK_SPACE);
    KeyEvent(SDL_KEYUP, SDLK_SPACE);
    // Four events wait for one frame. The release of a button pressed in the same frame is held
    // back, and what follows it in the queue waits too: frame one has the mouse press, frame two
    // the mouse release and the Space press, frame three the Space release. Handling them at once
    // would hide the click from code that looks once a frame.
    Frame();
    EXPECT_TRUE(state.mouseDown[0]);
    EXPECT_FALSE(state.mouseUp[0]);
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].phase, sk::TouchPhase::Began);
    Frame();
    EXPECT_TRUE(state.mouseUp[0]);
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].phase, sk::TouchPhase::Ended);
    EXPECT_TRUE(state.keysDown.count(sk::Key::Space));
    Frame();
    EXPECT_TRUE(state.keysUp.count(sk::Key::Space));
    EXPECT_TRUE(state.touches.empty());
}

TEST_F(SdlInput, RightAndMiddleButtonsAreButtonsOneAndTwoButNoTouch) {
    // SDL numbers the middle button 2 and the right one 3, so the indexes here are a mapping and
    // not SDL's number less one.
    const std::pair<Uint8, int> cases[] = {{SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}};
    for (const auto& [sdlButton, index] : cases) {
        Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, sdlButton);
        Frame();
        EXPECT_TRUE(state.mouseDown[index] && state.mouseHeld[index]) << index;
        EXPECT_FALSE(state.mouseHeld[0]);
        EXPECT_TRUE(state.touches.empty());
        Mouse(SDL_MOUSEBUTTONUP, 10, 10, sdlButton);
        Frame();
        EXPECT_TRUE(state.mouseUp[index] && !state.mouseHeld[index]) << index;
    }
}

TEST_F(SdlInput, FingersAreTouchesFromOneInOrderOfArrival) {
    Finger(SDL_FINGERDOWN, 900, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 901, 0.5f, 1.0f);
    Frame();
    ASSERT_EQ(state.touches.size(), 2u);
    ASSERT_NE(TouchWithId(1), nullptr);
    ASSERT_NE(TouchWithId(2), nullptr);
    // 0.25 of 320 is 80, and 0.25 down from the top of 200 leaves 150 from the bottom. The second
    // finger, at y = 1, is on the bottom edge, 0.
    EXPECT_EQ(TouchWithId(1)->position, glm::vec2(80, 150));
    EXPECT_EQ(TouchWithId(2)->position, glm::vec2(160, 0));
    EXPECT_EQ(TouchWithId(1)->phase, sk::TouchPhase::Began);
    EXPECT_FALSE(state.mouseHeld[0]) << "a finger is no mouse press";

    Finger(SDL_FINGERMOTION, 901, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 900, 0.25f, 0.25f);
    Frame();
    EXPECT_EQ(TouchWithId(2)->phase, sk::TouchPhase::Moved);
    // From y = 0 up to the middle, 100, with x unchanged.
    EXPECT_EQ(TouchWithId(2)->deltaPosition, glm::vec2(0, 100));
    EXPECT_EQ(TouchWithId(1)->phase, sk::TouchPhase::Ended);

    // Once the first finger's end has been reported, its id is free for the next finger.
    Frame();
    // A third SDL finger id gets touch id 1 again, the lowest one free, while the finger still
    // down keeps 2. Ids therefore stay small however SDL numbers its fingers.
    Finger(SDL_FINGERDOWN, 902, 0.0f, 0.0f);
    Frame();
    ASSERT_NE(TouchWithId(1), nullptr);
    EXPECT_EQ(TouchWithId(1)->phase, sk::TouchPhase::Began);
    EXPECT_EQ(TouchWithId(2)->phase, sk::TouchPhase::Stationary);
}

TEST_F(SdlInput, EventsSdlMakesUpFromTheOtherDeviceAreNotCountedTwice) {
    // SDL can mirror a finger as mouse events and the mouse as a finger; each is one touch only.
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_TRUE(state.touches.empty());
    EXPECT_TRUE(state.mouseDown[0]) << "a finger still presses the mouse for code that reads the mouse";
    EXPECT_EQ(state.mousePosition, glm::vec2(100, 150));
}

TEST_F(SdlInput, KeysGoDownHeldAndUpByWhatTheyPrint) {
    struct Case {
        SDL_Keycode code;
        sk::Key key;
        bool back;
    };
    // Escape and the Android back key both arrive as Escape and also raise backPressed, which the
    // other keys must leave alone.
    const Case cases[] = {
        {SDLK_UP, sk::Key::Up, false},         {SDLK_w, sk::Key::W, false},
        {SDLK_PAGEUP, sk::Key::PageUp, false}, {SDLK_PAGEDOWN, sk::Key::PageDown, false},
        {SDLK_SPACE, sk::Key::Space, false},   {SDLK_RETURN, sk::Key::Return, false},
        {SDLK_7, sk::Key::Num7, false},        {SDLK_F3, sk::Key::F3, false},
        {SDLK_ESCAPE, sk::Key::Escape, true},  {SDLK_AC_BACK, sk::Key::Escape, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(sk::KeyName(c.key));
        KeyEvent(SDL_KEYDOWN, c.code);
        Frame();
        EXPECT_TRUE(state.keysDown.count(c.key));
        EXPECT_TRUE(state.keysHeld.count(c.key));
        EXPECT_EQ(state.backPressed, c.back);
        // A repeat must not look like a second press: keysDown and backPressed stay clear while
        // keysHeld stays set.
        KeyEvent(SDL_KEYDOWN, c.code, 1);  // the key repeating while held
        Frame();
        EXPECT_FALSE(state.keysDown.count(c.key));
        EXPECT_TRUE(state.keysHeld.count(c.key));
        EXPECT_FALSE(state.backPressed);
        KeyEvent(SDL_KEYUP, c.code);
        Frame();
        EXPECT_TRUE(state.keysUp.count(c.key));
        EXPECT_FALSE(state.keysHeld.count(c.key));
    }
}

TEST_F(SdlInput, LosingFocusLetsGoOfEverythingHeld) {
    KeyEvent(SDL_KEYDOWN, SDLK_LEFT);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Frame();
    // No key or button release is pushed, so the releases checked below have to come from the
    // source itself. Without them, a key let go while another window has focus would stay held.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    e.window.windowID = SDL_GetWindowID(window);
    Push(e);
    Frame();
    EXPECT_TRUE(state.keysUp.count(sk::Key::Left));
    EXPECT_TRUE(state.keysHeld.empty());
    EXPECT_TRUE(state.mouseUp[0] && !state.mouseHeld[0]);
    ASSERT_EQ(state.touches.size(), 1u);
    // Canceled, not Ended, so a drag cut short can be told from one the player finished.
    EXPECT_EQ(state.touches[0].phase, sk::TouchPhase::Canceled);
}

TEST_F(SdlInput, VirtualTiltRestsAtTheNeutralHoldAndFollowsTheArrows) {
    Frame();
    // -0.5 on y is the neutral hold: the sine of 30 degrees, pointing down.
    EXPECT_EQ(state.acceleration, glm::vec3(0.0f, -0.5f, 0.0f));
    EXPECT_EQ(state.axes["Horizontal"], 0.0f);
    EXPECT_EQ(state.axes["Throttle"], 0.0f);

    KeyEvent(SDL_KEYDOWN, SDLK_UP);
    KeyEvent(SDL_KEYDOWN, SDLK_RIGHT);
    // Sixty frames of 1/60 s make one second, by which time the axes must have reached their full
    // value; the same time is given for the return to rest.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FLOAT_EQ(state.axes["Vertical"], 1.0f);
    // Full up brings y from -0.5 to 0, so measured from neutral the input is 0.5.
    EXPECT_FLOAT_EQ(state.acceleration.y + 0.5f, 0.5f) << "full up is the pitch input of a 30 degree tilt";
    EXPECT_GT(state.acceleration.x, 0.0f) << "right rolls right";
    EXPECT_LE(state.acceleration.x, 1.0f);

    KeyEvent(SDL_KEYUP, SDLK_UP);
    KeyEvent(SDL_KEYUP, SDLK_RIGHT);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(state.acceleration, glm::vec3(0.0f, -0.5f, 0.0f));
}

TEST_F(SdlInput, ClosingTheWindowQuitsAndF11SwitchesFullScreen) {
    const Uint32 types[] = {SDL_QUIT, SDL_WINDOWEVENT};
    for (Uint32 type : types) {
        // A new engine for each way of closing, hiding the fixture's one, so that a quit asked for
        // in the first pass cannot satisfy the second.
        sk::Engine engine;
        SDL_Event e{};
        e.type = type;
        // These fields matter in the window pass; SDL_QUIT carries nothing beyond its type and
        // time.
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        e.window.windowID = SDL_GetWindowID(window);
        Push(e);
        Frame();
        EXPECT_TRUE(engine.QuitRequested()) << type;
    }

    const bool before = sk::Screen::FullScreen();
    KeyEvent(SDL_KEYDOWN, SDLK_F11);
    Frame();
    EXPECT_EQ(sk::Screen::FullScreen(), !before);
    KeyEvent(SDL_KEYUP, SDLK_F11);
    KeyEvent(SDL_KEYDOWN, SDLK_F11);
    // Two frames, because the release and the new press of the same key may be spread over frames,
    // as a quick click is.
    Frame();
    Frame();
    EXPECT_EQ(sk::Screen::FullScreen(), before);
}

TEST_F(SdlInput, AResizeSetsTheScreenSize) {
    // A size unlike both the fixture's window and the new one, so a match below cannot be left
    // over from before.
    sk::Screen::SetSize(1280, 800);
    SDL_SetWindowSize(window, 400, 300);
    // The event's own size fields stay zero, so the 400 by 300 expected below has to come from the
    // window.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.windowID = SDL_GetWindowID(window);
    Push(e);
    Frame();
    EXPECT_EQ(sk::Screen::Width(), 400);
    EXPECT_EQ(sk::Screen::Height(), 300);
}

// A controller that SDL itself simulates, with the standard layout of buttons and axes.
class SdlController : public SdlInput {
protected:
    // The test window never has focus, and SDL hides a controller from an application without it.
    EnvVar background{"SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1"};
    // Null if SetUp stopped early or the test has unplugged the controller itself; TearDown then
    // has nothing to detach.
    SDL_Joystick* joystick = nullptr;

    void SetUp() override {
        SdlInput::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        // As many axes and buttons as SDL's controller layout names, so its enum values serve
        // directly as indexes in Axis, Trigger and Button. There are no hats; the direction pad is
        // made of buttons.
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        // The source learns of the new controller from SDL's events, so a frame must pass before
        // it is counted.
        Frame();
        ASSERT_EQ(source->ControllerCount(), 1);
    }
    void TearDown() override {
        if (joystick) {
            // Detaching takes a device index, which can shift as devices come and go, so the
            // controller is found again by its instance id. That id must be read before the
            // joystick is closed.
            const int index = SDL_JoystickInstanceID(joystick);
            SDL_JoystickClose(joystick);
            for (int i = 0; i < SDL_NumJoysticks(); ++i)
                if (SDL_JoystickGetDeviceInstanceID(i) == index) SDL_JoystickDetachVirtual(i);
        }
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        SdlInput::TearDown();
    }
    // Takes -1 to 1 and gives -32767 to 32767, so both ends are equally far from the centre.
    void Axis(SDL_GameControllerAxis axis, float value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, Sint16(std::lround(value * 32767.0f)));
    }
    // A trigger's raw axis sweeps the whole range; SDL maps it onto 0..1 of the controller's trigger.
    void Trigger(SDL_GameControllerAxis axis, float value) {
        // 0 gives -32768, 0.5 gives -1 and 1 gives 32767.
        SDL_JoystickSetVirtualAxis(joystick, axis, Sint16(std::lround(-32768.0f + value * 65535.0f)));
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }
};

TEST_F(SdlController, StickSteersPastItsDeadZoneAndTriggersAreThrottleAndBrake) {
    struct Case {
        float x, y;  // as SDL reports them: y down
        float horizontal, vertical;
    };
    // Both stick axes are set for each case, so nothing carries over from the one before. Up is -1
    // in SDL and +1 in the game, hence the opposite signs of y and vertical.
    const Case cases[] = {
        {0.1f, -0.1f, 0.0f, 0.0f},  // inside the dead zone round the centre
        {1.0f, 0.0f, 1.0f, 0.0f},  {-1.0f, 0.0f, -1.0f, 0.0f},
        {0.0f, -1.0f, 0.0f, 1.0f},  // pushed away from the player is up
        {0.0f, 1.0f, 0.0f, -1.0f},
    };
    for (const Case& c : cases) {
        Axis(SDL_CONTROLLER_AXIS_LEFTX, c.x);
        Axis(SDL_CONTROLLER_AXIS_LEFTY, c.y);
        Frame();
        EXPECT_NEAR(state.axes["Horizontal"], c.horizontal, 1e-3f) << c.x << "," << c.y;
        EXPECT_NEAR(state.axes["Vertical"], c.vertical, 1e-3f) << c.x << "," << c.y;
    }
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.0f);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -1.0f);
    Frame();
    EXPECT_NEAR(state.acceleration.y + 0.5f, 0.5f, 1e-3f) << "the stick tilts a phone-less player too";

    // Read before a trigger is touched, so it also checks that a controller at rest does not open
    // the throttle.
    EXPECT_EQ(state.axes["Throttle"], 0.0f) << "released triggers";
    Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
    Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.5f);
    Frame();
    EXPECT_NEAR(state.axes["Throttle"], 1.0f, 1e-3f);
    EXPECT_NEAR(state.axes["Brake"], 0.5f, 1e-3f);
}

TEST_F(SdlController, ButtonsActAsKeysAndUnpluggingReleasesThem) {
    struct Case {
        SDL_GameControllerButton button;
        sk::Key key;
    };
    const Case cases[] = {{SDL_CONTROLLER_BUTTON_A, sk::Key::Space},
                          {SDL_CONTROLLER_BUTTON_B, sk::Key::Escape},
                          {SDL_CONTROLLER_BUTTON_START, sk::Key::Return},
                          {SDL_CONTROLLER_BUTTON_DPAD_UP, sk::Key::Up},
                          {SDL_CONTROLLER_BUTTON_DPAD_LEFT, sk::Key::Left}};
    for (const Case& c : cases) {
        SCOPED_TRACE(sk::KeyName(c.key));
        Button(c.button, true);
        Frame();
        EXPECT_TRUE(state.keysDown.count(c.key));
        // Just the button mapped to Escape counts as back.
        EXPECT_EQ(state.backPressed, c.key == sk::Key::Escape);
        Button(c.button, false);
        Frame();
        EXPECT_TRUE(state.keysUp.count(c.key));
    }

    // The keyboard and the pad holding the same key: it is up only when both let go.
    KeyEvent(SDL_KEYDOWN, SDLK_SPACE);
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    KeyEvent(SDL_KEYUP, SDLK_SPACE);
    Frame();
    // The keyboard has let go but the pad's button is still down, so the key must stay held and
    // report no release.
    EXPECT_TRUE(state.keysHeld.count(sk::Key::Space));
    EXPECT_FALSE(state.keysUp.count(sk::Key::Space));

    const int index = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(joystick);
    // Keeps TearDown from closing the same joystick a second time.
    joystick = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == index) SDL_JoystickDetachVirtual(i);
    // The pad's button was still down when it was unplugged and no release was sent, so the source
    // has to release Space itself.
    Frame();
    EXPECT_EQ(source->ControllerCount(), 0);
    EXPECT_TRUE(state.keysUp.count(sk::Key::Space));
    EXPECT_FALSE(state.keysHeld.count(sk::Key::Space));
}

// ---- tilt mappings ---------------------------------------------------------------------------------

TEST(Tilt, DeviceSensorReadsInTheScreensFrame) {
    constexpr float g = 9.80665f;
    struct Case {
        const char* hold;
        glm::vec3 sensor;  // m/s^2, the device's own axes
        sk::DeviceOrientation orientation;
        glm::vec3 tilt;
    };
    const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2.0f;
    // At rest an accelerometer reads the push against gravity, so the signs flip: +g on y while
    // upright becomes -1. Values come out in units of g. In landscape the axes also turn: the
    // device's x becomes minus the screen's y, and its y becomes the screen's x, as the last two
    // cases show with 0.5 g on x giving -0.5 on y and 0.5 g on y giving 0.5 on x.
    const Case cases[] = {
        {"upright portrait", {0, g, 0}, sk::DeviceOrientation::Portrait, {0, -1, 0}},
        {"face up on a table", {0, 0, g}, sk::DeviceOrientation::Portrait, {0, 0, -1}},
        {"upright landscape, right edge up", {g, 0, 0}, sk::DeviceOrientation::Landscape, {0, -1, 0}},
        {"upright landscape, left edge up", {-g, 0, 0}, sk::DeviceOrientation::LandscapeFlipped, {0, -1, 0}},
        {"upside down portrait", {0, -g, 0}, sk::DeviceOrientation::PortraitFlipped, {0, -1, 0}},
        // Landscape held at the neutral 30 degrees above flat: the flight model's pitch input is 0.
        {"landscape, neutral hold",
         {s30 * g, 0, c30 * g},
         sk::DeviceOrientation::Landscape,
         {0, -0.5f, -c30}},
        // Landscape, the screen's right edge dipped: gravity pulls toward the right, a right turn.
        {"landscape, right dipped", {0, s30 * g, c30 * g}, sk::DeviceOrientation::Landscape, {0.5f, 0, -c30}},
    };
    for (const Case& c : cases) {
        const glm::vec3 tilt = sk::TiltFromSensor(c.sensor, c.orientation);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(tilt[i], c.tilt[i], 1e-5f) << c.hold << " component " << i;
    }
}

TEST(Tilt, VirtualTiltIsNeutralAtRestAndStaysInRange) {
    // y is -0.5 plus half the vertical input, so -1, 0 and 1 give -1, -0.5 and 0.
    EXPECT_EQ(sk::VirtualTilt(0, 0), glm::vec3(0, -0.5f, 0));
    EXPECT_EQ(sk::VirtualTilt(0, 1), glm::vec3(0, 0, 0));
    EXPECT_EQ(sk::VirtualTilt(0, -1), glm::vec3(0, -1, 0));
    EXPECT_FLOAT_EQ(sk::VirtualTilt(1, 0).x, 0.6f);
    // Inputs beyond 1 are cut to the range: -3 counts as -1 and 5 as 1. The third argument sets
    // the roll at full input, 1.0 here in place of the 0.6 seen above.
    EXPECT_EQ(sk::VirtualTilt(-3, 5, 1.0f), glm::vec3(-1, 0, 0));
}

}  // namespace
