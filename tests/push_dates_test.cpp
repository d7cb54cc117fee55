// The two date-and-time texts: what they look like, that a moment survives its text, and that anything
// but the exact form is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/push/DateText.h"

namespace {

using sk::push::TimePoint;

// 2026-12-24 18:05:09 UTC, a Thursday.
const TimePoint kMoment = std::chrono::system_clock::from_time_t(1798135509);

// Runs the test body in a fixed zone, and puts the old one back after.
class InZone {
public:
    // The old value is copied before setenv, which may invalidate the pointer from getenv. tzset
    // makes the C library take up the new zone for its local time functions.
    explicit InZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone() {
        // An empty text stands for a variable that was not set, so it is removed rather than set
        // to nothing.
        if (old_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", old_.c_str(), 1);
        tzset();
    }

private:
    std::string old_;
};

// Tokyo is nine hours ahead, so 18:05 becomes 03:05 on the 25th in local time, while the universal
// form must not move. The two zones nest: Tokyo's destructor brings back UTC, then the first one
// brings back the original zone.
TEST(DateText, WritesTheInvariantCulturesGeneralAndUniversalFullForms) {
    InZone zone("UTC");
    EXPECT_EQ(sk::push::FormatGeneral(kMoment), "12/24/2026 18:05:09");
    EXPECT_EQ(sk::push::FormatUniversalFull(kMoment), "Thursday, 24 December 2026 18:05:09");
    InZone tokyo("Asia/Tokyo");
    EXPECT_EQ(sk::push::FormatGeneral(kMoment), "12/25/2026 03:05:09") << "general is local time";
    EXPECT_EQ(sk::push::FormatUniversalFull(kMoment), "Thursday, 24 December 2026 18:05:09");
}

// The moment 180 days later falls in June, when Berlin and New York are on summer time, and the
// third is the start of 1980 in UTC, which is still 1979 in New York. Kolkata adds an offset with
// a half hour. The moments are whole seconds, the finest step the texts can hold.
TEST(DateText, AMomentReadsBackFromItsTextInAnyZone) {
    for (const char* name : {"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata"}) {
        InZone zone(name);
        for (TimePoint at : {kMoment, kMoment + std::chrono::hours(24 * 180),
                             std::chrono::system_clock::from_time_t(315532800)}) {
            EXPECT_EQ(sk::push::ParseGeneral(sk::push::FormatGeneral(at)), at) << name;
            EXPECT_EQ(sk::push::ParseUniversalFull(sk::push::FormatUniversalFull(at)), at) << name;
        }
    }
}

TEST(DateText, RefusesEverythingButTheExactForm) {
    InZone zone("UTC");
    // The years 1969 and 2201 lie just outside the accepted range. 02/29/2026 has the right shape
    // but no such day exists, and the last text starts with a full-width digit that only looks
    // like a 1.
    for (const char* text :
         {"", "12/24/2026", "24/12/2026 18:05:09", "12/24/2026 18:05:09 PM", "2/24/2026 18:05:09",
          "02/30/2026 00:00:00", "02/29/2026 00:00:00", "12/24/2026 24:00:00", "12/24/2026 18:60:09",
          "12/24/1969 18:05:09", "12/24/2201 18:05:09", "12/24/9999 18:05:09", "12/24/2026T18:05:09",
          "12/24/2026 18:05:0x", "１2/24/2026 18:05:09"})
        EXPECT_FALSE(sk::push::ParseGeneral(text)) << text;
    EXPECT_TRUE(sk::push::ParseGeneral("02/29/2028 00:00:00")) << "a leap day";
    EXPECT_TRUE(sk::push::ParseGeneral("12/31/2200 23:59:59")) << "the last year";
    EXPECT_TRUE(sk::push::ParseGeneral(" 12/24/2026 18:05:09 ")) << "spaces around are fine";
    // The weekday must match the date: 24 December 2026 is a Thursday, so "Friday" is refused. The
    // date in 4026 really is a Saturday, since the calendar repeats every 400 years, so there it
    // is the year that must be refused.
    for (const char* text : {"Friday, 24 December 2026 18:05:09", "Thursday 24 December 2026 18:05:09",
                             "Thursday, 24 Dec 2026 18:05:09", "Thursday, 4 December 2026 18:05:09",
                             "Thursday, 24 December 2026 18:05", "thursday, 24 December 2026 18:05:09",
                             "Thursday, 24 December 2026 18:05:09 UTC", "Thursday, 32 December 2026 18:05:09",
                             "Saturday, 26 December 4026 12:00:00"})
        EXPECT_FALSE(sk::push::ParseUniversalFull(text)) << text;
}

}  // namespace
