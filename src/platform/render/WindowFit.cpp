/*
 * Shrinks a requested size by one common factor until it fits the usable area less the decoration.
 * 2000x2000 on 1920x1040 with 40 kept free scales by 0.5 to 1000x1000.
 */
#include "platform/render/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace sk {

WindowSize FitWindowSize(WindowSize wanted, WindowSize usable, int decoration) {
    const int roomWidth = usable.width;
    const int roomHeight = usable.height - decoration;
    if (roomWidth <= 0 || roomHeight <= 0 || wanted.width <= 0 || wanted.height <= 0) return wanted;
    const double scale =
        std::min({1.0, double(roomWidth) / wanted.width, double(roomHeight) / wanted.height});
    if (scale >= 1.0) return wanted;
    return {std::max(1, int(std::floor(wanted.width * scale))),
            std::max(1, int(std::floor(wanted.height * scale)))};
}

}  // namespace sk
