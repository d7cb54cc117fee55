#include "platform/gui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace sk::ui {
namespace {
// Walks the groups from the object up, until one that ignores its parents; false when any says no.
template <class Test>
bool AllGroups(const GameObject& object, Test test) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (const CanvasGroup* g : t->Owner()->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!test(*g)) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}
}  // namespace

bool GroupRules::Interactable(const GameObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool GroupRules::BlocksRaycasts(const GameObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace sk::ui
