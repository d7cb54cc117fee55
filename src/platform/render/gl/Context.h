// Which GL context is current. The window opens and closes it; everything else asks here before touching
// GL, so headless runs (no context at all) never call into GL. Internal to platform/render.
#pragma once

namespace sk::gl {

// A number that changes with every context; 0 while none is current.
int ContextGeneration();
bool ContextAlive();
// The context runs OpenGL ES (a "#version 300 es" shader header) rather than desktop GL 3.3 core.
bool ContextIsEs();

// Called by the window right after it made its context current.
void OnContextCreated(bool es);
// Called by the window just before it destroys its context: frees every GL object the backend holds.
void OnContextDestroying();

}  // namespace sk::gl
