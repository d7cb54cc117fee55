/*
 * Starts or reverses the motions of a group of UI elements together and switches the group's
 * backdrop along with the component. Start collects the children once, and both play methods walk
 * that list, so before Start they do nothing and children added later are not included.
 */
#include "ui/ButtonAnims.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Null when no backdrop is assigned or it has no MeshRenderer; callers test for it.
sk::MeshRenderer* BackdropRenderer(const sk::Ref<sk::GameObject>& backdrop) {
    return backdrop ? backdrop->GetComponent<sk::MeshRenderer>() : nullptr;
}

}  // namespace

const sk::MethodTable& ButtonAnims::Methods() const {
    static const auto table = sk::MethodTable()
                                  .Add("CallAllAnims", &ButtonAnims::CallAllAnims)
                                  .Add("ReverseAll", &ButtonAnims::ReverseAll);
    return table;
}

void ButtonAnims::Start() {
    const sk::Transform& t = GetTransform();
    _buttons.assign(t.ChildCount(), nullptr);
    for (size_t i = 0; i < t.ChildCount(); ++i)
        _buttons[i] = t.GetChild(i)->Owner()->GetComponent<MoveUIBase>();
    if (blackScreen)
        if (auto* r = BackdropRenderer(_blackTexture)) r->SetEnabled(true);
}

void ButtonAnims::OnEnable() {
    if (blackScreen)
        if (auto* r = BackdropRenderer(_blackTexture)) r->SetEnabled(true);
}

void ButtonAnims::OnDisable() {
    // Without blackScreen the backdrop is not this group's to switch, so its renderer is left as
    // it is.
    if (!blackScreen) return;
    if (auto* r = BackdropRenderer(_blackTexture); r && r->Enabled()) r->SetEnabled(false);
}

void ButtonAnims::CallAllAnims() {
    for (const auto& button : _buttons)
        if (button) button->CallStart();
}

void ButtonAnims::ReverseAll() {
    for (const auto& button : _buttons)
        if (button) button->Reverse();
}
