/*
 * Asks for the channel settings at start and switches the icons' objects by showAdIcon, looking
 * the icons up when the reply comes, not before.
 */
#include "host/AdShowIcon.h"

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "host/HostMessages.h"

void AdShowIcon::Start() {
    ClientIdeSystem::Control(std::string(ClientIde::ChannelInfo),
                             ClientIdeSystem::ChannelReply([](const ChannelObj& channel) {
                                 for (AdShowIcon* icon : host::AllLive<AdShowIcon>())
                                     icon->GetGameObject()->SetActive(channel.showAdIcon);
                             }));
}
