/*
 * Matches the host's event text exactly against the JOperate texts and puts an active copy of the
 * chosen template under this object.
 */
#include "host/JOperateFunction.h"

#include "host/JOperate.h"
#include "platform/core/Log.h"

void JOperateFunction::AcceptOperate(const std::string& type) {
    sk::log::Info("host operation event \"{}\"", type.substr(0, 80));
    const sk::Template* chosen = nullptr;
    // An unset template counts as no match, so its event is only logged.
    if (type == JOperate::LBR && LBR) chosen = &LBR;
    if (type == JOperate::RP && RP) chosen = &RP;
    if (!chosen) return;
    sk::GameObject* copy = sk::Instantiate(*chosen, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &GetTransform());
    copy->SetActive(true);
}
