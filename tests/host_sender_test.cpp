#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "support/TestGame.h"

namespace {

using sk::HostCommand;

size_t LineCount(const std::string& path) {
    std::ifstream in(path);
    size_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

TEST(HostSender, PlainSendFormsAndTheTestPrefix) {
    test::TestGame game;
    ClientIdeSystem::Control(ClientIde::Native, "103", true);
    ClientIdeSystem::Control(ClientIde::Native, "103", false);
    ClientIdeSystem::Control(ClientIde::Ready);
    ClientIdeSystem::Control(ClientIde::Img, 7);
    ClientIdeSystem::Control(ClientIde::Video, true);
    ClientIdeSystem::Control(std::string(ClientIde::Quit), std::string(""));
    const std::vector<HostCommand> expected = {
        {"TestADShowNative", "103"}, {"ADShowNative", "103"}, {"onReady", ""},
        {"CustomizeImg", "7"},       {"TestADShowVideo", ""}, {"ADShowQuit", ""},
    };
    EXPECT_EQ(game.HostLog(), expected);
}

TEST(HostSender, DesktopHostWritesOneLinePerCommand) {
    test::TempDir dir;
    const std::string logPath = dir.Path() + "/host.log";
    {
        app::RuntimeSettings settings;
        settings.hostLog = logPath;
        auto runtime = app::Runtime::Create(settings);
        ASSERT_TRUE(runtime) << runtime.Error();
        ClientIdeSystem::Control(ClientIde::Native, "105", true);
        // The answer waits for the ad's picture, fetched off the main loop: frames run until it is in.
        for (int frame = 0; frame < 1000 && LineCount(logPath) < 2; ++frame) {
            (*runtime)->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ClientIdeSystem::Control(ClientIde::Ready);
    }
    // The desktop host answers a native-ad request from its feed (with "no ad" while nothing serves the
    // feed's pictures); the answer is logged after it.
    std::ifstream in(logPath);
    std::string a, answer, b, c;
    std::getline(in, a);
    std::getline(in, answer);
    std::getline(in, b);
    EXPECT_EQ(a, "TestADShowNative\t105");
    EXPECT_EQ(answer.rfind("<callNaviteData\t{", 0), 0u) << answer;
    EXPECT_EQ(b, "onReady\t");
    EXPECT_FALSE(std::getline(in, c));
}

}  // namespace
