// A flip-book: shows the pictures of _loading one after another, `delay` seconds each, once or in a loop.
//
// UI-image mode (the default) shows every frame on _target's UI image through a fresh readable copy of
// the frame's texture, so each picture must sit on a texture of its own. Sprite mode (`sprites`) hands
// the pictures unchanged to _spriteTarget. The engine has no separate 2-D sprite renderer; a UI image is
// the thing that shows a picture as it is, so _spriteTarget is one (an image anywhere in the scene, not
// necessarily on _target). With no _spriteTarget the sprite mode just keeps time.
//
// A pass starts before the first frame with `fromStart`, or through AnimateTexture (a control can call it
// by name). A loop restarts at frame 0 right after the last frame's time is up; a looping pass over no
// frames at all would restart without ever waiting, so it logs an error and stops instead.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/gui/Image.h"
#include "platform/gui/Sprite.h"

namespace sk {
class Texture;
}

class UIAnimation : public sk::Component {
public:
    sk::Ref<sk::GameObject> _target;  // its own object when not set
    std::vector<std::shared_ptr<sk::ui::Sprite>> _loading;
    float delay = 0.1f;
    bool sprites = false;
    bool loop = false;
    bool fromStart = false;
    sk::Ref<sk::ui::Image> _spriteTarget;

    void Start() override;

    void AnimateTexture();
    // One pass through the frames.
    sk::Routine ChangeTexture();
    // Shows frame `number` on _target's image at once (UI-image mode), without waiting.
    void ChangeTexture(int number);

    const sk::MethodTable& Methods() const override;

private:
    static std::shared_ptr<sk::Texture> TextureToTexture2D(const std::shared_ptr<sk::Texture>& texture);
};
