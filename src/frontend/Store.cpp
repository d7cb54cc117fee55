/*
 * Copies the shared total score into the label on enable or on request; a score change alone
 * redraws nothing.
 */
#include "frontend/Store.h"

#include "state/StaticVariables.h"

void Store::Start() {
    _instance = this;
}

void Store::OnEnable() {
    UpdateCoinText();
}

void Store::UpdateCoinText() {
    if (coinsText) coinsText->text = std::to_string(StaticVariables::totalScore);
}

void Store::AddDumyCoins(int /*coins*/) {
    UpdateCoinText();
}
