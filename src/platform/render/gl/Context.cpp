#include "platform/render/gl/Context.h"

#include "platform/render/gl/Device.h"

namespace sk::gl {
namespace {
// The GL context is the process's (one window at a time), not a run's: engines come and go within it.
int g_generation = 0;
int g_lastGeneration = 0;
bool g_es = false;
}  // namespace

int ContextGeneration() {
    return g_generation;
}
bool ContextAlive() {
    return g_generation != 0;
}
bool ContextIsEs() {
    return g_es;
}

void OnContextCreated(bool es) {
    g_generation = ++g_lastGeneration;
    g_es = es;
}

void OnContextDestroying() {
    Device::Destroy();
    g_generation = 0;
}

}  // namespace sk::gl
