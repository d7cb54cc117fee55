/*
 * Copies the bullet at the gun's own position on each new press; a copy without a Rigidbody gets
 * no push.
 */
#include "hud/Guns.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

void Guns::Update() {
    if (!bullet || !sk::Input::GetMouseButtonDown(0)) return;
    sk::GameObject* shot = sk::Instantiate(bullet, GetTransform().Position());
    if (auto* body = shot->GetComponent<sk::Rigidbody>())
        body->AddForce(GetTransform().Forward() * speed, sk::ForceMode::Impulse);
}
