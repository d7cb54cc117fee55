// The consent screen in the game's flow, through the binary from an empty data folder: accepted once it
// is never asked again (but the host still hears of it on every start), refused it quits and asks again
// next time; its policy link shows the policy text of the player's language. Then the menu's free-coins
// video, watched, skipped and asked for twice, each paid as the host answered it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "scenes/Scenes.h"
#include "support/AnsweringHost.h"
#include "support/ChildProcess.h"
#include "support/Skylark.h"
#include "support/TestGame.h"
#include "ui/Texts.h"

namespace {

const std::string kScripts = std::string(SKYLARK_SOURCE_DIR) + "/tests/scripts/";
// The stored settings use this whole sentence as a key, so it must match letter for letter.
const char* kConsentKey = "Agree to the privacy policy";

// Keeps the last 3000 characters, where a failed run's final messages are: 5000 characters start
// at 2000, and a shorter text is returned whole.
std::string Tail(const std::string& text) {
    return text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
}

// The host log as (name, text) pairs; answers keep their leading "<".
std::vector<std::pair<std::string, std::string>> HostLog(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> entries;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // Only the first tab splits the line, so later ones stay in the text. A line without a tab
        // becomes a name with empty text.
        const size_t tab = line.find('\t');
        entries.emplace_back(line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1));
    }
    return entries;
}

// Names must match in full, so an answer is counted only when asked for with its "<".
int Count(const std::vector<std::pair<std::string, std::string>>& log, const std::string& name) {
    int n = 0;
    for (const auto& entry : log) n += entry.first == name;
    return n;
}

// The file is closed before the path is returned, so the child process reads a complete script.
std::string WriteScript(const std::string& dir, const std::string& name, const std::string& steps) {
    const std::string path = dir + "/" + name;
    std::ofstream(path) << steps;
    return path;
}

TEST(ConsentRoad, AcceptedOnceThenTheFreeCoinsVideoPaysOnlyWhatWasWatched) {
    test::TempDir data;
    const std::string firstLog = data.Path() + "/first-host.log";
    // The script plays the whole first visit in one process. Everything after this is judged from
    // what that process left behind: its stored settings and its host log.
    const test::ProcessRun first =
        test::Skylark("--headless --data-dir " + data.Path() + " --host-log " + firstLog + " --script " +
                      kScripts + "consent_free_coins.txt");
    ASSERT_EQ(first.exitCode, 0) << Tail(first.err);

    const nlohmann::json stored = nlohmann::json::parse(test::StoredSettings(data.Path()));
    EXPECT_EQ(stored.at("TotalScore"), 1000 + 10000 + 10000) << "watched twice to the end, skipped once";
    EXPECT_EQ(stored.at(kConsentKey), "Agreed");
    EXPECT_EQ(stored.at("isFirst"), 1);

    const auto log = HostLog(firstLog);
    EXPECT_EQ(Count(log, "onEnterGame"), 1);
    EXPECT_EQ(Count(log, "ADShowQuit"), 0);
    EXPECT_EQ(Count(log, "YinSiZhengCe"), 1) << "the policy link tells the host";
    EXPECT_EQ(Count(log, "YinSiZhengCeVal"), 1) << "and asks it for the text";
    // Four requests get three answers, two <callMsg and one <callFail, because the request made
    // during a playing video shares that video's answer. Paying per request instead of per answer
    // would break the total above.
    EXPECT_EQ(Count(log, "TestADShowVideo"), 4)
        << "three presses of the watch button and one more request while a video played";
    EXPECT_EQ(Count(log, "<callMsg"), 2) << "one answer for the video asked for twice";
    EXPECT_EQ(Count(log, "<callFail"), 1);
    for (const auto& [name, text] : log) {
        if (name != "<callYSVal") continue;
        EXPECT_NE(text, "-1") << "the policy text was there to hand back";
    }

    // A later start asks nothing, but the host hears of the consent and is asked for the channel again.
    const std::string laterLog = data.Path() + "/later-host.log";
    // The consent view must stay hidden and the game must move on by itself through Loading to the
    // menu. MenuCoins is the total stored by the first run: 1000 + 2 x 10000 = 21000.
    const std::string script =
        WriteScript(data.Path(), "later.txt",
                    "wait 3 frames\nexpect scene Entry\nexpect active ppView false\n"
                    "expect active hdView true\nwait 1.6\nexpect scene Loading\nwait 3\n"
                    "expect scene MainMenu\nexpect text MenuCoins 21000\n");
    // The same data folder carries the consent over to this run. The log is a new file, so the
    // counts below belong to this start alone.
    const test::ProcessRun later = test::Skylark("--headless --data-dir " + data.Path() + " --host-log " +
                                                 laterLog + " --script " + script);
    ASSERT_EQ(later.exitCode, 0) << Tail(later.err);
    const auto again = HostLog(laterLog);
    EXPECT_EQ(Count(again, "onEnterGame"), 1);
    EXPECT_EQ(Count(again, "onChannelInfo"), 1);
    // Another start must neither pay the videos again nor reset the coins.
    EXPECT_EQ(nlohmann::json::parse(test::StoredSettings(data.Path())).at("TotalScore"), 21000);
}

TEST(ConsentRoad, RefusingQuitsThroughTheHostAndTheNextLaunchAsksAgain) {
    test::TempDir data;
    const std::string hostLog = data.Path() + "/host.log";
    // Were the refusal not to end the run, its last step would fail it.
    const std::string refuse = WriteScript(data.Path(), "refuse.txt",
                                           "wait 5 frames\nclick GateToggle\nclick GateStart\nwait 2 frames\n"
                                           "expect scene Entry\nclick ConsentRefuse\nwait 1\n"
                                           "expect scene Start\n");
    // The script passes the gate first, since the consent question comes after it, and then
    // refuses.
    const test::ProcessRun first = test::Skylark("--headless --data-dir " + data.Path() + " --host-log " +
                                                 hostLog + " --script " + refuse);
    EXPECT_EQ(first.exitCode, 0) << Tail(first.err);
    const auto log = HostLog(hostLog);
    EXPECT_EQ(Count(log, "ADShowQuit"), 1);
    EXPECT_EQ(Count(log, "onEnterGame"), 0);
    const nlohmann::json stored = nlohmann::json::parse(test::StoredSettings(data.Path()));
    // A refusal stores nothing under the key, not even a "no". That is what makes the next launch
    // ask again.
    EXPECT_FALSE(stored.contains(kConsentKey));
    EXPECT_EQ(stored.at("isFirst"), 1) << "the gate was passed";

    // The gate stays hidden because passing it was stored, while the question is back. The last
    // wait checks that the game doesn't move on to another scene while the question is unanswered.
    const std::string next = WriteScript(data.Path(), "next.txt",
                                         "wait 3 frames\nexpect scene Entry\nexpect active ppView true\n"
                                         "expect active GateStart false\nwait 3\nexpect scene Entry\n");
    // No host log is asked for here; the script's own expectations decide the exit code.
    const test::ProcessRun second =
        test::Skylark("--headless --data-dir " + data.Path() + " --script " + next);
    EXPECT_EQ(second.exitCode, 0) << Tail(second.err);
}

// Read as binary so the comparison is byte for byte. A file that can't be opened gives an empty
// string, which the caller has to rule out.
std::string PolicyFile(const char* language) {
    std::ifstream in(std::string(SKYLARK_SOURCE_DIR) + "/assets/host/policy." + language + ".txt",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Shown or not: true when an object of that name is active in the hierarchy.
bool Shown(test::TestGame& game, const std::string& name) {
    // Several objects may share a name, so the search goes on past inactive ones until an active
    // one turns up.
    for (sk::GameObject* o : game.Engine().AllObjects())
        if (o->Name() == name && o->ActiveInHierarchy()) return true;
    return false;
}

// Presses the middle of the object's rectangle on screen. The frame between down and up lets the
// game see the button held, and the two after it let the click take effect. A missing object ends
// only this helper, not the test that called it.
void Press(test::TestGame& game, const std::string& name) {
    sk::GameObject* target = game.Find(name);
    ASSERT_NE(target, nullptr) << name;
    game.Input().PointerDown(target->GetComponent<sk::ui::RectTransform>()->ScreenRect().Center());
    game.Frames(1);
    game.Input().PointerUp();
    game.Frames(2);
}

TEST(ConsentRoad, ThePolicyLinkShowsThePolicyTextOfThePlayersLanguage) {
    const struct {
        Texts::Language language;
        const char* file;
    } cases[] = {{Texts::Language::Chinese, "zh"}, {Texts::Language::English, "en"}};
    for (const auto& c : cases) {
        // The language is set before the game is built, so the entry scene starts in it. It is not
        // part of the game object and carries over from one case to the next.
        Texts::SetLanguage(c.language);
        test::TestGame game(scenes::Entry);
        test::AnsweringHost host(game);
        game.Frames(3);
        ASSERT_TRUE(Shown(game, "ppView")) << c.file;
        EXPECT_FALSE(Shown(game, "PolicyView")) << c.file;
        Press(game, "ConsentPolicy");
        game.Frames(2);
        ASSERT_TRUE(Shown(game, "PolicyView")) << c.file;
        const std::string expected = PolicyFile(c.file);
        // Without this, an unreadable policy file would match an empty text on screen and the
        // comparison would pass.
        ASSERT_FALSE(expected.empty()) << c.file;
        EXPECT_EQ(game.Find("PolicyText")->GetComponent<sk::ui::Text>()->text, expected) << c.file;
        Press(game, "PolicyClose");
        EXPECT_FALSE(Shown(game, "PolicyView")) << c.file;
        EXPECT_TRUE(Shown(game, "ppView")) << "the question is still open";
    }
    // Leaves Chinese set for whatever runs next in this process, as the last case had switched to
    // English.
    Texts::SetLanguage(Texts::Language::Chinese);
}

}  // namespace
