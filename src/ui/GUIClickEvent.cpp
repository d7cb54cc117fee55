/*
 * Turns touches or mouse buttons into named clicks on images and fits images and texts to the
 * canvas size. OnEnable gathers the elements and Start scales them. In Update a press records the
 * topmost image's object in _ref and shows an effect, and a release hit-tests again; the name goes
 * to ClickEventManager only if the topmost object is still the one in _ref. The press and release
 * tests share _tempTexture as a scratch list, so each leaves it empty for the other. After
 * AfterClick, releases are ignored for a second.
 */
#include "ui/GUIClickEvent.h"

#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "state/StaticVariables.h"
#include "ui/ClickEventManager.h"

namespace {

template <class T>
std::vector<sk::Ref<T>> AllOnActiveCanvases() {
    std::vector<sk::Ref<T>> found;
    // Only root canvases are searched: the search through children already covers nested canvases,
    // whose elements would otherwise be listed twice.
    for (sk::ui::Canvas* canvas : sk::ui::Canvas::All())
        if (canvas->IsRootCanvas())
            for (T* t : canvas->GetGameObject()->GetComponentsInChildren<T>()) found.push_back(t);
    return found;
}

// Finds the first object with this name under the same parent. An object without a parent gets
// null, even if other top-level objects carry the name.
sk::GameObject* Sibling(const sk::GameObject& self, const std::string& name) {
    const sk::Transform* parent = self.GetTransform().Parent();
    if (!parent) return nullptr;
    for (sk::Transform* child : parent->Children())
        if (child->Owner()->Name() == name) return child->Owner();
    return nullptr;
}

bool ParentActive(const sk::GameObject& o) {
    const sk::Transform* parent = o.GetTransform().Parent();
    // An object without a parent counts as having an active one, so top-level images can be
    // clicked.
    return !parent || parent->Owner()->ActiveInHierarchy();
}

}  // namespace

const sk::MethodTable& GUIClickEvent::Methods() const {
    static const auto table = sk::MethodTable().Add("After1", &GUIClickEvent::After1);
    return table;
}

void GUIClickEvent::OnEnable() {
    checkZVal = true;
    // With manualButtonAdd the list is left to AddGuiButtonsToList.
    if (!manualButtonAdd) _textures = AllOnActiveCanvases<sk::ui::Image>();
    if (sk::GameObject* selection = Sibling(*GetGameObject(), "SelectionEffect"))
        _selectedTexture = selection->GetComponent<sk::ui::Image>();
    if (sk::GameObject* audio = Sibling(*GetGameObject(), "AudioEffect"))
        _audioSource = audio->GetComponent<sk::AudioSource>();
    _textGui = AllOnActiveCanvases<sk::ui::Text>();
    // The first instance enabled becomes the shared one that ClickEventManager reaches; a later
    // one does not replace it.
    if (!_events) _events = this;
}

void GUIClickEvent::OnDisable() {
    _events = nullptr;
    // Drops entries added by hand as well, so they have to be added again after the component is
    // re-enabled.
    _textures.clear();
}

glm::vec2 GUIClickEvent::ScreenInUnits(const sk::ui::Image& image) const {
    const sk::ui::Canvas* canvas = image.GetRectTransform()->GetCanvas();
    const auto* root = canvas ? canvas->GetGameObject()->GetComponent<sk::ui::RectTransform>() : nullptr;
    // Falls back to a fixed 1280 by 800 when the image has no canvas or the canvas has no
    // RectTransform.
    return root ? root->Size() : glm::vec2(1280.0f, 800.0f);
}

// Scales a size laid out for the design page to the real canvas: with a page width of 1280 and a
// canvas 1920 wide, an image 128 wide becomes 192. It overwrites the size it reads, so a second
// call on the same image would scale it again. Images without a sprite or tagged "NotUi" keep
// their size.
void GUIClickEvent::SizeImage(sk::ui::Image& image) const {
    if (!image.sprite || image.GetGameObject()->CompareTag("NotUi")) return;
    sk::ui::RectTransform* rect = image.GetRectTransform();
    const glm::vec2 size = rect->Size();
    // In the web build, images of these two widths get one fixed size, whatever the canvas
    // measures.
    if (_webBuild && (size.x == 1280.0f || size.x == 1024.0f)) {
        rect->SetSize({960.0f, 600.0f});
        return;
    }
    const glm::vec2 screen = ScreenInUnits(image);
    rect->SetSize({size.x / GUIPageWidth * screen.x, size.y / GUIPageHeight * screen.y});
}

void GUIClickEvent::Start() {
    for (const auto& image : _textures)
        if (image) SizeImage(*image);
    if (_selectedTexture) _selectedTexture->SetEnabled(false);
    for (const auto& text : _textGui) {
        if (!text) continue;
        const sk::ui::Canvas* canvas = text->GetRectTransform()->GetCanvas();
        const auto* root = canvas ? canvas->GetGameObject()->GetComponent<sk::ui::RectTransform>() : nullptr;
        const float width = root ? root->Size().x : GUIPageWidth;
        // Equals fontSize * width / GUIPageWidth, cut to a whole number: size 15 on a 1280 page
        // shown 1920 wide gives 22.5, stored as 22.
        text->fontSize = static_cast<int>(width / (GUIPageWidth / static_cast<float>(text->fontSize)));
        if (_newFont) text->font = _newFont;
    }
}

void GUIClickEvent::Update() {
    const int count = sk::Input::TouchCount();
    if (!StaticVariables::forMobile)
        for (int i = 0; i < count; ++i) {
            const sk::Touch t = sk::Input::GetTouch(i);
            // The first real touch switches to touch input, and nothing in this method switches
            // back. Touches made from the mouse are left out, or a desktop click would end mouse
            // handling.
            if (t.phase == sk::TouchPhase::Began && !t.mouse) StaticVariables::forMobile = true;
        }
    if (StaticVariables::forMobile) {
        for (int i = 0; i < count; ++i)
            if (const sk::Touch t = sk::Input::GetTouch(i); t.phase == sk::TouchPhase::Began)
                SetSelectedTexture(t.position);
        // Runs after all presses of the frame, since the fingers share one _ref and a release is
        // compared with the latest press.
        for (int i = 0; i < count; ++i)
            if (const sk::Touch t = sk::Input::GetTouch(i); t.phase == sk::TouchPhase::Ended)
                Release(t.position);
        // Keeps the mouse code below from handling the same tap a second time.
        return;
    }
    if (sk::Input::GetMouseButtonDown(0)) SetSelectedTexture(sk::Input::MousePosition());
    if (sk::Input::GetMouseButtonUp(0)) Release(sk::Input::MousePosition());
}

bool GUIClickEvent::Hit(const sk::ui::Image& image, glm::vec2 position) const {
    return image.GetRectTransform()->ContainsScreenPoint(position);
}

// The largest world z wins. Equal depths keep the image that was added first, and an empty list
// gives null.
sk::ui::Image* GUIClickEvent::Topmost() const {
    sk::ui::Image* top = nullptr;
    for (sk::ui::Image* image : _tempTexture)
        if (!top || image->GetTransform().Position().z > top->GetTransform().Position().z) top = image;
    return top;
}

// Collects the images under the press, plays the click sound for those that qualify, and applies
// one effect to the topmost. Tag "DontSelect" comes before the effect modes, so such an object is
// remembered for the release without changing its look.
void GUIClickEvent::SetSelectedTexture(glm::vec2 inputPos) {
    for (const auto& ref : _textures) {
        sk::ui::Image* image = ref.Get();
        if (!image || !Hit(*image, inputPos)) continue;
        sk::GameObject& o = *image->GetGameObject();
        if (o.CompareTag("BG") || !image->Enabled() || o.CompareTag("Blood")) continue;
        const sk::Transform* parent = o.GetTransform().Parent();
        bool sound = false;
        if (parent) {
            // A transparent image, one under an inactive parent, or a direct child of "BOARD" is
            // skipped with no sound.
            if (!parent->Owner()->ActiveInHierarchy() || parent->Owner()->Name() == "BOARD" ||
                image->color.a == 0.0f)
                continue;
            _tempTexture.push_back(image);
            sound = true;
        } else {
            if (image->color.a != 0.0f) _tempTexture.push_back(image);
            sound = o.ActiveInHierarchy();
        }
        if (sound && _audioSource) _audioSource->Play();
    }
    if (_tempTexture.empty()) return;
    sk::ui::Image* top = Topmost();
    sk::GameObject* topObject = top->GetGameObject();
    // A "BOARD" on top absorbs the press: it gets no effect and _ref is not changed.
    if (topObject->Name() != "BOARD") {
        if (topObject->CompareTag("DontSelect")) {
            _ref = topObject;
        } else if (popupEffect) {
            // During the block after AfterClick the scale is left alone, though the object is
            // still remembered.
            if (!clickedNow) topObject->GetTransform().SetLocalScale({0.02f, 0.02f, 1.0f});
            _ref = topObject;
        } else if (alphaFadeEffect) {
            glm::vec4 c = _tempTexture.front()->color;
            c.a = 0.1f;
            top->color = c;
            _ref = topObject;
        } else if (_selectedTexture) {
            _selectedTexture->SetEnabled(true);
            _selectedTexture->GetRectTransform()->SetSize(top->GetRectTransform()->Size());
            _selectedTexture->GetTransform().SetParent(&topObject->GetTransform(), false);
            _selectedTexture->GetTransform().SetLocalPosition({0.0f, 0.0f, 10.0f});
        }
    }
    _tempTexture.clear();
}

void GUIClickEvent::Release(glm::vec2 inputPos) {
    if (_selectedTexture && _selectedTexture->Enabled()) _selectedTexture->SetEnabled(false);
    // Ignores the time scale so the effect also plays on paused screens.
    if (_ref && !_ref->CompareTag("DontSelect"))
        sk::Tween::ScaleTo(_ref.Get(), {{"x", 0.001f},
                                        {"y", 0.001f},
                                        {"easeType", sk::Ease::easeOutElastic},
                                        {"time", 0.4f},
                                        {"ignoretimescale", true}});
    if (clickedNow) return;
    // While the game is paused the click is resolved at once, without the 0.3 second wait in
    // CallFunction.
    if (sk::Time::TimeScale() == 0.0f) {
        ClickEventManager::CheckGUIClick(CheckClick(inputPos));
        _ref = nullptr;
        return;
    }
    StartRoutine(CallFunction(inputPos));
}

// Takes the position by value because the coroutine uses it after the wait. The hit test runs
// after the wait too, so an image hidden in the meantime no longer counts. _ref is cleared only
// afterwards, since CheckClick compares against it.
sk::Routine GUIClickEvent::CallFunction(glm::vec2 position) {
    co_await sk::WaitForSeconds{0.3f};
    ClickEventManager::CheckGUIClick(CheckClick(position));
    _ref = nullptr;
}

// Stricter than the press test: the image also needs a sprite and must itself be active. Returns
// the name only when the topmost hit is the pressed object, so pressing one button and releasing
// over another gives an empty string.
std::string GUIClickEvent::CheckClick(glm::vec2 inputPos) {
    _tempTexture.clear();
    for (const auto& ref : _textures) {
        sk::ui::Image* image = ref.Get();
        if (!image || !Hit(*image, inputPos)) continue;
        const sk::GameObject& o = *image->GetGameObject();
        if (o.CompareTag("BG") || !image->sprite || !image->Enabled() || o.CompareTag("Blood") ||
            !o.ActiveInHierarchy() || image->color.a == 0.0f || !ParentActive(o))
            continue;
        _tempTexture.push_back(image);
    }
    if (_tempTexture.empty()) return {};
    _selected = Topmost()->GetGameObject();
    _tempTexture.clear();
    if (_ref && _selected == _ref) return _selected->Name();
    return {};
}

// Transparency is checked only here, when adding: an image with alpha 0 is refused and does not
// join the list if it becomes visible later. Images added after Start are not scaled by SizeImage.
void GUIClickEvent::AddGuiButtonsToList(sk::ui::Image* _tex) {
    if (_tex && _tex->color.a != 0.0f) _textures.push_back(_tex);
}

void GUIClickEvent::AfterClick() {
    clickedNow = true;
    // Scheduled by name, so "After1" must stay in the table that Methods returns; otherwise
    // clickedNow would stay set and releases would remain blocked.
    Invoke("After1", 1.0f);
}

void GUIClickEvent::After1() {
    clickedNow = false;
}
