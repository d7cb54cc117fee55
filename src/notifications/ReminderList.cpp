/*
 * Prints the stored reminder schedule from a data folder's settings.db. It reads the reference
 * moment and the schedule text, sorts the parsed entries by send time, and takes each one's coins
 * through ReadReward.
 */
#include "notifications/ReminderList.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "notifications/ReminderReward.h"
#include "platform/push/Schedule.h"
#include "platform/storage/SettingsStore.h"
#include "state/SettingsKeys.h"

namespace notifications {

int PrintNotifications(const std::string& dataDir, std::ostream& out) {
    const std::string path = dataDir + "/settings.db";
    std::error_code error;
    // The error_code form does not throw; a path that cannot be examined is reported like a
    // missing store.
    if (!std::filesystem::exists(path, error)) {
        out << "reference: none\n";
        return 0;
    }
    auto store = sk::SettingsStore::OpenForReading(path);
    if (!store) {
        std::cerr << "skylark: --notifications: " << store.Error() << "\n";
        return 1;
    }
    const std::string reference = (*store)->GetString(keys::NotificationTime);
    out << "reference: " << (reference.empty() ? "none" : reference) << "\n";
    std::vector<sk::push::Scheduled> schedule =
        sk::push::ParseSchedule((*store)->GetString(sk::push::kScheduleKey));
    // Stable, so reminders with the same moment keep their stored order.
    std::stable_sort(schedule.begin(), schedule.end(),
                     [](const auto& a, const auto& b) { return a.sendAt < b.sendAt; });
    for (const sk::push::Scheduled& entry : schedule) {
        const RewardRead reward = ReadReward(entry.data);
        std::string text = entry.Body();
        // Line breaks and tabs inside a text would split the row or add columns.
        for (char& c : text)
            if (c == '\n' || c == '\t' || c == '\r') c = ' ';
        out << sk::push::FormatGeneral(entry.sendAt) << "\t"
            << (reward.coins ? std::to_string(*reward.coins) : std::string("-")) << "\t" << text << "\n";
    }
    return 0;
}

}  // namespace notifications
