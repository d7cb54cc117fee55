#include "app/Game.h"

#include <cstdlib>
#include <iostream>

#include "app/Autopilot.h"
#include "app/PrintSettings.h"
#include "app/Runtime.h"
#include "app/ScriptRunner.h"
#include "app/Session.h"
#include "app/UserText.h"
#include "flight/PlaneCatalog.h"
#include "missions/LevelFile.h"
#include "notifications/ReminderList.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/Scenes.h"
#include "scenes/WorldLayout.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"
#include "ui/LanguageChoice.h"
#include "ui/Texts.h"

namespace app {
namespace {

bool DisplayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;  // e.g. offscreen: the backend knows what it is doing
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int RunGame(const Options& options) {
    if (options.printSettings) return PrintSettings(options.dataDir);
    if (options.printNotifications) return notifications::PrintNotifications(options.dataDir, std::cout);
    // Bad data ends the run here, before the store is opened or a scene is built.
    if (const sk::Status planes = PlaneCatalog::Preload(); !planes) {
        std::cerr << "skylark: " << planes.Error() << "\n";
        return 2;
    }
    if (const sk::Status texts = Texts::Preload(); !texts) {
        std::cerr << "skylark: " << texts.Error() << "\n";
        return 2;
    }
    auto world = scenes::LoadWorld(options.world.empty() ? scenes::kDefaultWorld : options.world);
    if (!world) {
        std::cerr << "skylark: " << world.Error() << "\n";
        return 2;
    }
    if (const sk::Status levels = LevelFile::Preload(); !levels) {
        std::cerr << "skylark: " << levels.Error() << "\n";
        return 2;
    }
    if (!options.headless && !DisplayAvailable()) {
        std::cerr
            << "skylark: no display found (DISPLAY is not set); run with --headless, or under xvfb-run\n";
        return 2;
    }
    if (!options.screenshot.empty() && !options.frames) {
        std::cerr << "skylark: --screenshot needs --frames N (the frame to capture)\n";
        return 2;
    }
    if (!options.screenshot.empty() && options.headless) {
        std::cerr << "skylark: --screenshot needs a window: run without --headless (under xvfb-run, or with "
                     "SDL_VIDEODRIVER=offscreen)\n";
        return 2;
    }
    std::optional<ScriptRunner> script;
    if (!options.script.empty()) {
        auto loaded = ScriptRunner::Load(options.script);
        if (!loaded) {
            std::cerr << "skylark: " << loaded.Error() << "\n";
            return 2;
        }
        script = std::move(*loaded);
    }

    RuntimeSettings settings;
    settings.headless = options.headless;
    settings.dataDir = options.dataDir;
    settings.hostLog = options.hostLog;
    settings.channelFile = options.channel;
    settings.adFeedUrl = options.adFeed;
    settings.scripted = script.has_value();
    settings.autopilot = options.autopilot;
    // A script plays the same in a window as headless: a fixed frame time (--fps), not the wall clock.
    settings.realTime = !script.has_value();
    settings.frameSeconds = 1.0f / static_cast<float>(options.fps);
    settings.quality = options.quality;
    settings.vsync = options.vsync;
    if (options.windowWidth) settings.windowWidth = *options.windowWidth;
    if (options.windowHeight) settings.windowHeight = *options.windowHeight;
    // The default 16:10 window must not run off a smaller screen; a size asked for is taken as it is.
    settings.fitWindow = !options.windowWidth;
    auto created = Runtime::Create(settings);
    if (!created) {
        std::cerr << "skylark: " << created.Error() << "\n";
        return 2;
    }
    std::unique_ptr<Runtime> runtime = std::move(*created);
    sk::Engine& engine = runtime->Engine();
    Texts::SetLanguage(
        ChooseLanguage({options.lang, runtime->Store().GetString(keys::Language, ""), SystemLocale()}));
    scenes::UseWorld(std::move(*world));
    const std::string scene = options.scene.empty() ? scenes::First : options.scene;
    bool known = false;
    for (const auto& entry : engine.Scenes()) known = known || entry.name == scene;
    if (!known) {
        std::string names;
        for (const auto& entry : engine.Scenes()) names += (names.empty() ? "" : ", ") + entry.name;
        std::cerr << "skylark: --scene: no scene named " << Echo(scene) << " (scenes: " << names << ")\n";
        return 2;
    }
    // A scene opened directly flies the plane and level named on the command line.
    if (options.plane) StaticVariables::selectedFlight = *options.plane - 1;
    if (options.level) {
        StaticVariables::selectedLevel = *options.level;
        StaticVariables::currentLevelScore = LevelFile::All()[*options.level - 1].reward;
    }
    auto session = Session::Start(
        *runtime, {options.frames, options.seconds, options.screenshot, options.trace}, std::move(script));
    if (!session) {
        std::cerr << "skylark: " << session.Error() << "\n";
        return 1;
    }
    engine.LoadSceneNow(scene);
    for (;;) {
        if (const auto end = session->Step()) {
            if (!end->message.empty()) std::cerr << "skylark: " << end->message << "\n";
            // A script that played on past the autopilot's fail still ends as a failed run.
            if (const Autopilot* pilot = runtime->Pilot(); pilot && pilot->Outcome() == 1) return 1;
            return end->exitCode;
        }
        // Headless, the autopilot's outcome ends the run, unless a script goes on past it; in a window it
        // is a demo that stays on.
        if (const Autopilot* pilot = runtime->Pilot();
            pilot && options.headless && options.script.empty() && pilot->Outcome())
            return *pilot->Outcome();
    }
}

}  // namespace app
