/*
 * Builds in code the objects that the host's messages and ads act on. Small helpers make boxes,
 * images, labels and buttons; the Build functions assemble them into views and hand the pieces to
 * the host components through their public fields. Presses travel the other way: the listeners
 * hold a Ref to a component, test it, and call its method. The ad and consent views are left
 * hidden, and nothing here shows them again. Canvas orders stack the screens: ads at 900 lie over
 * consent at 800, which lies over the privacy policy canvas at 0.
 */
#include "scenes/HostObjects.h"

#include "host/ADCanvasIconInfo.h"
#include "host/ADCanvasInfo.h"
#include "host/ClientIdeMessage.h"
#include "host/DesktopAnswers.h"
#include "host/JPP.h"
#include "host/JPPDetails.h"
#include "host/JPrivacyPolicy.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollBar.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiLayer.h"
#include "scenes/HudArt.h"
#include "scenes/Scenes.h"
#include "ui/Texts.h"

namespace scenes {
namespace {

const glm::vec4 kPanelFill{0.06f, 0.1f, 0.2f, 0.96f};
const glm::vec4 kPanelRim{0.95f, 0.8f, 0.3f, 0.95f};
const glm::vec4 kButtonFill{0.15f, 0.45f, 0.85f, 1.0f};
const glm::vec4 kButtonRim{0.8f, 0.9f, 1.0f, 1.0f};

// Pivots on the centre, so the position is where the box's middle lies from the anchor point:
// anchor {1, 1} with position {-40, -40} and size 64 covers 72 to 8 units in from the parent's top
// right corner.
sk::GameObject* Box(const std::string& name, sk::GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size) {
    return sk::ui::CreatePlaced(name, parent, anchor, {0.5f, 0.5f}, position, size);
}

// A null sprite leaves just the colour, which callers use for plain rectangles such as the scroll
// track; with a sprite, the default white keeps the picture's own colours.
sk::ui::Image* Fill(sk::GameObject* o, std::shared_ptr<sk::ui::Sprite> sprite,
                    glm::vec4 colour = glm::vec4(1.0f)) {
    auto* image = o->AddComponent<sk::ui::Image>();
    image->sprite = std::move(sprite);
    image->color = colour;
    return image;
}

sk::ui::Text* Label(sk::GameObject* parent, const std::string& name, const std::string& text, int size,
                    glm::vec2 position, glm::vec2 box,
                    sk::ui::TextAnchor align = sk::ui::TextAnchor::MiddleCenter) {
    auto* label = Box(name, parent, {0.5f, 0.5f}, position, box)->AddComponent<sk::ui::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = align;
    label->color = {1.0f, 0.97f, 0.9f, 1.0f};
    // Text must not catch the pointer, or a press on a button's caption would land on the label
    // instead of the button under it.
    label->raycastTarget = false;
    return label;
}

// Makes the image first so the button can use it as its target graphic. The panel is drawn at half
// size and stretched: a 320 by 72 button gets a 160 by 36 texture, and its 12-pixel corners come
// out 24 units wide. The returned button has no listener yet.
sk::ui::Button* PushButton(sk::GameObject* parent, const std::string& name, const std::string& text,
                           glm::vec2 position, glm::vec2 size) {
    sk::GameObject* o = Box(name, parent, {0.5f, 0.5f}, position, size);
    auto* image = Fill(o, art::Panel(int(size.x / 2), int(size.y / 2), 12, kButtonFill, kButtonRim));
    auto* button = o->AddComponent<sk::ui::Button>();
    button->targetGraphic = image;
    Label(o, name + "Text", text, 30, {0.0f, 0.0f}, size);
    return button;
}

sk::GameObject* Canvas(const std::string& name, int order) {
    sk::GameObject* root = sk::ui::CreateObject(name);
    root->AddComponent<sk::ui::Canvas>()->sortingOrder = order;
    // A match of 1 scales by the window's height alone, so the fixed sizes below keep their share
    // of the height and a wider window only adds room at the sides.
    root->AddComponent<sk::ui::CanvasScaler>()->matchWidthOrHeight = 1.0f;
    return root;
}

// Ad pictures are only seen once downloaded; until then the slot draws nothing.
sk::ui::Image* Slot(sk::GameObject* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    auto* image = Fill(Box(name, parent, {0.5f, 0.5f}, position, size), nullptr);
    // Even once enabled, the picture lets presses through to the button on the panel or icon
    // behind it.
    image->raycastTarget = false;
    image->SetEnabled(false);
    return image;
}

// The component goes on the canvas and not on the panel, so hiding the panel does not switch the
// component off with it. The picture groups overlap in the middle of the panel, and the image and
// video groups share the very same rectangle.
void BuildNativeAdView(sk::GameObject* canvas) {
    auto* view = canvas->AddComponent<ADCanvasInfo>();
    sk::Ref<ADCanvasInfo> self(view);
    sk::GameObject* panel = Box("NativeAd", canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 460.0f});
    Fill(panel, art::Panel(160, 115, 20, kPanelFill, kPanelRim));
    auto* body = panel->AddComponent<sk::ui::Button>();
    body->onClick.AddListener([self] {
        if (self) self->clickNativeBtn();
    });
    view->NativeAd = panel;
    view->AdImageGroup = Box("AdImageGroup", panel, {0.5f, 0.5f}, {0.0f, 40.0f}, {600.0f, 300.0f});
    view->AdImage = Slot(view->AdImageGroup, "AdImage", {0.0f, 0.0f}, {600.0f, 300.0f});
    view->AdSmallGroup = Box("AdSmallGroup", panel, {0.5f, 0.5f}, {-200.0f, 40.0f}, {200.0f, 200.0f});
    view->AdSmallImage = Slot(view->AdSmallGroup, "AdSmallImage", {0.0f, 0.0f}, {200.0f, 200.0f});
    view->AdThreeGroup = Box("AdThreeGroup", panel, {0.5f, 0.5f}, {0.0f, 40.0f}, {600.0f, 200.0f});
    Fill(view->AdThreeGroup, nullptr)->SetEnabled(false);  // a backdrop picture, once downloaded
    // Centres fall at -200, 0 and 200; at 190 wide the pictures span -295 to 295, leaving gaps of
    // 10 and fitting the 600-wide group.
    for (int i = 0; i < 3; ++i)
        view->AdThreeImages.push_back(Slot(view->AdThreeGroup, "AdThreeImage" + std::to_string(i + 1),
                                           {-200.0f + 200.0f * float(i), 0.0f}, {190.0f, 142.0f}));
    view->AdVideoGroup = Box("AdVideoGroup", panel, {0.5f, 0.5f}, {0.0f, 40.0f}, {600.0f, 300.0f});
    view->Advideo = Slot(view->AdVideoGroup, "Advideo", {0.0f, 0.0f}, {600.0f, 300.0f});
    // Anchored to the panel's bottom edge: the strip covers 10 to 110 units above it, while the
    // picture groups end at 120 or higher. Inside, the text boxes end at x 110, exactly where the
    // action button begins.
    view->AdTextGroup = Box("AdTextGroup", panel, {0.5f, 0.0f}, {0.0f, 60.0f}, {600.0f, 100.0f});
    view->AdTitle = Label(view->AdTextGroup, "AdTitle", "", 30, {-90.0f, 14.0f}, {400.0f, 40.0f},
                          sk::ui::TextAnchor::MiddleLeft);
    view->AdSourceText = Label(view->AdTextGroup, "AdSourceText", "", 22, {-90.0f, -24.0f}, {400.0f, 30.0f},
                               sk::ui::TextAnchor::MiddleLeft);
    auto* action = PushButton(view->AdTextGroup, "AdBtn", "", {200.0f, 0.0f}, {180.0f, 64.0f});
    action->onClick.AddListener([self] {
        if (self) self->onNativeDownload();
    });
    view->AdBtn = action->GetGameObject();
    // PushButton returns the button and not its label, so the label is fetched here to give the
    // component access to the caption, which starts out empty.
    view->AdBtnText = view->AdBtn->GetComponentInChildren<sk::ui::Text>();
    view->AdCloseBtn = Box("AdCloseBtn", panel, {1.0f, 1.0f}, {-40.0f, -40.0f}, {64.0f, 64.0f});
    Fill(view->AdCloseBtn, nullptr, host::kCloseColour);
    view->AdCloseBtn->AddComponent<sk::ui::Button>()->onClick.AddListener([self] {
        if (self) self->clickNativeCloseBg();
    });
    // The icon lies wholly inside the larger close area, 46 to 10 units in from the corner against
    // 72 to 8. The two make different calls: clickNativeCloseBg around the icon, onNativeClose on
    // it.
    view->AdCloseIcon = Box("AdCloseIcon", panel, {1.0f, 1.0f}, {-28.0f, -28.0f}, {36.0f, 36.0f});
    Fill(view->AdCloseIcon, art::Panel(18, 18, 9, {0.9f, 0.2f, 0.2f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}));
    view->AdCloseIcon->AddComponent<sk::ui::Button>()->onClick.AddListener([self] {
        if (self) self->onNativeClose();
    });
    // Runs after the view's fields are filled and before the panel is hidden; new fields belong
    // above this call.
    view->infoNative();
    panel->SetActive(false);
}

// Follows the plan of BuildNativeAdView, but with two presentations under one group: a 100-unit
// icon and a 300 by 220 panel. Both lead to the same clickNativeBtn and onNativeClose, and
// switching the group off at the end hides both at once.
void BuildIconAdView(sk::GameObject* canvas) {
    auto* view = canvas->AddComponent<ADCanvasIconInfo>();
    sk::Ref<ADCanvasIconInfo> self(view);
    // The group covers the canvas, so icons placed at its edges sit at the screen's.
    sk::GameObject* group = sk::ui::CreateObject("Icon_NativeGroup", &canvas->GetTransform());
    group->GetComponent<sk::ui::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors at the parent's corners, the size delta is what the group adds to the
    // canvas size, so zero makes it match exactly.
    group->GetComponent<sk::ui::RectTransform>()->SetSizeDelta({0.0f, 0.0f});
    view->Icon_NativeGroup = group;
    view->Icon_miniAD = Box("Icon_miniAD", group, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
    view->Icon_miniAdImage = Slot(view->Icon_miniAD, "Icon_miniAdImage", {0.0f, 0.0f}, {100.0f, 100.0f});
    view->Icon_miniAD->AddComponent<sk::ui::Button>()->onClick.AddListener([self] {
        if (self) self->clickNativeBtn();
    });
    view->Icon_miniAdCloseBtn =
        Box("Icon_miniAdCloseBtn", view->Icon_miniAD, {1.0f, 1.0f}, {0.0f, 0.0f}, {32.0f, 32.0f});
    Fill(view->Icon_miniAdCloseBtn, nullptr, host::kCloseColour);
    view->Icon_miniAdCloseIcon =
        Box("Icon_miniAdCloseIcon", view->Icon_miniAD, {1.0f, 1.0f}, {-6.0f, -6.0f}, {20.0f, 20.0f});
    Fill(view->Icon_miniAdCloseIcon,
         art::Panel(10, 10, 5, {0.9f, 0.2f, 0.2f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}));
    view->Icon_miniAdCloseIcon->AddComponent<sk::ui::Button>()->onClick.AddListener([self] {
        if (self) self->onNativeClose();
    });
    sk::GameObject* panel = Box("Icon_NativeAd", group, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 220.0f});
    Fill(panel, art::Panel(75, 55, 10, kPanelFill, kPanelRim));
    panel->AddComponent<sk::ui::Button>()->onClick.AddListener([self] {
        if (self) self->clickNativeBtn();
    });
    view->Icon_NativeAd = panel;
    view->Icon_AdImageGroup = Box("Icon_AdImageGroup", panel, {0.5f, 0.5f}, {0.0f, 20.0f}, {280.0f, 140.0f});
    view->Icon_AdImage = Slot(view->Icon_AdImageGroup, "Icon_AdImage", {0.0f, 0.0f}, {280.0f, 140.0f});
    view->Icon_AdSmallGroup =
        Box("Icon_AdSmallGroup", panel, {0.5f, 0.5f}, {-80.0f, 20.0f}, {110.0f, 110.0f});
    view->Icon_AdSmallImage =
        Slot(view->Icon_AdSmallGroup, "Icon_AdSmallImage", {0.0f, 0.0f}, {110.0f, 110.0f});
    view->Icon_AdThreeGroup = Box("Icon_AdThreeGroup", panel, {0.5f, 0.5f}, {0.0f, 20.0f}, {280.0f, 100.0f});
    // The list gets a single wide picture here, unlike the three of the native view, so code that
    // walks it must go by its size.
    view->Icon_AdThreeImages.push_back(
        Slot(view->Icon_AdThreeGroup, "Icon_AdThreeImage1", {0.0f, 0.0f}, {280.0f, 100.0f}));
    view->Icon_AdVideoGroup = Box("Icon_AdVideoGroup", panel, {0.5f, 0.5f}, {0.0f, 20.0f}, {280.0f, 140.0f});
    view->Icon_Advideo = Slot(view->Icon_AdVideoGroup, "Icon_Advideo", {0.0f, 0.0f}, {280.0f, 140.0f});
    view->Icon_AdTextGroup = Box("Icon_AdTextGroup", panel, {0.5f, 0.0f}, {0.0f, 34.0f}, {280.0f, 60.0f});
    view->Icon_AdTitle =
        Label(view->Icon_AdTextGroup, "Icon_AdTitle", "", 22, {0.0f, 10.0f}, {270.0f, 30.0f});
    view->Icon_AdSourceText =
        Label(view->Icon_AdTextGroup, "Icon_AdSourceText", "", 16, {0.0f, -16.0f}, {270.0f, 24.0f});
    view->Icon_AdCloseBtn = Box("Icon_AdCloseBtn", panel, {1.0f, 1.0f}, {-24.0f, -24.0f}, {40.0f, 40.0f});
    Fill(view->Icon_AdCloseBtn, nullptr, host::kCloseColour);
    view->Icon_AdCloseBtn->AddComponent<sk::ui::Button>()->onClick.AddListener([self] {
        if (self) self->clickNativeCloseBg();
    });
    view->Icon_AdCloseIcon = Box("Icon_AdCloseIcon", panel, {1.0f, 1.0f}, {-18.0f, -18.0f}, {24.0f, 24.0f});
    Fill(view->Icon_AdCloseIcon, art::Panel(12, 12, 6, {0.9f, 0.2f, 0.2f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}));
    view->Icon_AdCloseIcon->AddComponent<sk::ui::Button>()->onClick.AddListener([self] {
        if (self) self->onNativeClose();
    });
    view->infoNative();
    group->SetActive(false);
}

}  // namespace

void AddHostObjects() {
    sk::GameObject* bridge = sk::GameObject::Create(host::DesktopAnswers::BridgeObject);
    bridge->AddComponent<ClientIdeMessage>();
    sk::GameObject* ads = Canvas("AdCanvas", 900);
    BuildNativeAdView(ads);
    BuildIconAdView(ads);
}

// Returns a canvas whose consent box, health advice and policy view are all switched off: JPP is
// given the first two and JPPDetails the third. The policy view is created last, so it lies over
// the other two.
sk::GameObject* BuildConsentScreen() {
    sk::GameObject* root = Canvas("ConsentCanvas", 800);
    auto* jpp = root->AddComponent<JPP>();
    sk::Ref<JPP> self(jpp);

    sk::GameObject* pp = Box("ppView", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 560.0f});
    Fill(pp, art::Panel(225, 140, 24, kPanelFill, kPanelRim));
    Label(pp, "ConsentTitle", Texts::Get("host.consent.title"), 44, {0.0f, 220.0f}, {840.0f, 60.0f});
    Label(pp, "ConsentBody", Texts::Get("host.consent.body"), 30, {0.0f, 60.0f}, {820.0f, 240.0f},
          sk::ui::TextAnchor::UpperLeft);
    // The policy link tells the host and opens the policy text the host hands back.
    auto* link =
        PushButton(pp, "ConsentPolicy", Texts::Get("host.consent.policy"), {0.0f, -110.0f}, {420.0f, 60.0f});
    PushButton(pp, "ConsentRefuse", Texts::Get("host.consent.refuse"), {-200.0f, -210.0f}, {320.0f, 72.0f})
        ->onClick.AddListener([self] {
            if (self) self->onExit();
        });
    PushButton(pp, "ConsentAccept", Texts::Get("host.consent.accept"), {200.0f, -210.0f}, {320.0f, 72.0f})
        ->onClick.AddListener([self] {
            if (self) self->onEnter();
        });
    pp->SetActive(false);
    jpp->ppView = pp;

    // The advice covers the whole window, whatever its shape.
    sk::GameObject* hd = sk::ui::CreateFilling("hdView", root);
    Fill(hd, nullptr, {0.04f, 0.07f, 0.14f, 1.0f});
    Label(hd, "HealthTitle", Texts::Get("host.health.title"), 52, {0.0f, 120.0f}, {1000.0f, 70.0f});
    Label(hd, "HealthBody", Texts::Get("host.health.body"), 34, {0.0f, -10.0f}, {900.0f, 160.0f});
    hd->SetActive(false);
    jpp->hdView = hd;

    jpp->AGE = Box("AGE", hd, {1.0f, 1.0f}, {-90.0f, -90.0f}, {120.0f, 120.0f});
    Fill(jpp->AGE, nullptr);
    jpp->AGE->SetActive(false);
    // The order matters: the pictures are appended as green, blue, amber and red, so they take
    // indices 0 to 3 in JPP's array.
    const glm::vec4 ratings[] = {{0.2f, 0.7f, 0.3f, 1.0f},
                                 {0.2f, 0.5f, 0.9f, 1.0f},
                                 {0.95f, 0.7f, 0.1f, 1.0f},
                                 {0.85f, 0.2f, 0.2f, 1.0f}};
    for (const glm::vec4& colour : ratings)
        jpp->AGEImgArr.push_back(art::Panel(60, 60, 12, colour, {1, 1, 1, 1}));
    jpp->SCI_author = Label(hd, "SCI_author", "", 24, {0.0f, -300.0f}, {1100.0f, 32.0f})->GetGameObject();
    jpp->SCI_number = Label(hd, "SCI_number", "", 24, {0.0f, -340.0f}, {1100.0f, 32.0f})->GetGameObject();
    jpp->SCI_author->SetActive(false);
    jpp->SCI_number->SetActive(false);

    auto* details = root->AddComponent<JPPDetails>();
    sk::Ref<JPPDetails> detailsRef(details);
    sk::GameObject* policy = Box("PolicyView", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 680.0f});
    Fill(policy, art::Panel(250, 170, 24, kPanelFill, kPanelRim));
    details->contetText =
        Label(policy, "PolicyText", "", 26, {0.0f, 30.0f}, {920.0f, 540.0f}, sk::ui::TextAnchor::UpperLeft);
    // The track shares the text's height of 540 and offset of 30, so the bar runs exactly beside
    // it; it covers x 472 to 488, clear of the text, which ends at 460.
    sk::GameObject* track = Box("PolicyScroll", policy, {1.0f, 0.5f}, {-20.0f, 30.0f}, {16.0f, 540.0f});
    Fill(track, nullptr, {1.0f, 1.0f, 1.0f, 0.15f});
    sk::GameObject* handle = Box("PolicyScrollHandle", track, {0.5f, 0.5f}, {0.0f, 0.0f}, {16.0f, 80.0f});
    Fill(handle, nullptr, {1.0f, 1.0f, 1.0f, 0.6f});
    details->scrollView = track->AddComponent<sk::ui::ScrollBar>();
    details->scrollView->direction = sk::ui::ScrollBar::Direction::BottomToTop;
    details->scrollView->handleRect = handle->GetComponent<sk::ui::RectTransform>();
    PushButton(policy, "PolicyClose", Texts::Get("host.policy.close"), {0.0f, -290.0f}, {240.0f, 64.0f})
        ->onClick.AddListener([detailsRef] {
            if (detailsRef) detailsRef->hide();
        });
    policy->SetActive(false);
    details->View = policy;
    // Attached only now because the listener needs the Ref to JPPDetails, which did not exist when
    // the link was made. Each component is tested on its own, so one being gone does not stop the
    // other's call.
    link->onClick.AddListener([self, detailsRef] {
        if (self) self->showPP();
        if (detailsRef) detailsRef->show();
    });
    return root;
}

// Adds the host objects itself, then makes a canvas that both carries the component and is the
// view it controls.
void BuildPrivacyPolicy() {
    AddHostObjects();
    sk::GameObject* root = Canvas("PrivacyPolicy", 0);
    root->AddComponent<JPrivacyPolicy>()->view = root;
}

}  // namespace scenes
