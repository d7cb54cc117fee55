// The sky's cloud field, baked once: three octaves of smooth value noise that tile seamlessly, so the sky
// shader reads one texel per pixel instead of working out the noise. Internal to platform/render.
#pragma once
#include <cstdint>
#include <vector>

namespace sk::render {

// `size` x `size` bytes, 0..255 for noise 0..1; the first octave has `cells` lattice cells across and each
// further one twice as many, at half the weight.
std::vector<uint8_t> TileableCloudNoise(int size, int cells);

}  // namespace sk::render
