// The desktop host hands out a feed's ad only once the pictures its view shows have arrived: "no ad"
// otherwise, a down server is not asked again in the run, and the view shows the host's copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/ADCanvasIconInfo.h"
#include "host/ADCanvasInfo.h"
#include "host/AdPictures.h"
#include "host/AdPreload.h"
#include "host/ClientIdeSystem.h"
#include "platform/core/Engine.h"
#include "platform/gui/Image.h"
#include "platform/gui/Sprite.h"
#include "platform/render/Texture.h"
#include "scenes/HostObjects.h"
#include "support/AnsweringHost.h"
#include "support/PictureSamples.h"

namespace {

using Json = nlohmann::json;
using Pictures = std::vector<std::string>;

// Builds an ad with a single item. The icon's picture is stored on the item but the icon's type on
// the ad, so a floating icon needs both arguments.
QivNaviteAdData Ad(int creativeType, Pictures pictures, std::string icon = "", int iconType = 0,
                   int code = 200) {
    QivNaviteAdData ad;
    ad.code = code;
    ad.icon.type = iconType;
    QivNaviteAdItem item;
    item.creativeType = creativeType;
    item.imgUrlList = std::move(pictures);
    item.icon = std::move(icon);
    ad.adList.push_back(item);
    return ad;
}

TEST(AdPreload, ThePicturesAViewShowsForEachKindOfAd) {
    struct Case {
        const char* what;
        QivNaviteAdData ad;
        bool iconView;
        Pictures expected;
    };
    // Empty addresses are dropped and repeated ones kept once, in order of first use. The icon
    // view needs one picture only: the item's icon when the type is 2 and it has one, otherwise
    // the first of the list, even for kind 5, which shows no picture in the panel.
    const Case cases[] = {
        {"large picture", Ad(2, {"a", "b"}), false, {"a"}},
        {"video cover", Ad(109, {"v"}), false, {"v"}},
        {"small picture", Ad(7, {"s"}), false, {"s"}},
        {"small picture without one", Ad(107, {""}), false, {}},
        {"three pictures, the first twice in the panel", Ad(8, {"1", "2", "3", "1"}), false, {"1", "2", "3"}},
        {"three pictures in the icon view", Ad(108, {"1", "2", "3"}), true, {"1"}},
        {"text only", Ad(5, {"x"}), false, {}},
        {"no ad", Ad(2, {"a"}, "", 0, 500), false, {}},
        {"floating icon", Ad(2, {"a"}, "i", 2), true, {"i"}},
        {"floating icon without its own picture", Ad(5, {"a"}, "", 2), true, {"a"}},
        {"the panel has no floating icon", Ad(5, {"a"}, "i", 2), false, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(host::PicturesToShow(c.ad, c.iconView), c.expected) << c.what;
    // An ad without any item must give an empty list and not reach for a first item.
    EXPECT_TRUE(host::PicturesToShow(QivNaviteAdData{{}, 200, {}, {}}, false).empty());
}

class Preload : public ::testing::Test {
protected:
    void SetUp() override {
        {
            // The host's objects are created inside this scope, which is closed before the first
            // frame runs.
            sk::Engine::BuildScope scope;
            scenes::AddHostObjects();
        }
        game.Frames(1);
        panel = host::FirstLive<ADCanvasInfo>();
        ASSERT_TRUE(panel);
        // Every picture arrives as a 4 x 2 picture, but a missing one, and all of a server gone dark.
        host::SetPictureFetch([this](const std::string& url, host::PictureDone done) {
            // Noted before the outcome is decided, so the list holds failed requests too and shows
            // their order.
            fetched.push_back(url);
            if (url.find("missing") != std::string::npos) return done(sk::Fail("HTTP 404"));
            test::PngPicture png;
            png.width = 4;
            png.height = 2;
            // 4 x 2 pixels with four samples each make 32.
            png.samples.assign(32, 200);
            done(test::EncodePng(png));
        });
    }
    // A feed of the given ads in turn, each with one item of that kind and those pictures.
    void Feed(const std::vector<std::pair<int, Pictures>>& ads) {
        // Ads are numbered from ad-1 by their place in the feed, which lets the test tell later
        // which of them were shown.
        Json native = Json::array();
        int n = 0;
        for (const auto& [kind, pictures] : ads)
            native.push_back({{"code", 200},
                              {"adList",
                               {{{"adId", "ad-" + std::to_string(++n)},
                                 {"creativeType", kind},
                                 {"imgUrlList", pictures}}}}});
        // The directory has to exist first, since opening a file stream does not create one.
        std::filesystem::create_directories(dir.Path() + "/ads");
        // The stream is a temporary, closed at the end of the statement, so the feed is complete
        // on disk before a host is made to read it.
        std::ofstream(dir.Path() + "/ads/feed.json")
            << Json{{"baseUrl", "http://feed.test/"}, {"native", native}}.dump();
    }
    // Asks for a native ad and lets the answer reach the panel; the panel is closed first.
    std::string Ask() {
        // Without closing first, an ad left from the request before would still be active, and
        // Shown would report it as the answer to this one.
        panel->onCallNativeClose();
        const size_t before = answers->Answers().size();
        ClientIdeSystem::Control("ADShowNative", "101", true);
        // The answer reaches the panel through the frame loop, so the caller may look at the panel
        // only after these frames.
        game.Frames(2);
        EXPECT_EQ(answers->Answers().size(), before + 1) << "one answer to one request";
        return answers->Answers().back().parameter;
    }
    bool Shown() const { return panel->NativeAd->ActiveSelf(); }

    test::TestGame game;
    test::TempDir dir;
    ADCanvasInfo* panel = nullptr;
    std::vector<std::string> fetched;
    // Empty until the test has written its feed. Declared last, it is destroyed before the game
    // and the directory it was made with.
    std::optional<test::AnsweringHost> answers;
};

TEST_F(Preload, AnAdIsHandedOutOnlyWithItsPicturesAndADownServerIsNotAskedAgain) {
    // The requests below walk through these five in order and then start again at the first. Bare
    // names are joined to the feed's base address, while the full one on other.test is left as it
    // is.
    Feed({{2, {"a.png"}},
          {8, {"t1.png", "missing.png", "t3.png"}},
          {5, {}},
          {2, {"http://other.test/b.png"}},
          {2, {"c.png"}}});
    answers.emplace(game, host::DesktopAnswerSettings{"", dir.Path()});

    EXPECT_NE(Ask(), host::DesktopAnswers::NoAd);
    EXPECT_TRUE(Shown());
    ASSERT_NE(panel->AdImage->sprite, nullptr);
    EXPECT_EQ(panel->AdImage->sprite->texture->Width(), 4);
    // One entry and not two: the picture was fetched ahead of the answer, and showing it caused no
    // second request.
    EXPECT_EQ(fetched, Pictures{"http://feed.test/a.png"}) << "the view showed the host's copy";

    // The second ad needs three pictures. The first arrives, the second fails, and the whole ad is
    // given up with t3.png never requested.
    EXPECT_EQ(Ask(), host::DesktopAnswers::NoAd);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(fetched,
              (Pictures{"http://feed.test/a.png", "http://feed.test/t1.png", "http://feed.test/missing.png"}))
        << "one after another, and none after the first that failed";

    EXPECT_NE(Ask(), host::DesktopAnswers::NoAd) << "a text-only ad needs no picture";
    EXPECT_TRUE(Shown());
    // The failure is remembered for the server it came from, so only feed.test is shut out and
    // other.test is still asked.
    EXPECT_NE(Ask(), host::DesktopAnswers::NoAd) << "another server is not down with the feed's";
    EXPECT_TRUE(Shown());
    EXPECT_EQ(fetched.back(), "http://other.test/b.png");
    const size_t asked = fetched.size();
    // c.png was never requested and would have arrived; it is refused because missing.png failed
    // on the same server.
    EXPECT_EQ(Ask(), host::DesktopAnswers::NoAd) << "the feed's server failed before in this run";
    EXPECT_FALSE(Shown());
    // The sixth request comes round to the first ad. Its a.png was kept from the first request, so
    // the server's failure since then does not matter.
    EXPECT_NE(Ask(), host::DesktopAnswers::NoAd) << "a picture already in hand needs no server";
    EXPECT_TRUE(Shown());
    EXPECT_EQ(fetched.size(), asked) << "nothing more was fetched";

    // The show reports are a second witness: an ad that was refused must not be reported as shown.
    std::vector<std::string> shownIds;
    for (const sk::HostCommand& c : game.HostLog())
        if (c.command == "reportAdShow") shownIds.push_back(c.parameter);
    // ad-2 and ad-5 are absent, as their requests were answered with no ad, and ad-1 stands twice
    // because the feed wrapped round.
    EXPECT_EQ(shownIds, (Pictures{"ad-1", "ad-3", "ad-4", "ad-1"}));
}

}  // namespace
