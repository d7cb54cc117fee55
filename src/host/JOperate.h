// The operation events the host may announce (the texts it sends).
#pragma once

struct JOperate {
    static constexpr const char* LBR = "Lucky bag rain";
    static constexpr const char* RP = "Random props";
};
