// The menu's native ad the way a player meets it: the game binary, from an empty data folder through the
// gate to the menu, with the local ad feed served over http from this test process (or not at all). What
// is checked is what the player sees (the screenshot) and what the host hears (the --host-log file).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/core/Assets.h"
#include "platform/render/PictureDecode.h"
#include "support/ChildProcess.h"
#include "support/LocalHttp.h"
#include "support/TestGame.h"

namespace {

const std::string kScripts = std::string(SKYLARK_SOURCE_DIR) + "/tests/scripts/";

std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return test::LinesOf(std::string(std::istreambuf_iterator<char>(in), {}));
}

sk::Image Picture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto image = sk::DecodeImage(bytes.data(), bytes.size());
    EXPECT_TRUE(image) << path << ": " << image.Error();
    return image ? *image : sk::Image();
}

// An address where nothing listens: a port the system just handed out and took back.
std::string DeadAddress() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}

// Index of the first line at or after `from` that is `line`; lines.size() when there is none.
size_t Find(const std::vector<std::string>& lines, const std::string& line, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i] == line) return i;
    return lines.size();
}

size_t FindPrefix(const std::vector<std::string>& lines, const std::string& prefix, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0) return i;
    return lines.size();
}

// The share of a grid of points over the panel's picture slot whose colour on screen is the banner's at
// the same place (the slot is 600 x 300 at the centre of a 1024 x 576 screen, raised by 40; both pictures
// count rows from the bottom).
double BannerMatch(const sk::Image& screen, const sk::Image& banner) {
    constexpr int kLeft = 212, kBottom = 576 / 2 + 40 - 150, kWidth = 600, kHeight = 300;
    int matching = 0, points = 0;
    for (int gy = 0; gy < 12; ++gy)
        for (int gx = 0; gx < 24; ++gx) {
            const float u = (float(gx) + 0.5f) / 24.0f, v = (float(gy) + 0.5f) / 12.0f;
            const glm::ivec4 seen(screen.At(kLeft + int(u * kWidth), kBottom + int(v * kHeight)));
            const glm::ivec4 meant(banner.At(int(u * float(banner.width)), int(v * float(banner.height))));
            const glm::ivec4 off = glm::abs(seen - meant);
            matching += off.r <= 24 && off.g <= 24 && off.b <= 24;
            ++points;
        }
    return double(matching) / double(points);
}

test::ChildRun RunGame(const test::TempDir& dir, const std::string& script, const std::string& feed,
                       std::vector<std::string> extra) {
    std::vector<std::string> argv = {
        "env",       "-u",       "DISPLAY",         SKYLARK_BINARY, "--data-dir",
        dir.Path(),  "--script", kScripts + script, "--host-log",   dir.Path() + "/host.log",
        "--ad-feed", feed};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return test::RunChild(argv, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, 240);
}

TEST(MenuAd, TheFeedsAdShowsInTheMenuWithItsPictureAndItsShowAndClickReachTheHostLog) {
    test::LocalHttpServer server(sk::assets::Path("host/ads"));
    test::TempDir dir;
    const std::string shot = dir.Path() + "/menu.png";
    const test::ChildRun run = RunGame(dir, "menu_native_ad.txt", server.BaseUrl(),
                                       {"--window", "1024x576", "--frames", "520", "--screenshot", shot});
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);

    const std::vector<std::string> log = FileLines(dir.Path() + "/host.log");
    const size_t asked = Find(log, "TestADShowNative\t101");
    const size_t answered = FindPrefix(log, "<callNaviteData\t", asked);
    const size_t shown = Find(log, "reportAdShow\tsky-banner-1", answered);
    const size_t clicked = Find(log, "reportAdClick\tsky-banner-1", shown);
    ASSERT_LT(clicked, log.size())
        << "the settings button's request, the feed's answer, the show and the click, "
           "in that order";
    EXPECT_NE(log[answered].find("\"adId\":\"sky-banner-1\""), std::string::npos) << log[answered];
    EXPECT_NE(log[answered].find(server.BaseUrl() + "banner.png"), std::string::npos)
        << "the feed's pictures are asked of the address given on the command line: " << log[answered];
    EXPECT_EQ(server.Requests(), 1) << "the host fetched the picture for its answer; the view used that copy";

    const sk::Image screen = Picture(shot);
    ASSERT_EQ(screen.width, 1024);
    ASSERT_EQ(screen.height, 576);
    EXPECT_GT(BannerMatch(screen, Picture(sk::assets::Path("host/ads/banner.png"))), 0.9)
        << "the downloaded banner fills the panel's picture slot on screen";
}

TEST(MenuAd, WithNothingServingTheFeedNoAdShowsAndTheDeadFeedIsOneLogLine) {
    test::TempDir dir;
    const std::string feed = DeadAddress();
    const test::ChildRun run = RunGame(dir, "dead_ad_feed.txt", feed, {"--headless"});
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);

    const std::vector<std::string> log = FileLines(dir.Path() + "/host.log");
    int requests = 0, noAds = 0;
    for (const std::string& line : log) {
        requests += line.rfind("TestADShowNative\t", 0) == 0;
        noAds += line == "<callNaviteData\t{\"code\":204,\"adList\":[]}";
        EXPECT_EQ(line.find("reportAd"), std::string::npos)
            << "no ad was shown, so none is reported: " << line;
    }
    EXPECT_GE(requests, 3) << "the plane page, the level page and the pause screen each ask";
    EXPECT_EQ(noAds, requests) << "every request is answered, with no ad";

    const std::string server = feed.substr(0, feed.size() - 1);
    int mentions = 0;
    for (const std::string& line : test::LinesOf(run.err)) mentions += line.find(server) != std::string::npos;
    EXPECT_EQ(mentions, 1) << run.err;
}

}  // namespace
