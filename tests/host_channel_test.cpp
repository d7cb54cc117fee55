/*
 * Follows the channel settings from a file, through the host's answer, to the ad icons and the
 * bridge's initChannel. Icons built by AddIcons ask for the settings once frames run; the host
 * replies to each request with the file's text. The first test uses a recording test game and
 * varies the file, the second runs the real runtime and reads the log it leaves on disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/Runtime.h"
#include "host/AdShowIcon.h"
#include "host/ClientIdeMessage.h"
#include "platform/core/Engine.h"
#include "scenes/HostObjects.h"
#include "support/AnsweringHost.h"

namespace {

using sk::HostCommand;

// The unnamed stream closes the file before the path is returned, so the caller can hand it
// straight to a host.
std::string Write(const test::TempDir& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.Path() + "/" + name;
    std::ofstream(path) << text;
    return path;
}

// Two ad icons asking for the channel settings before their first frame.
std::vector<sk::GameObject*> AddIcons() {
    // The scope lasts until the return, so the host objects and both icons are built within the
    // same one.
    sk::Engine::BuildScope scope;
    scenes::AddHostObjects();
    std::vector<sk::GameObject*> icons;
    for (const char* name : {"IconA", "IconB"}) {
        icons.push_back(sk::GameObject::Create(name));
        icons.back()->AddComponent<AdShowIcon>();
    }
    return icons;
}

struct ChannelFileCase {
    const char* name;
    const char* text;  // nullptr: no file at all
    bool iconsShown;
    Channel channel;
};

TEST(HostChannel, TheChannelFileDecidesTheAdIcons) {
    // The name "oppo" and the number "7" both lead to the same channel. Unreadable JSON ends like
    // an absent file: icons hidden and channel Null.
    const ChannelFileCase cases[] = {
        {"icons on", R"({"channelName":"oppo","showAdIcon":true,"AGE":3})", true, Channel::oppo},
        {"icons off", R"({"channelName":"7","showAdIcon":false})", false, Channel::oppo},
        {"broken file", R"({"showAdIcon":tru)", false, Channel::Null},
        {"no file", nullptr, false, Channel::Null},
    };
    for (const ChannelFileCase& c : cases) {
        test::TempDir dir;
        host::DesktopAnswerSettings settings;
        settings.channelFile = c.text ? Write(dir, "channel.json", c.text) : dir.Path() + "/absent.json";
        test::TestGame game;
        // The host is in place before the icons exist, so their first requests find it there.
        test::AnsweringHost host(game, settings);
        std::vector<sk::GameObject*> icons = AddIcons();
        game.Frames(3);
        for (sk::GameObject* icon : icons) EXPECT_EQ(icon->ActiveSelf(), c.iconsShown) << c.name;
        EXPECT_EQ(ClientIdeMessage::Instance->initChannel, c.channel) << c.name;
        ASSERT_EQ(host.Answers().size(), 2u) << c.name << ": one answer per icon's request";
        // The text is passed on as it stands, even when broken; an absent file still gets an
        // answer, with empty text. It is the receiving side that copes with both.
        EXPECT_EQ(host.Answers()[0], (HostCommand{"callChannel", c.text ? c.text : ""})) << c.name;
    }
}

TEST(HostChannel, TheHostLogHoldsCommandsAndAnswers) {
    test::TempDir dir;
    app::RuntimeSettings settings;
    settings.hostLog = dir.Path() + "/host.log";
    settings.channelFile = Write(dir, "channel.json", "{\"channelName\":\"wx\",\n\"showAdIcon\":true}");
    {
        // The runtime lives only inside this block, so it is gone before the log is read below.
        auto runtime = app::Runtime::Create(settings);
        ASSERT_TRUE(runtime) << runtime.Error();
        AddIcons();
        for (int i = 0; i < 3; ++i) (*runtime)->Frame();
        EXPECT_EQ(ClientIdeMessage::Instance->initChannel, Channel::wx);
    }
    std::ifstream in(settings.hostLog);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The file's line break is written as a backslash and an n, which keeps each entry on one
    // line. The leading "<" marks an answer, and a tab parts name from text.
    const std::string answer = "<callChannel\t{\"channelName\":\"wx\",\\n\"showAdIcon\":true}";
    const std::vector<std::string> expected = {"onReady\t", "onChannelInfo\t", answer, "onChannelInfo\t",
                                               answer};
    EXPECT_EQ(lines, expected);
}

}  // namespace
