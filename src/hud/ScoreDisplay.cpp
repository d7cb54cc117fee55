/*
 * Fills the score labels for levels 1 to 3 with a fixed total of 500 and time of 200, and updates
 * the saved best; other numbers do nothing.
 */
#include "hud/ScoreDisplay.h"

#include <string>

#include "platform/gui/Text.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"

void ScoreDisplay::Test(int number) {
    if (number < 1 || number > 3) return;
    const std::string key = keys::BestTimeLevel(number);
    _totalVal = 500;
    _bestVal = sk::PlayerPrefs::GetInt(key);
    _yourVal = 200;
    // Lower is better and 0 means none saved: 350 becomes 200, while 150 stays.
    if (_bestVal == 0 || _bestVal > 200) {
        _bestVal = 200;
        sk::PlayerPrefs::SetInt(key, 200);
    }
    if (_total) _total->text = std::to_string(_totalVal);
    if (_best) _best->text = std::to_string(_bestVal);
    if (_your) _your->text = std::to_string(_yourVal);
}
