/*
 * Polls two keys each frame and passes a press on to the button group, if set.
 */
#include "frontend/Trst.h"

#include "platform/input/Input.h"

void Trst::Update() {
    if (!_exitPage) return;
    if (sk::Input::GetKeyDown(sk::Key::D)) _exitPage->CallAllAnims();
    if (sk::Input::GetKeyDown(sk::Key::F)) _exitPage->ReverseAll();
}
