// Leaving the flying scene for the main menu, through the loading scene.
#pragma once

void LeaveForMenu();
