// The script steps that drive the retained UI: press, release and click a named object at the centre of
// its screen rectangle, and expect a label's text; run through the game's runtime with its UI module.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRunner.h"
#include "app/Session.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiLayer.h"
#include "support/TestGame.h"

namespace {

// A small shop whose button counts coins into a label, so a script can see through the label's
// text whether a click arrived.
class GuiScript : public ::testing::Test {
protected:
    void SetUp() override {
        sk::GameObject* root = sk::ui::CreateObject("Shop");
        root->AddComponent<sk::ui::Canvas>();
        root->AddComponent<sk::ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;
        score = Widget(root, "score", {0, 200})->AddComponent<sk::ui::Text>();
        score->text = "0 coins";
        auto* buy = Widget(root, "buy", {0, 0})->AddComponent<sk::ui::Button>();
        Widget(buy->GetGameObject(), "buy label", {0, 0});  // over the button's centre; bubbles to it
        // The count goes up before it is printed, so the first click shows "1 coins". Both the
        // label and the count belong to the fixture, which outlives the scripts it runs.
        buy->onClick.AddListener([this] { score->text = std::to_string(++coins) + " coins"; });
        Widget(root, "elsewhere", {0, -200});
    }

    // Widgets are 300 x 100 and the three under the root stand 200 apart, so their rectangles
    // never overlap and the centre of one cannot hit another. The object is returned so that the
    // caller can add the Text or Button on top of the Image.
    sk::GameObject* Widget(sk::GameObject* parent, const char* name, glm::vec2 position) {
        sk::GameObject* o = sk::ui::CreateObject(name, &parent->GetTransform());
        o->GetComponent<sk::ui::RectTransform>()->SetAnchoredPosition(position);
        o->GetComponent<sk::ui::RectTransform>()->SetSizeDelta({300, 100});
        o->AddComponent<sk::ui::Image>();
        return o;
    }

    // Runs a script to its end the way the game does; the failure message, or empty.
    std::string Run(const std::string& text) {
        // A script that does not parse comes back as its error text, through the same string as a
        // failure at run time. The name given here is what the messages start with.
        auto runner = app::ScriptRunner::Parse(text, "ui.txt");
        if (!runner) return runner.Error();
        auto session = app::Session::Start(game.Runtime(), {}, std::move(*runner));
        if (!session) return session.Error();
        // The cap turns a script that never finishes into a failure message instead of a hanging
        // test.
        for (int frame = 0; frame < 600; ++frame)
            if (const auto end = session->Step()) return end->message;
        return "the script did not end within 600 frames";
    }

    test::TestGame game;
    sk::ui::Text* score = nullptr;
    int coins = 0;
};

TEST_F(GuiScript, ClickPressReleaseAndExpectTextDriveTheUi) {
    // Only a press and a release on the same button count. The first click makes 1, the press
    // released elsewhere adds nothing, the press and release on the button make 2, and the last
    // click makes 3.
    EXPECT_EQ(Run("expect text score \"0 coins\"\n"
                  "click buy\n"
                  "expect text score \"1 coins\"\n"
                  "press buy\n"
                  "release elsewhere\n"
                  "expect text score \"1 coins\"\n"
                  "press buy\n"
                  "release buy\n"
                  "click buy\n"
                  "expect text score \"3 coins\"\n"),
              "");
}

TEST_F(GuiScript, FailuresNameWhatWasExpectedAndFound) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The second script fails on its second line, which shows that the number in the message is
    // that of the failing step and not a constant.
    const Case cases[] = {
        {"expect text score \"5 coins\"\n", "ui.txt:1: expected 'score' showing '5 coins', found '0 coins'"},
        {"wait 1 frames\nexpect text nobody x\n",
         "ui.txt:2: expected a text label named 'nobody', found none"},
        {"click nothing\n", "ui.txt:1: expected an active UI object named 'nothing', found none"},
    };
    // The cases share one scene and each starts a new session on it. None of them clicks the
    // button, so the label still reads "0 coins" whatever their order.
    for (const Case& c : cases) EXPECT_EQ(Run(c.script), c.message) << c.script;
}

}  // namespace
