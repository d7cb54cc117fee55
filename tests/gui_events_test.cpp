// Pointer events of the retained UI: which graphic a touch hits (top canvas first, non-raycast images
// ignored, opacity groups that let the pointer through), where the down and up go (bubbling to the
// nearest handler, the up to the object pressed), and the controls built on them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/GuiModule.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollBar.h"
#include "platform/gui/Toggle.h"
#include "platform/gui/UiLayer.h"
#include "platform/input/InputSource.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/RenderModule.h"
#include "support/EngineRig.h"

namespace {

using sk::ui::RectTransform;

// One list shared by all recorders, so the order of events across objects can be checked. It
// outlives a single test and must be cleared before each.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Implementing both handler interfaces makes its object a place where bubbling events stop, so the
// journal shows which object received an event and not merely which one was touched.
class Recorder : public sk::Component, public sk::ui::PointerHandler, public sk::ui::PointerClickHandler {
public:
    void OnPointerDown(const sk::ui::PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const sk::ui::PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const sk::ui::PointerEventData& e) override { Note("click", e); }

private:
    // Writes "down card" when the object was hit itself, and "down button via label" when the
    // press landed on label and bubbled up to button.
    void Note(const char* what, const sk::ui::PointerEventData& e) {
        std::string line = std::string(what) + " " + GetGameObject()->Name();
        if (e.rawPointerPress && e.rawPointerPress.Get() != GetGameObject())
            line += " via " + e.rawPointerPress->Name();
        Journal().push_back(line);
    }
};

// Drives the UI with scripted input: a test queues pointer or touch events, and the next frame
// delivers them. Tests that call the raycast directly still run a frame after building their
// objects.
class GuiEvents : public ::testing::Test, public test::EngineRig {
protected:
    GuiEvents() : EngineRig({.input = true, .render = true, .gui = true}) {}
    void SetUp() override { Journal().clear(); }
    void TearDown() override { engine.reset(); }

    // Makes a canvas at the top level; one with a higher sorting order is hit before one with a
    // lower order.
    sk::GameObject* Canvas(const char* name, int sortingOrder) {
        sk::GameObject* root = sk::ui::CreateObject(name);
        root->AddComponent<sk::ui::Canvas>()->sortingOrder = sortingOrder;
        return root;
    }
    // An image whose lower-left corner is (x, y) units from its parent's lower-left corner.
    sk::GameObject* ImageAt(sk::GameObject* parent, const char* name, float x, float y, float w, float h) {
        sk::GameObject* o = sk::ui::CreateObject(name, &parent->GetTransform());
        auto* r = o->GetComponent<RectTransform>();
        // With both anchors on one point the size delta is the size itself, and with the pivot
        // there too, (x, y) is the lower-left corner. Nested offsets add up: a label at (20, 20)
        // in a button at (100, 100) starts at (120, 120).
        r->SetAnchors({0, 0}, {0, 0});
        r->SetPivot({0, 0});
        r->SetAnchoredPosition({x, y});
        r->SetSizeDelta({w, h});
        o->AddComponent<sk::ui::Image>();
        return o;
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0f / 60.0f);
    }
    // Press and release, each delivered in its own frame.
    void Tap(glm::vec2 down, glm::vec2 up) {
        input->PointerDown(down);
        Frame();
        // The move is queued in the same frame as the release, so the release takes place at the
        // new position.
        if (up != down) input->PointerMove(up);
        input->PointerUp();
        Frame();
    }
};

TEST_F(GuiEvents, TopCanvasIsTestedFirstAndNonRaycastImagesAreIgnored) {
    // Made first, but the sorting order puts it on top.
    sk::GameObject* front = Canvas("front", 1);
    sk::GameObject* back = Canvas("back", 0);
    ImageAt(back, "wall", 0, 0, 1280, 800)->AddComponent<Recorder>();
    ImageAt(front, "card", 100, 100, 200, 200)->AddComponent<Recorder>();
    sk::GameObject* glass = ImageAt(front, "glass", 500, 100, 200, 200);
    glass->AddComponent<Recorder>();
    // The glass covers x 500 to 700 and y 100 to 300 on the front canvas, so (550, 150) would hit
    // it; with the flag off the touch falls through to the wall behind.
    glass->GetComponent<sk::ui::Image>()->raycastTarget = false;
    Frame();

    struct Case {
        glm::vec2 at;
        const char* hit;
    };
    for (const Case& c : {Case{{150, 150}, "card"}, Case{{550, 150}, "wall"}, Case{{900, 600}, "wall"}}) {
        const sk::ui::RaycastResult r = sk::ui::EventSystem::Raycast(c.at);
        ASSERT_NE(r.object, nullptr) << c.hit;
        EXPECT_EQ(r.object->Name(), c.hit) << "at " << c.at.x << ", " << c.at.y;
    }
    EXPECT_EQ(sk::ui::EventSystem::RaycastAll({150, 150}).size(), 2u);  // card over wall
    Tap({150, 150}, {150, 150});
    // The wall also lies under this point and has a recorder, so its absence shows that the
    // topmost hit alone gets the events.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"down card", "up card", "click card"}));
}

TEST_F(GuiEvents, LaterSiblingsAndChildrenAreOnTop) {
    sk::GameObject* root = Canvas("ui", 0);
    sk::GameObject* panel = ImageAt(root, "panel", 0, 0, 400, 400);
    ImageAt(panel, "icon", 10, 10, 50, 50);
    ImageAt(root, "cover", 300, 300, 200, 200);
    Frame();
    // The point lies in both the panel and its child, and the child wins. At (350, 350) the panel
    // and the cover overlap, and the later sibling wins.
    EXPECT_EQ(sk::ui::EventSystem::Raycast({20, 20}).object->Name(), "icon");
    EXPECT_EQ(sk::ui::EventSystem::Raycast({350, 350}).object->Name(), "cover");
    EXPECT_EQ(sk::ui::EventSystem::Raycast({200, 200}).object->Name(), "panel");
    // The canvas has no image here, and a canvas by itself is not a hit.
    EXPECT_EQ(sk::ui::EventSystem::Raycast({900, 700}).object, nullptr);
}

TEST_F(GuiEvents, DownBubblesToTheNearestHandlerAndUpGoesToWhatWasPressed) {
    sk::GameObject* root = Canvas("ui", 0);
    sk::GameObject* button = ImageAt(root, "button", 100, 100, 300, 100);
    button->AddComponent<Recorder>();
    ImageAt(button, "label", 20, 20, 100, 40);  // no handler of its own
    sk::GameObject* other = ImageAt(root, "other", 600, 100, 100, 100);
    other->AddComponent<Recorder>();
    Frame();

    // The point is inside the label, which spans (120, 120) to (220, 160). Having no handler, it
    // passes the press to its parent, while the event still names it as the object hit.
    Tap({130, 130}, {130, 130});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"down button via label", "up button via label",
                                                   "click button via label"}));
    // Released over another handler: the up still goes to the pressed one, and nobody clicks.
    Journal().clear();
    // (650, 150) is inside the other image, whose recorder must stay silent.
    Tap({130, 130}, {650, 150});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"down button via label", "up button via label"}));
    // Pressed on nothing, released over the button: nothing at all.
    Journal().clear();
    // Without a press there is no object to send the release to, although it ends over one with a
    // handler.
    Tap({900, 700}, {130, 130});
    EXPECT_TRUE(Journal().empty());
}

TEST_F(GuiEvents, EachFingerHasItsOwnPress) {
    sk::GameObject* root = Canvas("ui", 0);
    ImageAt(root, "left", 0, 0, 200, 200)->AddComponent<Recorder>();
    ImageAt(root, "right", 1000, 0, 200, 200)->AddComponent<Recorder>();
    Frame();
    input->TouchBegin(0, {50, 50});
    input->TouchBegin(1, {1050, 50});
    Frame();
    // The second finger lifts first. If releases were matched by order and not by finger number,
    // left and right would swap in the journal. No position is given, so the finger's last one
    // counts for the click.
    input->TouchEnd(1);
    Frame();
    input->TouchEnd(0);
    Frame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"down left", "down right", "up right", "click right",
                                                   "up left", "click left"}));
}

// One press and release with the state of the button and of the group around it, and the number of
// clicks that must result. The name serves both the failure message and the test's name.
struct ButtonCase {
    const char* name;
    glm::vec2 down, up;
    bool interactable;
    bool groupInteractable;
    int clicks;
};

class GuiButton : public GuiEvents, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(GuiButton, ClicksOnlyWhenPressedAndReleasedOverItWhileUsable) {
    const ButtonCase& c = GetParam();
    sk::GameObject* root = Canvas("ui", 0);
    sk::GameObject* group = sk::ui::CreateObject("group", &root->GetTransform());
    // Anchors at opposite corners with no size delta stretch the group over the whole canvas, so
    // the button's offset of (100, 100) inside it is still its place on the canvas.
    group->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    group->GetComponent<RectTransform>()->SetSizeDelta({0, 0});
    group->AddComponent<sk::ui::CanvasGroup>()->interactable = c.groupInteractable;
    sk::GameObject* object = ImageAt(group, "play", 100, 100, 200, 80);
    auto* button = object->AddComponent<sk::ui::Button>();
    button->interactable = c.interactable;
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    Frame();
    Tap(c.down, c.up);
    EXPECT_EQ(clicks, c.clicks) << c.name;
}

// The test library finds this by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

// The button spans x 100 to 300 and y 100 to 180. The first case moves from (150, 120) to (250,
// 160), so a pointer that slides within the button still clicks; (500, 500) is outside.
INSTANTIATE_TEST_SUITE_P(
    Presses, GuiButton,
    ::testing::Values(ButtonCase{"down and up over it", {150, 120}, {250, 160}, true, true, 1},
                      ButtonCase{"released outside", {150, 120}, {500, 500}, true, true, 0},
                      ButtonCase{"pressed outside", {500, 500}, {150, 120}, true, true, 0},
                      ButtonCase{"not interactable", {150, 120}, {150, 120}, false, true, 0},
                      ButtonCase{"its group is not interactable", {150, 120}, {150, 120}, true, false, 0}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores, so "released outside" becomes
        // "released_outside". The cast matters because isalnum is undefined for negative character
        // values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(GuiEvents, ButtonIsTintedWhilePressedAndWhenDisabled) {
    sk::GameObject* root = Canvas("ui", 0);
    sk::GameObject* object = ImageAt(root, "play", 100, 100, 200, 80);
    auto* button = object->AddComponent<sk::ui::Button>();
    auto* image = object->GetComponent<sk::ui::Image>();
    Frame();
    EXPECT_EQ(image->StateTint(), button->normalColor);
    input->PointerDown({150, 120});
    Frame();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->StateTint(), button->pressedColor);
    input->PointerUp();
    Frame();
    EXPECT_EQ(image->StateTint(), button->normalColor);
    // The flag is a plain field, so a frame has to run before the tint is compared.
    button->interactable = false;
    Frame();
    EXPECT_EQ(image->StateTint(), button->disabledColor);
    EXPECT_EQ(image->GetColor(), glm::vec4(1.0f));  // the colour itself is the tweens' to change
}

TEST_F(GuiEvents, GroupThatDoesNotBlockLetsThePointerThrough) {
    sk::GameObject* root = Canvas("ui", 0);
    ImageAt(root, "under", 0, 0, 400, 400)->AddComponent<Recorder>();
    sk::GameObject* veil = ImageAt(root, "veil", 0, 0, 400, 400);
    veil->AddComponent<Recorder>();
    ImageAt(veil, "veil child", 0, 0, 100, 100);
    // The group sits on the veil itself and governs both the veil's own image and its child.
    auto* group = veil->AddComponent<sk::ui::CanvasGroup>();
    Frame();
    EXPECT_EQ(sk::ui::EventSystem::Raycast({50, 50}).object->Name(), "veil child");
    // No frame is run before the next raycast, so the flag must take effect at once. Both the veil
    // and its child now let the pointer through.
    group->blocksRaycasts = false;
    EXPECT_EQ(sk::ui::EventSystem::Raycast({50, 50}).object->Name(), "under");
    // Blocking is switched back on to show that an inactive object is passed over whatever its
    // group says.
    veil->SetActive(false);
    group->blocksRaycasts = true;
    EXPECT_EQ(sk::ui::EventSystem::Raycast({50, 50}).object->Name(), "under");
}

TEST_F(GuiEvents, ToggleFlipsOnEachClickAndShowsItsMark) {
    sk::GameObject* root = Canvas("ui", 0);
    sk::GameObject* box = ImageAt(root, "agree", 100, 100, 60, 60);
    sk::GameObject* mark = ImageAt(box, "mark", 10, 10, 40, 40);
    // The mark covers the point tapped below; with the flag off the tap hits the box directly.
    mark->GetComponent<sk::ui::Image>()->raycastTarget = false;
    auto* toggle = box->AddComponent<sk::ui::Toggle>();
    toggle->graphic = mark->GetComponent<sk::ui::Image>();
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });
    Frame();
    // While the toggle is off, the mark's image component is disabled; its object stays active.
    EXPECT_FALSE(mark->GetComponent<sk::ui::Image>()->Enabled());
    Tap({130, 130}, {130, 130});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->GetComponent<sk::ui::Image>()->Enabled());
    Tap({130, 130}, {130, 130});
    // Two taps have already brought the toggle back to off, so the list keeps its two entries.
    toggle->SetIsOn(false);  // no change, no call
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(GuiEvents, ScrollBarFollowsItsDraggedHandle) {
    sk::GameObject* root = Canvas("ui", 0);
    // A vertical track 400 units high at x 1000..1040; the handle is a fifth of it.
    sk::GameObject* track = ImageAt(root, "bar", 1000, 200, 40, 400);
    sk::GameObject* handle = sk::ui::CreateObject("handle", &track->GetTransform());
    handle->AddComponent<sk::ui::Image>();
    // The handle starts with no size of its own; the height checked below comes from the bar, 0.2
    // * 400 = 80.
    handle->GetComponent<RectTransform>()->SetSizeDelta({0, 0});
    auto* bar = track->AddComponent<sk::ui::ScrollBar>();
    bar->direction = sk::ui::ScrollBar::Direction::BottomToTop;
    bar->handleRect = handle->GetComponent<RectTransform>();
    bar->SetSize(0.2f);
    std::vector<float> values;
    bar->onValueChanged.AddListener([&values](float v) { values.push_back(v); });
    bar->SetValue(0.0f);
    Frame();
    const sk::Rect atBottom = handle->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(atBottom.y, 200, 1e-3f);
    EXPECT_NEAR(atBottom.height, 80, 1e-3f);

    // Grab the handle 10 units above its centre and drag up by 160: half the 320 units it can travel.
    input->PointerDown({1020, 250});
    Frame();
    input->PointerMove({1020, 410});
    Frame();
    // The 10 units between the pointer and the handle's centre are kept during the drag: the
    // pointer at 410 puts the centre at 400 and the lower edge at 360, so the value is (360 - 200)
    // / 320 = 0.5.
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
    EXPECT_NEAR(handle->GetComponent<RectTransform>()->ScreenRect().y, 360, 1e-3f);
    input->PointerMove({1020, 2000});  // far past the end
    Frame();
    input->PointerUp();
    Frame();
    // The value is held at the end of its range, however far the pointer goes past the track.
    EXPECT_EQ(bar->Value(), 1.0f);
    // One entry of 0.5 and one of 1.0. Setting the value to zero, grabbing the handle and letting
    // go add none.
    ASSERT_EQ(values.size(), 2u);
    // A press on the track below the handle pages down by one handle size.
    Tap({1020, 210}, {1020, 210});
    // The handle now spans 520 to 600, so the press at 210 lands below it. The value drops by one
    // handle size, 1.0 - 0.2 = 0.8, and does not jump to the point pressed.
    EXPECT_NEAR(bar->Value(), 0.8f, 1e-4f);
}

}  // namespace
