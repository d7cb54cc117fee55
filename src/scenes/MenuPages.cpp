/*
 * Two hidden pages are built here, one to pick or buy a plane and one to pick a level. Each
 * builder puts a controller component on the page first, then creates the widgets, hands them to
 * the controller's fields and routes the clicks back to its methods. The controllers' lists are
 * matched by position, so they are filled in catalogue or level order, while the clicks pass
 * numbers that start at 1. The caller decides when a returned page is shown.
 */
#include "scenes/MenuPages.h"

#include <cstdio>
#include "flight/PlaneCatalog.h"
#include "frontend/FlightSelection.h"
#include "frontend/LevelSelctions.h"
#include "missions/LevelFile.h"
#include "platform//gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollBar.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiLayer.h"
#include "scenes/MenuArt.h"
#include "scenes/MenuUi.h"
#include "state/SettingsKeys.h"
#include "ui/ScrollList.h"
#include "ui/Texts.h"

namespace scenes {
namespace {

using menu::Box;
using menu::CaptionButton;
using menu::Label;

const glm::vec4 kGold{0.95f, 0.62f, 0.12f, 0.95f};
const glm::vec4 kGreen{0.16f, 0.62f, 0.3f, 0.95f};
const glm::vec4 kBlue{0.12f, 0.3f, 0.6f, 0.9f};
const glm::vec4 kNight{0.04f, 0.08f, 0.18f, 0.8f};
const glm::vec4 kRim{0.95f, 0.85f, 0.5f, 0.95f};

// The parent may also be a page: the notice below uses this to cover the whole page it belongs to.
sk::GameObject* Page(const char* name, sk::GameObject* canvas) {
    return sk::ui::CreateFilling(name, canvas);
}

// The coin balance in the top right corner; returns its number label.
sk::ui::Text* CoinPanel(const char* name, sk::GameObject* page) {
    sk::GameObject* panel =
        Box(name + std::string("Panel"), page, {1.0f, 1.0f}, {-170.0f, -56.0f}, {300.0f, 72.0f});
    menu::Paint(panel, kNight, kRim);
    Box(name + std::string("Icon"), panel, {0.0f, 0.5f}, {38.0f, 0.0f}, {48.0f, 48.0f})
        ->AddComponent<sk::ui::Image>()
        ->sprite = art::Coin(64);
    auto* label = Label(name, panel, {0.5f, 0.5f}, {26.0f, 0.0f}, {220.0f, 60.0f}, "", 36);
    label->color = {1.0f, 0.88f, 0.4f, 1.0f};
    return label;
}

void Title(const char* name, sk::GameObject* page, const char* key) {
    auto* title = Label(name, page, {0.5f, 1.0f}, {0.0f, -56.0f}, {700.0f, 80.0f}, Texts::Get(key), 52);
    title->color = {1.0f, 1.0f, 1.0f, 1.0f};
}

// Builds the notice hidden and returns it, so that its owner can switch it on; the OK button only
// switches it off again.
sk::GameObject* NotEnoughNotice(sk::GameObject* page) {
    sk::GameObject* notice = Page("Notenough", page);
    notice->AddComponent<sk::ui::Image>()->color = {0.0f, 0.0f, 0.0f, 0.55f};  // catches clicks behind it
    sk::GameObject* panel = Box("NotenoughPanel", notice, {0.5f, 0.5f}, {0.0f, 20.0f}, {620.0f, 300.0f});
    menu::Paint(panel, {0.1f, 0.14f, 0.28f, 0.97f}, kRim);
    Label("NotenoughText", panel, {0.5f, 0.5f}, {0.0f, 50.0f}, {560.0f, 140.0f},
          Texts::Get("plane.notenough"), 38);
    auto* ok = CaptionButton("NotenoughOK", panel, {0.5f, 0.0f}, {0.0f, 70.0f}, {220.0f, 76.0f},
                             Texts::Get("plane.ok"), kGreen);
    // The handler keeps a Ref and tests it, so a click that comes after the notice is destroyed
    // does nothing.
    sk::Ref<sk::GameObject> shown(notice);
    ok->onClick.AddListener([shown] {
        if (shown) shown->SetActive(false);
    });
    notice->SetActive(false);
    return notice;
}

}  // namespace

// `selectName` becomes the object name of the select button, so a caller can give that button its
// own click name. `backdrops` may come without a showroom; the page is still built, but with no
// plane models to move.
sk::GameObject* BuildPlanePage(sk::GameObject* canvas, const MenuBackdrops& backdrops,
                               const char* selectName) {
    sk::GameObject* page = Page("UpgradePage", canvas);
    auto* selection = page->AddComponent<::FlightSelection>();
    Title("UpgradeTitle", page, "plane.title");
    selection->totalscore = CoinPanel("PlaneCoins", page);

    auto* previous =
        CaptionButton("PreviousButton", page, {0.0f, 0.5f}, {90.0f, 20.0f}, {110.0f, 110.0f}, "<", kBlue);
    auto* next =
        CaptionButton("NextButton", page, {1.0f, 0.5f}, {-90.0f, 20.0f}, {110.0f, 110.0f}, ">", kBlue);
    // The handlers capture the bare component pointer. It sits on the page that holds the buttons,
    // so they must not be moved to an object that outlives the page.
    previous->onClick.AddListener([selection] { selection->PreviousButtonClick(); });
    next->onClick.AddListener([selection] { selection->NextButtonClick(); });
    selection->previousBtn = previous->GetGameObject();
    selection->nextBtn = next->GetGameObject();

    sk::GameObject* price = Box("PricePanel", page, {0.5f, 0.0f}, {0.0f, 210.0f}, {340.0f, 64.0f});
    menu::Paint(price, kNight, kRim);
    Box("PriceIcon", price, {0.0f, 0.5f}, {40.0f, 0.0f}, {44.0f, 44.0f})
        ->AddComponent<sk::ui::Image>()
        ->sprite = art::Coin(64);
    selection->flightCost = Label("FlightCost", price, {0.5f, 0.5f}, {20.0f, 0.0f}, {260.0f, 56.0f}, "", 36);
    selection->flightCost->color = {1.0f, 0.88f, 0.4f, 1.0f};

    // Buy and select take exactly the same place and both start active. The controller gets both
    // objects below, since only one of them can sensibly be seen at a time.
    auto* buy = CaptionButton("BuyButton", page, {0.5f, 0.0f}, {0.0f, 130.0f}, {300.0f, 80.0f},
                              Texts::Get("plane.buy"), kGold);
    auto* select = CaptionButton(selectName, page, {0.5f, 0.0f}, {0.0f, 130.0f}, {300.0f, 80.0f},
                                 Texts::Get("plane.select"), kGreen);
    buy->onClick.AddListener([selection] { selection->OnPurchaseFlight(); });
    select->onClick.AddListener([selection] { selection->SelectFlightClick(); });
    selection->buyButton = buy->GetGameObject();
    selection->playButton = select->GetGameObject();

    // One quick pick per plane; the click names "Board1".."Board10" show that plane at once.
    const auto& planes = PlaneCatalog::All();
    for (int i = 0; i < static_cast<int>(planes.size()); ++i) {
        // Centres the row whatever the number of planes: with ten, the offsets run from (0 - 4.5)
        // * 70 = -315 to (9 - 4.5) * 70 = 315.
        const float x = (i - (static_cast<int>(planes.size()) - 1) * 0.5f) * 70.0f;
        auto* board = CaptionButton("Board" + std::to_string(i + 1), page, {0.5f, 0.0f}, {x, 48.0f},
                                    {60.0f, 52.0f}, std::to_string(i + 1), kBlue);
        // `i` is captured by value, so each button keeps its own plane; SetFlight gets the number
        // shown on the button, not the list index.
        board->onClick.AddListener([selection, i] { selection->SetFlight(i + 1); });
    }

    // costs[i] and flights[i] must mean the same plane. Both follow the catalogue, because the
    // showroom adds its models under flightsParent in that order; any other child put there would
    // shift the pairing.
    for (const PlaneRecord& plane : planes) selection->costs.push_back(static_cast<float>(plane.price));
    if (backdrops.flightsParent)
        for (size_t i = 0; i < backdrops.flightsParent->GetTransform().ChildCount(); ++i)
            selection->flights.push_back(backdrops.flightsParent->GetTransform().GetChild(i)->Owner());
    selection->flightsParent = backdrops.flightsParent;
    selection->cameraParent = backdrops.cameraParent;
    // Made after the other widgets so that it comes last among the page's children and lies over
    // them.
    selection->Notenough = NotEnoughNotice(page);
    page->SetActive(false);
    return page;
}

sk::GameObject* BuildLevelPage(sk::GameObject* canvas) {
    sk::GameObject* page = Page("LevelSelectionPage", canvas);
    auto* levels = page->AddComponent<LevelSelctions>();
    Title("LevelTitle", page, "levelselect.title");
    levels->totalScore = CoinPanel("LevelCoins", page);

    constexpr float kPitch = 200.0f;
    constexpr float kWindow = 1000.0f;
    // One pitch per level, so the list is wider than the window once there are more than five:
    // 1000 / 200 cards fit at a time.
    const float span = kPitch * keys::LevelCount;
    sk::GameObject* window = Box("LevelWindow", page, {0.5f, 0.5f}, {0.0f, 20.0f}, {kWindow, 260.0f});
    sk::GameObject* list = Box("LevelList", window, {0.5f, 0.5f}, {0.0f, 0.0f}, {span, 260.0f});
    for (int n = 1; n <= keys::LevelCount; ++n) {
        // "Level" and two characters of the number: the click name carries the level.
        char name[16];
        std::snprintf(name, sizeof name, "Level%02d", n);
        // Cards are placed from the list's centre. With ten levels span is 2000, so the first
        // stands at -900 and the last at 900, each half a pitch from the list's end.
        const float x = (n - 1) * kPitch - (span - kPitch) * 0.5f;
        sk::GameObject* card = Box(name, list, {0.5f, 0.5f}, {x, 0.0f}, {176.0f, 220.0f});
        // The lock is the button's first child, under the number.
        sk::GameObject* lock =
            Box(std::string(name) + "Lock", card, {0.5f, 0.5f}, {0.0f, -40.0f}, {100.0f, 100.0f});
        auto* lockImage = lock->AddComponent<sk::ui::Image>();
        lockImage->sprite = art::Padlock(96);
        // The padlock lies over the middle of the card; without this it would take the clicks
        // meant for the button.
        lockImage->raycastTarget = false;
        menu::Paint(card, kBlue, kRim, true);
        auto* button = card->AddComponent<sk::ui::Button>();
        Label(std::string(name) + "Number", card, {0.5f, 1.0f}, {0.0f, -56.0f}, {160.0f, 90.0f},
              std::to_string(n), 64);
        button->onClick.AddListener([levels, n] { levels->OnLevelSelect(n); });
        // The card's own image, not the padlock's. It goes in at index n - 1 together with the
        // reward below, so the two lists must grow in step.
        levels->allLevels.push_back(button->GetGameObject()->GetComponent<sk::ui::Image>());
        // Level n is entry n - 1, so the level file list must hold at least keys::LevelCount
        // entries in level order.
        levels->levelsScores.push_back(LevelFile::All()[n - 1].reward);
    }

    sk::GameObject* track = Box("StageScrollbar", page, {0.5f, 0.5f}, {0.0f, -150.0f}, {kWindow, 28.0f});
    menu::Paint(track, kNight, kRim, true);
    sk::GameObject* handle = Box("StageScrollHandle", track, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 28.0f});
    menu::Paint(handle, kGold, kRim);
    auto* bar = track->AddComponent<sk::ui::ScrollBar>();
    bar->handleRect = handle->GetComponent<sk::ui::RectTransform>();
    // The handle's share of the track is the share of the list that is visible: 1000 / 2000 = 0.5
    // for ten levels.
    bar->SetSize(kWindow / span);
    levels->myScrollviewBar = bar;
    // The scroller and the level controller share one bar. Window and span must be the values the
    // cards were laid out with, or the scroll range would no longer match the row of cards.
    auto* scroll = window->AddComponent<ScrollList>();
    scroll->content = list;
    scroll->bar = bar;
    scroll->window = kWindow;
    scroll->span = span;

    Label("LevelHint", page, {0.5f, 0.0f}, {0.0f, 120.0f}, {1000.0f, 60.0f}, Texts::Get("levelselect.hint"),
          30);
    page->SetActive(false);
    return page;
}

}  // namespace scenes
