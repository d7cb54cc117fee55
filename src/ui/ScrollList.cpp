/*
 * Turns the bar's value into an offset for the content, then hides each child that would stick out
 * of the window.
 */
#include "ui/ScrollList.h"

#include <cmath>

#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollBar.h"

void ScrollList::Start() {
    if (!bar) return;
    bar->onValueChanged.AddListener([this](float value) { Place(value); });
    Place(bar->Value());
}

void ScrollList::Place(float value) {
    if (!content) return;
    const float travel = std::max(0.0f, span - window);
    // With span 1600 and window 1000 the offset runs from 300 at value 0 to -300 at value 1. A row
    // narrower than the window has no travel and stays at the left edge.
    const float offset = (span - window) * 0.5f - value * travel;  // value 0: the first item at the left edge
    content->GetComponent<sk::ui::RectTransform>()->SetAnchoredPosition({offset, 0.0f});
    for (size_t i = 0; i < content->GetTransform().ChildCount(); ++i) {
        sk::GameObject* item = content->GetTransform().GetChild(i)->Owner();
        auto* rect = item->GetComponent<sk::ui::RectTransform>();
        const float centre = offset + rect->AnchoredPosition().x;
        // The extra half unit keeps an item that ends exactly at the window's edge from vanishing
        // through rounding.
        item->SetActive(std::abs(centre) + rect->Size().x * 0.5f <= window * 0.5f + 0.5f);
    }
}
