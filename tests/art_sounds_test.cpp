// The game's synthesised clips: each is audible, unclipped, sized for its use and free of clicks at its
// edges (loops join seamlessly); the engine spins up; the voice cues are pitched like voices and
// move the way their meaning says; a whole clip survives the trip through a WAV image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/Sounds.h"
#include "platform/audio/PcmClip.h"
#include "support/WavFields.h"

namespace {

using sk::PcmClip;
using test::Tag;
using test::U16;
using test::U32;
using Samples = std::vector<int16_t>;

// One row of expectations per clip. Each row runs through AnyClip, then through LoopClip or
// OneShotClip as its loopable flag says, so a new clip gets its full checks from one new row.
struct ClipCase {
    const char* name;
    // Both bounds are inclusive.
    float minSeconds, maxSeconds;
    bool loopable;
};

// The sound player's clips in declaration order, with lengths that suit where each is played.
const ClipCase kClips[] = {
    {"menuSound", 8.0f, 16.0f, true},
    {"playAreaSound", 4.0f, 30.0f, true},
    {"waterCrash", 0.5f, 3.0f, false},
    {"crash", 0.5f, 3.0f, false},
    {"collectionStar", 0.2f, 1.5f, false},
    {"levelComplete", 0.8f, 3.5f, false},
    {"levelFail", 0.8f, 3.5f, false},
    {"helpSound", 0.1f, 0.6f, false},
    {"failVoice", 0.6f, 1.5f, false},
    {"completeVoice", 0.6f, 1.5f, false},
    {"voiceOnStart", 0.6f, 1.5f, false},
    {"flightStartEngineSound", 2.0f, 3.0f, false},
    {"flightEngineLoopSound", 0.5f, 5.0f, true},
    {"buttonClickSound", 0.01f, 0.2f, false},
    {"ringPassSound", 0.3f, 2.0f, false},
    {"purchaseSuccessSound", 0.3f, 2.0f, false},
    {"targetFinishSound", 0.5f, 2.5f, false},
    {"flightWindLoopSound", 2.0f, 10.0f, true},
};

// GoogleTest finds this by argument-dependent lookup when it reports a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr double kFullScale = 32767.0;
constexpr int kRate = 44100;

// Synthesis is deterministic, so each clip is made once for the whole run.
const PcmClip& Clip(const std::string& name) {
    // Tests keep references into this map, sometimes two at once, which works because std::map
    // does not move its elements when others are added.
    static std::map<std::string, PcmClip> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, art::SynthesizeClip(name)).first;
    return it->second;
}

// Works on the half-open range [begin, end) and gives 0 for an empty one. The sum is a double
// because three full-scale squares would already overflow a 32-bit int.
double Rms(const Samples& s, size_t begin, size_t end) {
    double sum = 0.0;
    for (size_t i = begin; i < end; ++i) sum += double(s[i]) * s[i];
    return end > begin ? std::sqrt(sum / double(end - begin)) : 0.0;
}

int Peak(const Samples& s, size_t begin, size_t end) {
    int peak = 0;
    // Widened to int first, so that -32768 gives 32768, which int16_t cannot hold.
    for (size_t i = begin; i < end; ++i) peak = std::max(peak, std::abs(int(s[i])));
    return peak;
}

// The yardstick for a loop's seam. It divides by size() - 1, so it needs at least two samples.
double MeanAbsStep(const Samples& s) {
    double sum = 0.0;
    for (size_t i = 1; i < s.size(); ++i) sum += std::fabs(double(s[i]) - s[i - 1]);
    return sum / double(s.size() - 1);
}

// Sign changes per sample, so stretches of different length compare directly: a 100 Hz tone gives
// about 200 / 44100 = 0.0045. Zero counts as positive, so 5, 0, -3 is one crossing. The range must
// not be empty.
double ZeroCrossingRate(const Samples& s, size_t begin, size_t end) {
    int crossings = 0;
    for (size_t i = begin + 1; i < end; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    return double(crossings) / double(end - begin);
}

// Fundamental of one frame by normalised autocorrelation over 70-500 Hz; 0 when unpitched.
// Takes the shortest lag that scores near the best, so a gliding voice is not read an octave low.
double FramePitch(const Samples& s, size_t begin, size_t length) {
    // Lags run from 88 to 630 samples. A period of 200 samples is 220.5 Hz, but it matches about
    // as well at lag 400, which would read as 110.25 Hz.
    const size_t minLag = kRate / 500, maxLag = kRate / 70;
    std::vector<double> score(maxLag + 1, 0.0);
    double best = 0.0;
    for (size_t lag = minLag; lag <= maxLag; ++lag) {
        double xy = 0.0, xx = 0.0, yy = 0.0;
        // Both samples of a pair stay inside the frame, so longer lags compare fewer pairs, 906 at
        // lag 630. Dividing by both energies keeps their scores comparable.
        for (size_t i = begin; i + lag < begin + length; ++i) {
            xy += double(s[i]) * s[i + lag];
            xx += double(s[i]) * s[i];
            yy += double(s[i + lag]) * s[i + lag];
        }
        score[lag] = xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
        best = std::max(best, score[lag]);
    }
    // A silent frame scores 0 at each lag, so it ends here too.
    if (best < 0.5) return 0.0;
    // The first lag to reach 90% of the best can fall a little short of the true period: for a
    // pure sine of period 200 it is about 186, read as 237 Hz.
    for (size_t lag = minLag; lag <= maxLag; ++lag) {
        if (score[lag] >= 0.9 * best) return double(kRate) / double(lag);
    }
    // The best lag itself passes the test above, so the loop returns before this point.
    return 0.0;
}

// Pitches of the loud, pitched frames in order.
std::vector<double> PitchTrack(const Samples& s) {
    // A frame lasts about 35 ms, more than two periods of the lowest pitch sought, and overlaps
    // the next by half.
    constexpr size_t kFrame = 1536, kHop = 768;
    double loudest = 0.0;
    for (size_t at = 0; at + kFrame <= s.size(); at += kHop)
        loudest = std::max(loudest, Rms(s, at, at + kFrame));
    std::vector<double> track;
    for (size_t at = 0; at + kFrame <= s.size(); at += kHop) {
        // The gate follows the clip's own loudest frame, so quiet clips are tracked like loud
        // ones. In a silent clip 0 < 0 lets the frames through, and FramePitch then rejects them.
        if (Rms(s, at, at + kFrame) < 0.3 * loudest) continue;
        const double hz = FramePitch(s, at, kFrame);
        if (hz > 0.0) track.push_back(hz);
    }
    return track;
}

std::vector<ClipCase> Cases(bool loopable) {
    std::vector<ClipCase> cases;
    for (const ClipCase& c : kClips) {
        if (c.loopable == loopable) cases.push_back(c);
    }
    return cases;
}

// GoogleTest accepts only letters, digits and underscores here and needs each name to be unique
// within the suite, so clip names must keep to that.
std::string CaseName(const testing::TestParamInfo<ClipCase>& info) {
    return info.param.name;
}

TEST(ClipNames, ListsTheSoundPlayersClipsInDeclarationOrder) {
    std::vector<std::string> expected;
    for (const ClipCase& c : kClips) expected.emplace_back(c.name);
    EXPECT_EQ(art::ClipNames(), expected);
}

class AnyClip : public testing::TestWithParam<ClipCase> {};

TEST_P(AnyClip, IsMonoAtTheGameRateAndSizedForItsUse) {
    const PcmClip& clip = Clip(GetParam().name);
    EXPECT_EQ(clip.name, GetParam().name);
    EXPECT_EQ(clip.sampleRate, kRate);
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.loopable, GetParam().loopable);
    EXPECT_GE(clip.Seconds(), GetParam().minSeconds);
    EXPECT_LE(clip.Seconds(), GetParam().maxSeconds);
    EXPECT_FLOAT_EQ(clip.Seconds(), float(clip.samples.size()) / kRate);
}

TEST_P(AnyClip, IsAudibleAndNeverClips) {
    const Samples& s = Clip(GetParam().name).samples;
    // The average level must exceed about 983, and below, no sample may pass about 29490.
    EXPECT_GT(Rms(s, 0, s.size()), 0.03 * kFullScale);
    EXPECT_LE(Peak(s, 0, s.size()), 0.9 * kFullScale);
}

TEST_P(AnyClip, IsTheSameOnEveryCall) {
    // Calls the synthesiser directly, since two calls to the cached helper would compare a clip
    // with itself.
    EXPECT_EQ(art::SynthesizeClip(GetParam().name).samples, Clip(GetParam().name).samples);
}

INSTANTIATE_TEST_SUITE_P(ArtSounds, AnyClip, testing::ValuesIn(kClips), CaseName);

class OneShotClip : public testing::TestWithParam<ClipCase> {};

TEST_P(OneShotClip, StartsAndEndsNearZero) {
    const Samples& s = Clip(GetParam().name).samples;
    const int peak = Peak(s, 0, s.size());
    EXPECT_LE(std::abs(s.front()), 0.01 * kFullScale);
    EXPECT_LE(std::abs(s.back()), 0.01 * kFullScale);
    // A ramp, not a step, at the start; and the sound has died away before the end rather than
    // being cut off under a short fade.
    EXPECT_LE(Peak(s, 0, kRate / 4000), 0.5 * peak);
    // This window is the last 441 samples, 10 ms. The shortest length the table allows, 0.01 s,
    // just fills it; with fewer samples the unsigned start would wrap.
    EXPECT_LE(Peak(s, s.size() - kRate / 100, s.size()), 0.2 * peak);
}

INSTANTIATE_TEST_SUITE_P(ArtSounds, OneShotClip, testing::ValuesIn(Cases(false)), CaseName);

class LoopClip : public testing::TestWithParam<ClipCase> {};

TEST_P(LoopClip, JoinsItsEndToItsStartWithoutAClick) {
    const Samples& s = Clip(GetParam().name).samples;
    const double seam = std::fabs(double(s.back()) - s.front());
    // The limit scales with the clip's own movement: if neighbours differ by 400 on average, the
    // seam may jump by 1200.
    EXPECT_LE(seam, 3.0 * MeanAbsStep(s)) << "last " << s.back() << ", first " << s.front();
}

TEST_P(LoopClip, KeepsPlayingThroughTheSeam) {
    // A loop that fades out and in would join without a click but leave a hole every pass.
    const Samples& s = Clip(GetParam().name).samples;
    const size_t window = kRate / 20;
    // The last 50 ms followed by the first 50 ms, in the order they are heard when the loop
    // repeats.
    Samples seam(s.end() - window, s.end());
    seam.insert(seam.end(), s.begin(), s.begin() + window);
    EXPECT_GE(Rms(seam, 0, seam.size()), 0.25 * Rms(s, 0, s.size()));
}

INSTANTIATE_TEST_SUITE_P(ArtSounds, LoopClip, testing::ValuesIn(Cases(true)), CaseName);

TEST(EngineSound, SpinsUpToTheLoopsPitch) {
    const Samples& start = Clip("flightStartEngineSound").samples;
    const Samples& loop = Clip("flightEngineLoopSound").samples;
    const size_t quarter = start.size() / 4;
    // Crossing rates stand in for engine speed, as they need no clear pitch.
    const double early = ZeroCrossingRate(start, 0, quarter);
    const double late = ZeroCrossingRate(start, 3 * quarter, start.size());
    EXPECT_GT(late, 1.5 * early);
    // The loop takes over from the start clip, so the two should meet at about the same revs.
    const double cruise = ZeroCrossingRate(loop, 0, loop.size());
    // Late and cruising rates may differ by up to 35% of the cruising rate.
    EXPECT_NEAR(late / cruise, 1.0, 0.35);
}

struct VoiceCase {
    const char* name;
    bool rising;
};

class VoiceCue : public testing::TestWithParam<VoiceCase> {};

TEST_P(VoiceCue, IsPitchedLikeAVoiceAndMovesTheRightWay) {
    const std::vector<double> track = PitchTrack(Clip(GetParam().name).samples);
    // Fatal, so front() and back() below have frames to read.
    ASSERT_GE(track.size(), 8u) << "too few pitched frames";
    for (double hz : track) {
        EXPECT_GE(hz, 80.0);
        EXPECT_LE(hz, 400.0);
    }
    // Only the first and last pitched frames are compared: from 150 Hz a rising cue must end above
    // 180 Hz, a falling one below 120 Hz.
    if (GetParam().rising) {
        EXPECT_GT(track.back(), 1.2 * track.front());
    } else {
        EXPECT_LT(track.back(), 0.8 * track.front());
    }
}

const VoiceCase kVoices[] = {{"failVoice", false}, {"completeVoice", true}, {"voiceOnStart", true}};

void PrintTo(const VoiceCase& c, std::ostream* os) {
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(ArtSounds, VoiceCue, testing::ValuesIn(kVoices),
                         [](const testing::TestParamInfo<VoiceCase>& info) { return info.param.name; });

TEST(VoiceCues, AreTellableApart) {
    // Each cue must be recognisable by ear: differing start pitch, end pitch or length.
    struct Contour {
        double from, to, seconds;
    };
    std::vector<Contour> contours;
    for (const VoiceCase& v : kVoices) {
        const std::vector<double> track = PitchTrack(Clip(v.name).samples);
        ASSERT_FALSE(track.empty());
        contours.push_back({track.front(), track.back(), Clip(v.name).Seconds()});
    }
    // Differs by more than a tenth of the larger value: 150 and 170 are apart (20 > 17), 150 and
    // 160 are not (10 < 16).
    auto apart = [](double a, double b) { return std::fabs(a - b) > 0.1 * std::max(a, b); };
    for (size_t i = 0; i < contours.size(); ++i) {
        // Starting at i + 1 takes each pair once. Contours keep the order of kVoices, so the same
        // indices name the failing pair.
        for (size_t j = i + 1; j < contours.size(); ++j) {
            const Contour& a = contours[i];
            const Contour& b = contours[j];
            EXPECT_TRUE(apart(a.from, b.from) || apart(a.to, b.to) || apart(a.seconds, b.seconds))
                << kVoices[i].name << " vs " << kVoices[j].name;
        }
    }
}

TEST(EncodeWav, CarriesAWholeSynthesisedClip) {
    const PcmClip& clip = Clip("helpSound");
    const std::vector<uint8_t> wav = sk::EncodeWav(clip);
    // Fatal, because the fixed offsets and the copy below rely on this size: a 44-byte header,
    // then two bytes per sample.
    ASSERT_EQ(wav.size(), 44 + 2 * clip.samples.size());
    EXPECT_EQ(U32(wav, 4), wav.size() - 8);
    EXPECT_EQ(U16(wav, 22), 1);
    EXPECT_EQ(U32(wav, 24), 44100u);
    EXPECT_EQ(U16(wav, 34), 16);
    EXPECT_EQ(U32(wav, 40), 2 * clip.samples.size());
    Samples decoded(clip.samples.size());
    std::memcpy(decoded.data(), wav.data() + 44, 2 * decoded.size());  // the test machines are little-endian
    EXPECT_EQ(decoded, clip.samples);
}

TEST(SynthesizeClip, RefusesUnknownNamesAndSaysWhich) {
    // Near misses in case and spacing show that names must match exactly.
    for (const std::string name : {"", "MenuSound", "menuSound ", "engine"}) {
        try {
            art::SynthesizeClip(name);
            ADD_FAILURE() << "no error for \"" << name << "\"";
        } catch (const std::invalid_argument& e) {
            // The quotes are part of the search, so a stray space in the name shows in the
            // message.
            EXPECT_NE(std::string(e.what()).find("\"" + name + "\""), std::string::npos) << e.what();
        }
    }
}

TEST(Clip, IsSharedPerNameAndEmptyForAnUnknownName) {
    const sk::AudioClipPtr crash = art::Clip("crash");
    ASSERT_TRUE(crash);
    // Compares pointers, not contents.
    EXPECT_EQ(art::Clip("crash"), crash) << "one clip per name, so it is synthesised once";
    EXPECT_EQ(crash->Name(), "crash");
    EXPECT_EQ(crash->Pcm().samples, Clip("crash").samples);
    // An unknown name still gives a non-null clip, so callers can use it without a check;
    // SynthesizeClip throws instead.
    const sk::AudioClipPtr unknown = art::Clip("noSuchSound");
    ASSERT_TRUE(unknown);
    EXPECT_TRUE(unknown->Pcm().samples.empty());
}

}  // namespace
