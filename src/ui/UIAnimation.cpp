#include "ui/UIAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"

const sk::MethodTable& UIAnimation::Methods() const {
    static const auto table = sk::MethodTable().Add("AnimateTexture", &UIAnimation::AnimateTexture);
    return table;
}

void UIAnimation::Start() {
    if (!_target) _target = GetGameObject();
    if (fromStart) StartRoutine(ChangeTexture());
}

void UIAnimation::AnimateTexture() {
    StartRoutine(ChangeTexture());
}

sk::Routine UIAnimation::ChangeTexture() {
    for (size_t i = 0; i < _loading.size(); ++i) {
        if (sprites) {
            if (_spriteTarget) _spriteTarget->sprite = _loading[i];
        } else {
            ChangeTexture(static_cast<int>(i));
        }
        co_await sk::WaitForSeconds{delay};
    }
    if (!loop) co_return;
    if (_loading.empty()) {
        sk::log::Error("UIAnimation on '{}': a looping animation needs at least one frame; it stops",
                       GetGameObject()->Name());
        co_return;
    }
    StartRoutine(ChangeTexture());
}

void UIAnimation::ChangeTexture(int number) {
    if (number < 0 || static_cast<size_t>(number) >= _loading.size()) return;
    const std::shared_ptr<sk::ui::Sprite>& frame = _loading[static_cast<size_t>(number)];
    sk::ui::Image* image = _target ? _target->GetComponent<sk::ui::Image>() : nullptr;
    if (!frame || !frame->texture || !image) return;
    std::shared_ptr<sk::Texture> copy = TextureToTexture2D(frame->texture);
    const sk::Rect whole(0.0f, 0.0f, static_cast<float>(copy->Width()), static_cast<float>(copy->Height()));
    image->sprite = sk::ui::Sprite::Create(copy, whole, glm::vec2(0.0f));
}

std::shared_ptr<sk::Texture> UIAnimation::TextureToTexture2D(const std::shared_ptr<sk::Texture>& texture) {
    // The engine draws the source through a temporary render target and reads it back when a GL context
    // is up (and copies the pixels when there is none); the copy is RGBA8 like every texture.
    std::shared_ptr<sk::Texture> copy = texture->ReadableCopy();
    // A flip-book frame is shown at one size: no mipmaps.
    if (copy->filter == sk::FilterMode::Trilinear) copy->filter = sk::FilterMode::Bilinear;
    return copy;
}
