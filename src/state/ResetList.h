// Every static value of the game, back to blank: what a fresh process would have. Installed as the engine's
// reset hook, so each engine made afterwards starts the game from nothing. A class with statics groups them
// in one struct with default member initialisers and joins the list with one line.
#pragma once

namespace state {

void ResetGameStatics();
// Makes every engine created from now on run ResetGameStatics first.
void InstallResetList();

}  // namespace state
