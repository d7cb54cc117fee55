/*
 * Passes its own enabling and disabling on to the other object, if one is set.
 */
#include "ui/ShowWith.h"

void ShowWith::OnEnable() {
    if (other) other->SetActive(true);
}

void ShowWith::OnDisable() {
    if (other) other->SetActive(false);
}
