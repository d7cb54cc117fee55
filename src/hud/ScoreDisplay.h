// A score board of three numbers (total, best, yours), filled on demand for boards 1 to 3.
#pragma once
#include "platform/core/Component.h"

namespace sk::ui {
class Text;
}

class ScoreDisplay : public sk::Component {
public:
    sk::ui::Text* _total = nullptr;
    sk::ui::Text* _best = nullptr;
    sk::ui::Text* _your = nullptr;
    int _totalVal = 0;
    int _bestVal = 0;
    int _yourVal = 0;

    // Boards 1 to 3 show 500, the stored best time (200 when none or worse, which is then stored) and
    // 200; any other number leaves the board as it is.
    void Test(int number);
};
