/*
 * Feeds ad answers as JSON text into ClientIdeMessage and checks what the panel and the floating
 * icon show, which pictures are fetched and which commands reach the host. The Ads fixture builds
 * the host objects, runs one frame and puts a fake picture fetch in place, so a test sees its
 * result right after the call, without running more frames. Ad() writes the answers and Reports()
 * reads back what was sent, in order. One test covers the placement arithmetic alone; the last
 * swaps the fake fetch for real HTTP against a local server.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/ADCanvasIconInfo.h"
#include "host/ADCanvasInfo.h"
#include "host/AdPictures.h"
#include "host/ClientIdeMessage.h"
#include "host/ClientIdeSystem.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Sprite.h"
#include "platform/gui/Text.h"
#include "platform/render/Texture.h"
#include "scenes/HostObjects.h"
#include "support/AnsweringHost.h"
#include "support/LocalHttp.h"
#include "support/PictureSamples.h"

namespace {

using sk::HostCommand;
using Json = nlohmann::json;

// Gives the answer as text because the bridge takes text. The defaults describe a good answer, so
// a test names only what it changes. The braces around item in the last line make adList an array
// of one ad; without them it would be a bare object.
std::string Ad(int creativeType, const std::vector<std::string>& pictures, Json config = Json::object(),
               Json icon = Json::object(), int code = 200) {
    Json item = {{"adId", "ad-7"},
                 {"title", "T"},
                 {"source", "S"},
                 {"clickBtnTxt", "Go"},
                 {"creativeType", creativeType},
                 {"imgUrlList", pictures}};
    return Json{{"code", code}, {"config", config}, {"icon", icon}, {"adList", {item}}}.dump();
}

class Ads : public ::testing::Test {
protected:
    // The build scope closes before the frame runs, and the pointers are looked up only after that
    // frame. The assert stops a test here if one is null, so the test bodies use them unchecked.
    void SetUp() override {
        {
            sk::Engine::BuildScope scope;
            scenes::AddHostObjects();
        }
        game.Frames(1);
        bridge = ClientIdeMessage::Instance.Get();
        panel = host::FirstLive<ADCanvasInfo>();
        icon = host::FirstLive<ADCanvasIconInfo>();
        ASSERT_TRUE(bridge && panel && icon);
        // Pictures "arrive" as a 2 x 2 picture, or fail for addresses with "missing".
        host::SetPictureFetch([this](const std::string& url, host::PictureDone done) {
            // Recorded before the outcome is known, so a failed fetch counts too. done runs inside
            // this call, which is why no frames are needed before checking the picture.
            fetched.push_back(url);
            if (url.find("missing") != std::string::npos) return done(sk::Fail("HTTP 404"));
            test::PngPicture png;
            png.width = png.height = 2;
            // 2 x 2 pixels at four samples each make 16.
            png.samples.assign(16, 255);
            done(test::EncodePng(png));
        });
    }
    // onReady is dropped because it comes from the start of the game and not from an ad. The order
    // is kept, so comparing with a whole list also catches an extra, missing or misplaced report.
    std::vector<HostCommand> Reports() const {
        std::vector<HostCommand> reports;
        for (const HostCommand& c : game.HostLog())
            if (c.command != "onReady") reports.push_back(c);
        return reports;
    }
    test::TestGame game;
    // The three pointers are borrowed from the objects built in SetUp; the fixture never deletes
    // them.
    ClientIdeMessage* bridge = nullptr;
    ADCanvasInfo* panel = nullptr;
    ADCanvasIconInfo* icon = nullptr;
    std::vector<std::string> fetched;
};

// One answer and its outcome: whether the panel appears, and how many addresses reach the fetch
// function during that single call.
struct LayoutCase {
    int creativeType;
    std::vector<std::string> pictures;
    bool shown;
    size_t fetches;
};

TEST_F(Ads, EachKindShowsItsLayoutOrNothing) {
    // The picture list alone doesn't settle the outcome. An empty address keeps type 2 hidden but
    // leaves type 7 shown with nothing fetched, and type 5 needs no picture at all. Type 8 fetches
    // four times for three addresses, so the count is not the length of the list. Type 42 is shown
    // although its address is not fetched.
    const LayoutCase cases[] = {
        {2, {""}, false, 0}, {104, {"http://a/1.png"}, true, 1},
        {6, {}, false, 0},   {109, {"http://a/v.png"}, true, 1},
        {7, {""}, true, 0},  {107, {"http://a/s.png"}, true, 1},
        {8, {}, false, 0},   {8, {"http://a/1", "http://a/2", "http://a/3"}, true, 4},
        {5, {}, true, 0},    {42, {"http://a/x"}, true, 0},
    };
    for (const LayoutCase& c : cases) {
        // The same panel and log serve all the cases, so both records are emptied first; otherwise
        // a report or fetch from the previous case would be counted in this one.
        game.Runtime().Recording()->Clear();
        fetched.clear();
        bridge->callNaviteData(Ad(c.creativeType, c.pictures));
        const std::string what = "creativeType " + std::to_string(c.creativeType);
        EXPECT_EQ(panel->NativeAd->ActiveSelf(), c.shown) << what;
        const std::vector<HostCommand> shownReport = {{"reportAdShow", "ad-7"}};
        EXPECT_EQ(Reports(), c.shown ? shownReport : std::vector<HostCommand>()) << what;
        EXPECT_EQ(fetched.size(), c.fetches) << what;
        EXPECT_EQ(panel->AdTitle->text, "T") << what << ": the texts are set before the layout is chosen";
        // Hiding also gives the next case a hidden panel to start from, so a case that expects
        // false can't pass or fail on what the last one left.
        bridge->hideNavite("");
        EXPECT_FALSE(panel->NativeAd->ActiveSelf());
    }
    game.Runtime().Recording()->Clear();
    // This ad would be shown with code 200, as the table's type 5 case proves, so only the 500 can
    // keep it away. The next two answers have a list of the wrong type and text that is not JSON.
    // One check after all three is enough, since a show would have left a report.
    bridge->callNaviteData(Ad(5, {}, Json::object(), Json::object(), 500));
    bridge->callNaviteData("{\"code\":200,\"adList\":\"not a list\"}");
    bridge->callNaviteData("not json");
    EXPECT_FALSE(panel->NativeAd->ActiveSelf());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(Ads, TheCloseAreaAndTheReports) {
    bridge->callNaviteData(Ad(5, {},
                              {{"isTest", true},
                               {"closeBgBtn", true},
                               {"closeBtnWidth", 50},
                               {"closeBtnHeight", 40},
                               {"closePosX", 6},
                               {"closePosY", 9}}));
    EXPECT_EQ(panel->AdCloseBtn->GetComponent<sk::ui::Image>()->color, host::kCloseTestColour);
    auto* rect = panel->AdCloseBtn->GetComponent<sk::ui::RectTransform>();
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(50.0f, 40.0f));
    // closePosY counts downwards while the anchored position counts upwards, so 9 becomes -9;
    // closePosX keeps its sign.
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(6.0f, -9.0f));
    // With closeBgBtn set, this press is the first reportAdClick in the list below. The text group
    // press adds nothing, so the download comes right after it.
    panel->clickNativeCloseBg();
    panel->clickNativeTextGroup();  // the text block is not a click here
    panel->onNativeDownload();
    panel->onNativeClose();
    EXPECT_FALSE(panel->NativeAd->ActiveSelf());
    panel->clickNativeBtn();  // a late click still names the last ad
    const std::vector<HostCommand> expected = {{"reportAdShow", "ad-7"},
                                               {"reportAdClick", "ad-7"},
                                               {"startDownload", "ad-7"},
                                               {"reportAdclose", "ad-7"},
                                               {"reportAdClick", "ad-7"}};
    EXPECT_EQ(Reports(), expected);

    // A second answer on the same panel must undo the test colour, not just leave it as the first
    // one set it.
    bridge->callNaviteData(Ad(5, {}, {{"isTest", false}}));
    EXPECT_EQ(panel->AdCloseBtn->GetComponent<sk::ui::Image>()->color, host::kCloseColour);
}

// No answer has arrived yet, so there is no ad id. The click and the download then send nothing,
// while the close goes out with an empty id.
TEST_F(Ads, NoIdMeansNoClickReportButTheCloseIsReported) {
    panel->clickNativeBtn();
    panel->onNativeDownload();
    panel->onNativeClose();
    EXPECT_EQ(Reports(), (std::vector<HostCommand>{{"reportAdclose", ""}}));
}

TEST_F(Ads, APictureThatFailsLeavesItsSlotEmptyAndTheAdShown) {
    bridge->callNaviteData(Ad(2, {"http://a/missing.png"}));
    EXPECT_TRUE(panel->NativeAd->ActiveSelf());
    EXPECT_EQ(panel->AdImage->sprite, nullptr);
    EXPECT_FALSE(panel->AdImage->Enabled());
    // The count stays at 1 from the failed address above, so this one was turned away before the
    // fetch function was called.
    bridge->callNaviteData(Ad(2, {"file:///etc/passwd"}));
    EXPECT_TRUE(fetched.size() == 1) << "only http and https addresses are fetched";
    // A good picture after a failure must switch the image on again, since the failure had
    // disabled it.
    bridge->callNaviteData(Ad(2, {"https://a/ok.png"}));
    ASSERT_NE(panel->AdImage->sprite, nullptr);
    EXPECT_TRUE(panel->AdImage->Enabled());
    EXPECT_EQ(panel->AdImage->sprite->pivot, glm::vec2(0.0f));
}

TEST(AdPlacement, IconsSitAtTheChosenEdge) {
    struct Case {
        QivIconAd icon;
        glm::vec2 anchor, position;
    };
    const glm::vec2 size(100.0f, 60.0f), screen(1280.0f, 800.0f);
    // Positions are for the icon's centre, measured from the anchor. Right 20 gives -(20 + 100/2)
    // = -70, and top 10 gives -(10 + 60/2) = -40. In the middle the offsets are used as they are.
    // The last two cases are limited to the screen size less half the icon: 1280 - 50 = 1230 and
    // 800 - 30 = 770.
    const Case cases[] = {
        {{0, "right", "top", 20, 10}, {1.0f, 1.0f}, {-70.0f, -40.0f}},
        {{0, "left", "bottom", 5, 0}, {0.0f, 0.0f}, {55.0f, 30.0f}},
        {{0, "middle", "", 12, -7}, {0.5f, 0.5f}, {12.0f, -7.0f}},
        {{0, "left", "top", 5000, -5000}, {0.0f, 1.0f}, {1230.0f, 770.0f}},
        {{0, "", "", -9000, 9000}, {0.5f, 0.5f}, {-1230.0f, 770.0f}},
    };
    for (const Case& c : cases) {
        const host::IconPlacement placed = host::PlaceIcon(c.icon, size, screen);
        EXPECT_EQ(placed.anchor, c.anchor) << c.icon.horizontal << "/" << c.icon.vertical;
        EXPECT_EQ(placed.position, c.position) << c.icon.horizontal << "/" << c.icon.vertical;
    }
}

// The icon settings name no picture of their own, so the first address in the ad's list is fetched
// instead.
TEST_F(Ads, AFloatingIconFallsBackToTheFirstPicture) {
    bridge->callIconNaviteData(Ad(5, {"http://a/first.png"}, Json::object(),
                                  {{"type", 2}, {"horizontal", "right"}, {"horizontal_num", 20}}));
    EXPECT_EQ(fetched, (std::vector<std::string>{"http://a/first.png"}));
    EXPECT_TRUE(icon->Icon_NativeGroup->ActiveSelf());
    EXPECT_TRUE(icon->Icon_miniAD->ActiveSelf());
    EXPECT_FALSE(icon->Icon_NativeAd->ActiveSelf());
    // The 20 from the settings plus 50, counted leftwards from the right edge.
    EXPECT_EQ(icon->Icon_miniAD->GetComponent<sk::ui::RectTransform>()->AnchoredPosition().x, -70.0f);
    // Hiding and showing again this way only switches the group: the list below has a single show
    // report, and none for the final hide.
    bridge->IconSetActive("false");
    EXPECT_FALSE(icon->Icon_NativeGroup->ActiveSelf());
    bridge->IconSetActive("true");
    EXPECT_TRUE(icon->Icon_NativeGroup->ActiveSelf());
    icon->clickNativeBtn();
    bridge->hideIconNavite("");
    EXPECT_FALSE(icon->Icon_NativeGroup->ActiveSelf());
    const std::vector<HostCommand> expected = {{"icon_reportAdShow", "ad-7"}, {"icon_reportAdClick", "ad-7"}};
    EXPECT_EQ(Reports(), expected);
}

TEST_F(Ads, ANativeAdFromTheLocalFeedOverHttp) {
    namespace fs = std::filesystem;
    test::TempDir dir;
    test::LocalHttpServer server(sk::assets::Path("host/ads"));
    std::ifstream in(sk::assets::Path("host/ads/feed.json"));
    Json feed = Json::parse(in);
    // The server's address is known only at run time, so the feed is rewritten with it and saved
    // as a copy in the temporary folder.
    feed["baseUrl"] = server.BaseUrl();
    fs::create_directories(dir.Path() + "/ads");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the host can read it.
    std::ofstream(dir.Path() + "/ads/feed.json") << feed.dump();
    // Replaces the fixture's fake fetch; with that one the picture would be 2 x 2 and the server
    // would see no request.
    host::SetPictureFetch([](const std::string& url, host::PictureDone done) { done(test::HttpGet(url)); });

    test::AnsweringHost host(game, {"", dir.Path()});
    ClientIdeSystem::Control("ADShowNative", "101", true);
    // Unlike the direct bridge calls above, this request goes through the answering host, so
    // frames must run before the panel is checked.
    game.Frames(2);
    ASSERT_TRUE(panel->NativeAd->ActiveSelf());
    ASSERT_NE(panel->AdImage->sprite, nullptr);
    EXPECT_EQ(panel->AdImage->sprite->texture->Width(), 512);
    EXPECT_EQ(panel->AdImage->sprite->texture->Height(), 256);
    EXPECT_EQ(server.Requests(), 1);
    panel->clickNativeBtn();
    const std::vector<HostCommand> expected = {
        {"TestADShowNative", "101"}, {"reportAdShow", "sky-banner-1"}, {"reportAdClick", "sky-banner-1"}};
    EXPECT_EQ(Reports(), expected);
    ASSERT_EQ(host.Answers().size(), 1u);
    EXPECT_EQ(host.Answers()[0].command, "callNaviteData");
}

}  // namespace
