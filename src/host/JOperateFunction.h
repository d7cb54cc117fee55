// Runs an operation event the host announces: a copy of the event's template under this object.
#pragma once
#include <string>

#include "host/LiveComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

class JOperateFunction : public sk::Component, public host::Live<JOperateFunction> {
public:
    JOperateFunction() { Join(this); }
    sk::Template LBR;
    sk::Template RP;

    void AcceptOperate(const std::string& type);
};
