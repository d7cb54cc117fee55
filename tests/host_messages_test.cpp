/*
 * Checks what passes between the game and its host. The text parsers are called directly with good
 * and broken input, while the fixture tests send requests through ClientIdeSystem::Control, read
 * them back from the recorded host log, and answer them by calling the bridge's methods as the
 * host would. A reply runs the callback stored by an earlier request, so the order of requests and
 * replies decides who is answered. Two further tests build the consent screen on top of the same
 * bridge and follow it with and without stored consent.
 */
#include <gtest/gtest.h>

#include "host/ClientIdeMessage.h"
#include "host/ClientIdeSystem.h"
#include "host/HostMessages.h"
#include "host/JPP.h"
#include "host/ResetCanvasScale.h"
#include "platform/core/Engine.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/UiLayer.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "scenes/HostObjects.h"
#include "state/SettingsKeys.h"
#include "support/PictureSamples.h"
#include "support/TestGame.h"

namespace {

using sk::HostCommand;

// One row of the settings table. The parse is expected to succeed in each row; problems counts the
// fields or parts of fields that were complained about on the way.
struct ChannelCase {
    const char* name;
    const char* json;
    ChannelObj expected;
    size_t problems;
};

// Starts from a default ChannelObj, so a row names just the fields that should differ, and the
// later equality check also proves that the other fields kept their defaults. The parameter is a
// plain function pointer, so the lambdas passed in cannot capture anything.
ChannelObj With(void (*change)(ChannelObj&)) {
    ChannelObj c;
    change(c);
    return c;
}

// A faulty field costs one problem and keeps its default, while the rest of the object is still
// read. In the "wrong kinds" row all five fields are unusable, so the result equals a default
// ChannelObj with five problems.
TEST(HostMessages, ChannelSettingsFromJson) {
    const ChannelCase cases[] = {
        {"only three keys", R"({"channelName":"huawei","showAdIcon":true,"entrance":"true_false_TRUE"})",
         With([](ChannelObj& c) {
             c.initChannel = Channel::huawei;
             c.showAdIcon = true;
             c.entranceArr = {true, false, true};
         }),
         0},
        {"numbers as text", R"({"channelName":"26","platform":"6","AGE":3,"safeSize":40})",
         With([](ChannelObj& c) {
             // Channel and platform may arrive as digits inside a text. AGE may not: as a number
             // it is taken here, as the text "3" it counts as a problem in the row of wrong kinds.
             c.initChannel = Channel::other;
             c.platform = Platform::Pc;
             c.AGE = 3;
             c.safeSize = 40;
         }),
         0},
        {"bad parts of entrance", R"({"entrance":"true__x"})", With([](ChannelObj& c) {
             // Split at the underscores, "true__x" gives "true", an empty part and "x". The last
             // two are read as false and add one problem each, which makes the 2.
             c.entranceArr = {true, false, false};
         }),
         2},
        {"wrong kinds keep defaults",
         R"({"showMail":"yes","AGE":"3","mail":7,"channelName":"moon","safeSize":1e99})", ChannelObj(), 5},
        {"texts", R"({"mail":"a@b","SCIauthor":"X","SCInumber":"ISBN 1"})", With([](ChannelObj& c) {
             c.mail = "a@b";
             c.SCIauthor = "X";
             c.SCInumber = "ISBN 1";
         }),
         0},
    };
    for (const ChannelCase& c : cases) {
        hostmsg::Problems problems;
        auto parsed = hostmsg::ParseChannel(c.json, &problems);
        // The result is dereferenced next, so a failed parse has to end the test here.
        ASSERT_TRUE(parsed) << c.name << ": " << parsed.Error();
        EXPECT_EQ(*parsed, c.expected) << c.name;
        EXPECT_EQ(problems.size(), c.problems) << c.name;
    }
    // Anything but a complete JSON object fails as a whole, in contrast to a bad field inside a
    // good object.
    for (const char* bad : {"", "[1,2]", "{", "\"text\"", "null"}) {
        hostmsg::Problems problems;
        EXPECT_FALSE(hostmsg::ParseChannel(bad, &problems)) << bad;
    }
}

// An image reply is an index, the mark _Qiv_ and the picture data. Data may be empty, and it ends
// at a second mark: "10_Qiv_QUJD_Qiv_rest" gives 10 and "QUJD".
TEST(HostMessages, ImageRepliesAndScreenSizes) {
    auto reply = hostmsg::ParseImageReply("2_Qiv_");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->index, 2);
    EXPECT_EQ(reply->data, "");
    reply = hostmsg::ParseImageReply("10_Qiv_QUJD_Qiv_rest");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->index, 10);
    EXPECT_EQ(reply->data, "QUJD");
    // Refused are an empty text, a missing index, an index that is not a number, and one too large
    // for a 32-bit integer.
    for (const char* bad : {"", "_Qiv_QUJD", "x_Qiv_", "99999999999_Qiv_"})
        EXPECT_FALSE(hostmsg::ParseImageReply(bad)) << bad;

    auto size = hostmsg::ParseScreenSize("720_1600");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 720);
    EXPECT_EQ(size->height, 1600);
    // Both sides must be present, purely numeric and above zero, and there is an upper limit: 1600
    // passes above, 100000 does not.
    for (const char* bad : {"720", "0_100", "720_", "_1600", "-1_5", "100000_5", "7x_8"})
        EXPECT_FALSE(hostmsg::ParseScreenSize(bad)) << bad;
}

// Runs each test against a fresh game with the host objects built into it, so the log already
// holds the bridge's onReady when the test body starts.
class HostBridgeMessages : public ::testing::Test {
protected:
    void SetUp() override {
        {
            sk::Engine::BuildScope scope;
            scenes::AddHostObjects();
        }
        // Looked up after the build scope has closed. A null bridge is a fatal failure in SetUp,
        // which keeps the test body from running and dereferencing it.
        bridge = ClientIdeMessage::Instance.Get();
        ASSERT_NE(bridge, nullptr);
    }
    // Returns a copy of the log, so a result kept in a variable does not grow with later commands.
    std::vector<HostCommand> Sent() const { return game.HostLog(); }
    test::TestGame game;
    // Borrowed from the game's objects; the fixture never deletes it.
    ClientIdeMessage* bridge = nullptr;
};

// The bridge announces itself once. A later copy must neither take over Instance nor send a second
// onReady, and the first bridge has to outlive a scene load.
TEST_F(HostBridgeMessages, SaysReadyOnceAndASecondBridgeRemovesItself) {
    EXPECT_EQ(Sent(), (std::vector<HostCommand>{{"onReady", ""}}));
    sk::GameObject* copy = nullptr;
    {
        sk::Engine::BuildScope scope;
        copy = sk::GameObject::Create("ClientIdeMessage");
        copy->AddComponent<ClientIdeMessage>();
    }
    // The copy gets a frame to notice that it is surplus before the checks look at the result.
    game.Frames(1);
    EXPECT_EQ(ClientIdeMessage::Instance.Get(), bridge);
    EXPECT_EQ(Sent().size(), 1u);
    // A raw pointer could not tell whether its object still exists, so survival is checked through
    // a Ref.
    sk::Ref<ClientIdeMessage> kept(bridge);
    game.Load("Start");
    game.Frames(1);
    EXPECT_TRUE(kept) << "the bridge survives scene changes";
}

// Video requests share a single pending place: a new request replaces the one before it, and the
// first valid answer empties the place. That is why "first" is never called and why the second
// "ok" and the late failure reach nobody.
TEST_F(HostBridgeMessages, VideoRepliesAnswerOnlyTheLastRequestOnce) {
    std::vector<std::string> calls;
    ClientIdeSystem::Control("ADShowVideo", "buy", true, ClientIdeSystem::BoolReply([&](bool ok) {
                                 calls.push_back("first " + std::to_string(ok));
                             }));
    ClientIdeSystem::Control("ADShowVideo", "buy", true, ClientIdeSystem::BoolReply([&](bool ok) {
                                 calls.push_back("second " + std::to_string(ok));
                             }));
    // The flag true puts "Test" in front of the command name; the log shows what the host
    // receives.
    EXPECT_EQ(Sent().back(), (HostCommand{"TestADShowVideo", "buy"}));
    bridge->callMsg("");
    EXPECT_TRUE(calls.empty()) << "an empty success text leaves the video pending";
    bridge->callMsg("ok");
    bridge->callMsg("ok");
    bridge->callFail("late");
    EXPECT_EQ(calls, (std::vector<std::string>{"second 1"}));

    ClientIdeSystem::Control("ADShowVideo", ClientIdeSystem::BoolReply([&](bool ok) {
                                 calls.push_back("third " + std::to_string(ok));
                             }));
    ClientIdeSystem::Control("ADShowVideo", true);  // a plain send clears what was pending
    bridge->callMsg("ok");
    // Still the one entry from before: the third callback was dropped by the plain send, so this
    // "ok" had nobody to answer.
    EXPECT_EQ(calls.size(), 1u);
}

// Unlike the video, these requests queue up by kind of reply. Two yes-or-no questions are open at
// once, and the answers are handed out in the order of asking: the first gives "a0", the second
// "b1".
TEST_F(HostBridgeMessages, QueuedRepliesGoToTheOldestRequest) {
    std::vector<std::string> calls;
    ClientIdeSystem::Control("onHasShortcutInstalled", "", ClientIdeSystem::BoolReply([&](bool v) {
                                 calls.push_back("a" + std::to_string(v));
                             }));
    ClientIdeSystem::Control("isStartupByShortcut", "", ClientIdeSystem::BoolReply([&](bool v) {
                                 calls.push_back("b" + std::to_string(v));
                             }));
    bridge->callBool("TRUE");  // only "true" exactly is yes
    bridge->callBool("true");
    bridge->callBool("true");  // nothing left to answer
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b1"}));

    std::vector<ChannelObj> channels;
    ClientIdeSystem::Control(
        "onChannelInfo", ClientIdeSystem::ChannelReply([&](const ChannelObj& c) { channels.push_back(c); }));
    ClientIdeSystem::Control("onChannelInfo", "", ClientIdeSystem::ChannelReply([&](const ChannelObj& c) {
                                 channels.push_back(c);
                             }));
    // An empty text still answers the oldest request, with default settings, and takes it off the
    // queue. The next reply therefore belongs to the second request.
    bridge->callChannel("");
    bridge->callChannel(R"({"channelName":"vivo","AGE":2})");
    bridge->callChannel("{broken");  // keeps the settings, answers nobody
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0], ChannelObj());
    EXPECT_EQ(channels[1].initChannel, Channel::vivo);
    // The bridge holds the settings itself too, and the broken text that came last has not reset
    // them.
    EXPECT_EQ(bridge->AGE, 2);

    // The start value differs from any reply used here, so a callback that never ran would show.
    std::string text = "unset";
    ClientIdeSystem::Control("YinSiZhengCeVal",
                             ClientIdeSystem::TextReply([&](const std::string& t) { text = t; }));
    bridge->callYSVal("policy");
    bridge->callYSVal("again");
    EXPECT_EQ(text, "policy");

    std::vector<std::string> paths = {"unset"};
    ClientIdeSystem::Control(
        "onAbPath", ClientIdeSystem::PathsReply([&](const std::vector<std::string>& p) { paths = p; }));
    // A list that cannot be read leaves the request waiting; the valid list after it still reaches
    // the same callback.
    bridge->callAbPath("not json");
    EXPECT_EQ(paths, (std::vector<std::string>{"unset"}));
    bridge->callAbPath(R"(["a","b"])");
    EXPECT_EQ(paths, (std::vector<std::string>{"a", "b"}));
}

// Four requests are answered by four replies in order: a numbered default, a decoded picture, data
// that is no picture, and a default that does not exist.
TEST_F(HostBridgeMessages, PictureRepliesDecodeOrUseTheDefaults) {
    auto first = sk::ui::Sprite::Create(sk::Texture::Create(2, 2));
    auto second = sk::ui::Sprite::Create(sk::Texture::Create(2, 2));
    // Replies without data pick from this list, counting from 1: "2_Qiv_" means the second entry,
    // and 7 lies outside the list.
    bridge->customizeImgArr = {first, second};
    std::vector<HostImage> got;
    for (int i = 0; i < 4; ++i)
        ClientIdeSystem::Control("CustomizeImg", i,
                                 ClientIdeSystem::ImageReply([&](HostImage image) { got.push_back(image); }));
    EXPECT_EQ(Sent().back(), (HostCommand{"CustomizeImg", "3"}));

    test::PngPicture png;
    png.width = 3;
    png.height = 5;
    png.samples.assign(3 * 5 * 4, 200);
    const auto bytes = test::EncodePng(png);
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string base64;
    // Encodes as base64, three bytes into four characters. At the end of the data missing bytes
    // count as zero and their characters become '='; the two bytes "AB", for example, give "QUI=".
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        base64 += alphabet[(n >> 18) & 63];
        base64 += alphabet[(n >> 12) & 63];
        base64 += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
        base64 += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
    }
    bridge->callImgArr("2_Qiv_");
    bridge->callImgArr("1_Qiv_" + base64);
    bridge->callImgArr("1_Qiv_bm90IGEgcGljdHVyZQ==");  // "not a picture"
    bridge->callImgArr("7_Qiv_");                      // no such default
    // Even the unusable replies must have called back, otherwise the indexing below would run past
    // the end.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], second);
    ASSERT_NE(got[1], nullptr);
    EXPECT_EQ(got[1]->rect.width, 3.0f);
    EXPECT_EQ(got[1]->rect.height, 5.0f);
    EXPECT_EQ(got[1]->pivot, glm::vec2(0.5f));
    // An undecodable picture and an unknown default both answer with null instead of staying
    // silent, so their requests do not hold up the queue.
    EXPECT_EQ(got[2], nullptr);
    EXPECT_EQ(got[3], nullptr);
}

// The designed screen is 1080 x 1920, a ratio of 0.5625. At 720 x 1600 the ratio is 0.45, so the
// camera size grows to 5 * 0.5625 / 0.45 = 6.25 to keep the designed width in view, and the
// canvases match by width (0).
TEST_F(HostBridgeMessages, FitsTheCameraAndEveryCanvasToTheScreen) {
    sk::ui::CanvasScaler* scalers[2];
    sk::Camera* camera = nullptr;
    {
        sk::Engine::BuildScope scope;
        for (auto*& scaler : scalers) {
            sk::GameObject* canvas = sk::ui::CreateObject("Fitted");
            canvas->AddComponent<sk::ui::Canvas>();
            scaler = canvas->AddComponent<sk::ui::CanvasScaler>();
            // Neither outcome, 0 nor 1, equals this start value, so a scaler that was skipped
            // would be noticed.
            scaler->matchWidthOrHeight = 0.5f;
        }
        sk::GameObject* eye = sk::GameObject::Create("Eye");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<sk::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
    }
    bridge->width = 1080;
    bridge->height = 1920;
    // The base size is static and therefore set explicitly. Each adjustment is worked from it and
    // not from the camera's current size, which is why 6.25 can return to 5 below.
    ClientIdeMessage::OldorthographicSize = 5.0f;
    bridge->AdjustCanvasScalers("720_1600");
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.25f);
    for (auto* scaler : scalers) EXPECT_EQ(scaler->matchWidthOrHeight, 0.0f);
    bridge->AdjustCanvasScalers("1920_1080");  // wider than designed: the designed size stays
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
    for (auto* scaler : scalers) EXPECT_EQ(scaler->matchWidthOrHeight, 1.0f);
    // A size that cannot be parsed changes nothing.
    bridge->AdjustCanvasScalers("garbage");
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
}

// 2400 x 1080 is about 2.22 times as wide as high and fits by height (1); 1920 x 1080, about 1.78,
// still fits by width (0). A height of zero gives 0 as well.
TEST(HostMessages, ResetCanvasScaleFitsByHeightOnlyAtTwiceAsWide) {
    EXPECT_EQ(ResetCanvasScale::MatchFor(2400, 1080), 1.0f);
    EXPECT_EQ(ResetCanvasScale::MatchFor(1920, 1080), 0.0f);
    EXPECT_EQ(ResetCanvasScale::MatchFor(1080, 1920), 0.0f);
    EXPECT_EQ(ResetCanvasScale::MatchFor(100, 0), 0.0f);
}

TEST_F(HostBridgeMessages, ConsentGivenBeforeGoesStraightToTheHealthAdvice) {
    // Has to be stored before the screen is built and started, because the screen chooses between
    // the two views from it.
    game.Store().SetString(keys::AgreePrivacyPolicy, "Agreed");
    sk::GameObject* screen = nullptr;
    {
        sk::Engine::BuildScope scope;
        screen = scenes::BuildConsentScreen();
    }
    JPP* jpp = screen->GetComponent<JPP>();
    game.Frames(1);
    // The order matters: the game is entered first, then the settings are requested, which the
    // callChannel below answers.
    const std::vector<HostCommand> expected = {{"onReady", ""}, {"onEnterGame", ""}, {"onChannelInfo", ""}};
    EXPECT_EQ(Sent(), expected);
    EXPECT_TRUE(jpp->hdView->ActiveSelf());
    EXPECT_FALSE(jpp->ppView->ActiveSelf());
    bridge->callChannel(R"({"AGE":3,"SCIauthor":"Author"})");
    EXPECT_TRUE(jpp->AGE->ActiveSelf());
    // Ages count from 1 and pictures from 0, so age 3 shows entry 2.
    EXPECT_EQ(jpp->AGE->GetComponent<sk::ui::Image>()->sprite, jpp->AGEImgArr[2]);
    EXPECT_TRUE(jpp->SCI_author->ActiveSelf());
    // The reply named an author but no number, so that label stays hidden.
    EXPECT_FALSE(jpp->SCI_number->ActiveSelf());
    const std::string before = game.Engine().ActiveSceneName();
    // Just short of the moment when the screen moves on, so the scene must still be the same.
    game.Seconds(1.4f);
    EXPECT_EQ(game.Engine().ActiveSceneName(), before);
    // The first start scene hands on to the loading screen straight away, so catch the change itself.
    for (int i = 0; i < 12 && game.Engine().ActiveSceneName() == before; ++i) game.Frames(1);
    EXPECT_EQ(game.Engine().ActiveSceneIndex(), 1);
}

// Two seconds are longer than the advice takes to move on in the test above, yet without consent
// nothing beyond onReady is sent. Only onEnter stores the consent and carries on to the settings
// request.
TEST_F(HostBridgeMessages, WithoutConsentTheScreenWaitsForThePlayer) {
    sk::GameObject* screen = nullptr;
    {
        sk::Engine::BuildScope scope;
        screen = scenes::BuildConsentScreen();
    }
    JPP* jpp = screen->GetComponent<JPP>();
    game.Seconds(2.0f);
    EXPECT_TRUE(jpp->ppView->ActiveSelf());
    EXPECT_EQ(Sent().size(), 1u);
    jpp->onEnter();
    EXPECT_EQ(game.Store().GetString(keys::AgreePrivacyPolicy), "Agreed");
    EXPECT_EQ(Sent().back(), (HostCommand{"onChannelInfo", ""}));
}

}  // namespace
