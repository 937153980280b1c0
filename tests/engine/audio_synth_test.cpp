/*
 * Checks sound effects along their path: a JSON record is parsed into SfxParams, rendered by
 * SfxSynth to a vector of float samples, and measured for level, brightness and other statistics.
 * Parse problems show up as log warnings, so the tests that look for them start capturing the log
 * before parsing. The last test sends the effect files from the resources folder down the same
 * path and holds them to limits on length, loudness and offset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/sfx_params.h"
#include "engine/audio/sfx_synth.h"
#include "engine/audio/sound_stats.h"
#include "engine/log.h"
#include "engine/resources.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::SfxParams;
using engine::SfxSynth;
using engine::SoundStats;

namespace {

SfxParams Parse(const char* json) { return SfxParams::FromJson(nlohmann::ordered_json::parse(json), "test_sound"); }

// Mean |sample| over a stretch, in seconds.
float Level(const std::vector<float>& s, double from, double to) {
  // Needs from to lie before to. The divisor is the full stretch even when the samples end early,
  // so a missing tail counts as silence.
  size_t a = static_cast<size_t>(from * SfxSynth::SAMPLE_RATE), b = static_cast<size_t>(to * SfxSynth::SAMPLE_RATE);
  double sum = 0;
  for (size_t i = a; i < b && i < s.size(); ++i) sum += std::fabs(s[i]);
  return static_cast<float>(sum / static_cast<double>(b - a));
}

TEST(SfxSynth, LengthFollowsTheEnvelopeAndTheEnvelopeShapesTheLevel) {
  SfxParams p = Parse(R"({"wave": "square", "frequency": 440, "attack": 0.1, "sustain": 0.2, "decay": 0.3})");
  std::vector<float> s = SfxSynth::Render(p);
  // 0.1 + 0.2 + 0.3 s, give or take one sample for rounding.
  EXPECT_NEAR(static_cast<double>(s.size()), 0.6 * SfxSynth::SAMPLE_RATE, 1.0);
  // Rising through the attack, flat while held, falling through the decay to silence.
  EXPECT_LT(Level(s, 0.0, 0.02), Level(s, 0.08, 0.1) * 0.5f);
  // Both windows lie in the hold, which runs from 0.1 to 0.3 s.
  EXPECT_NEAR(Level(s, 0.12, 0.14), Level(s, 0.26, 0.28), 0.05f * Level(s, 0.12, 0.14));
  EXPECT_LT(Level(s, 0.58, 0.6), Level(s, 0.32, 0.34) * 0.15f);
}

TEST(SfxSynth, SameRecordSameSamplesAndTheSeedChangesNoise) {
  const char* noise = R"({"wave": "noise", "frequency": 1000, "sustain": 0.05, "decay": 0.05, "seed": 7})";
  EXPECT_EQ(SfxSynth::Render(Parse(noise)), SfxSynth::Render(Parse(noise)));
  SfxParams other = Parse(noise);
  other.seed = 8;
  EXPECT_NE(SfxSynth::Render(Parse(noise)), SfxSynth::Render(other));
}

TEST(SfxSynth, PitchAndFilterMoveTheBrightness) {
  // A rising slide ends brighter than it starts; a low-pass darkens the same tone.
  SfxParams up = Parse(R"({"wave": "triangle", "frequency": 300, "slide": 72, "sustain": 0.5, "decay": 0.01})");
  // 72 semitones a second over 0.5 s is three octaves, 300 to 2400 Hz; the first and last 4096
  // samples are therefore far enough apart for the factor of 2.5.
  std::vector<float> s = SfxSynth::Render(up);
  std::vector<float> head(s.begin(), s.begin() + 4096), tail(s.end() - 4096, s.end());
  EXPECT_GT(SoundStats::Of(tail, SfxSynth::SAMPLE_RATE).centroid,
            2.5f * SoundStats::Of(head, SfxSynth::SAMPLE_RATE).centroid);

  SfxParams saw = Parse(R"({"wave": "saw", "frequency": 220, "sustain": 0.2})");
  SfxParams dark = saw;
  // Keeps the harmonics at 220 and 440 Hz and weakens those from 660 Hz up, which pulls the
  // centroid down.
  dark.lowPass = 600;
  EXPECT_LT(SoundStats::Of(SfxSynth::Render(dark), 44100).centroid,
            0.5f * SoundStats::Of(SfxSynth::Render(saw), 44100).centroid);
}

TEST(SfxSynth, FallingSlideStopsAtTheFloor) {
  // The sustain alone would give 2 s; the shorter result shows that reaching minFrequency ends the
  // sound.
  SfxParams p = Parse(R"({"frequency": 800, "slide": -48, "minFrequency": 200, "sustain": 2, "decay": 0})");
  // 800 Hz to 200 Hz is two octaves: 24 semitones at 48 a second is half a second.
  EXPECT_NEAR(static_cast<double>(SfxSynth::Render(p).size()) / SfxSynth::SAMPLE_RATE, 0.5, 0.01);
}

TEST(SfxParams, BadFieldsWarnNamingTheSoundAndTakeSafeValues) {
  struct Case {
    const char* json;
    const char* fragment;
  };
  // One bad field per record, so exactly one warning is due. Whichever field is bad, sustain,
  // volume and wave must still be usable afterwards, and an unknown wave becomes Square.
  for (const Case& c :
       {Case{R"({"wave": "organ"})", "unknown wave \"organ\""}, Case{R"({"sustain": -1})", "\"sustain\" is negative"},
        Case{R"({"decay": "long"})", "\"decay\" must be a number"},
        Case{R"({"volume": 3})", "\"volume\" = 3 is outside"},
        Case{R"({"sustian": 0.2})", "unknown field \"sustian\""}}) {
    LogCapture log;
    SfxParams p = Parse(c.json);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1) << c.json;
    EXPECT_TRUE(log.Contains("test_sound")) << c.json;
    EXPECT_TRUE(log.Contains(c.fragment)) << log.lines()[0].text;
    EXPECT_GE(p.sustain, 0);
    EXPECT_LE(p.volume, 1);
    EXPECT_EQ(p.wave, SfxParams::Wave::Square);
  }
}

TEST(SfxParams, NoLengthIsSilentNotBroken) {
  LogCapture log;
  SfxParams p = Parse(R"({"sustain": 0, "decay": 0})");
  EXPECT_TRUE(log.Contains("no length"));
  EXPECT_TRUE(SfxSynth::Render(p).empty());
}

// Every shipped effect is short, audible, unclipped and centred: the family's ground rules.
TEST(SfxContent, EveryRecordIsShortAudibleAndClean) {
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Root() + "/Audio/Sfx")) {
    std::ifstream in(entry.path());
    const std::string name = entry.path().stem().string();
    LogCapture log;
    SfxParams p = SfxParams::FromJson(nlohmann::ordered_json::parse(in), name);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << name << ": " << (log.lines().empty() ? "" : log.lines()[0].text);
    SoundStats s = SoundStats::Of(SfxSynth::Render(p), SfxSynth::SAMPLE_RATE);
    EXPECT_GT(s.seconds, 0.03) << name;
    EXPECT_LT(s.seconds, 1.0) << name;
    EXPECT_EQ(s.clipped, 0) << name;
    EXPECT_LT(s.peak, 0.95f) << name;
    EXPECT_GT(s.rms, 0.03f) << name;
    // An offset from zero costs headroom and can click where the sound starts and stops.
    EXPECT_LT(std::fabs(s.dcOffset), 0.005f) << name;
    ++checked;
  }
  // Without this an empty folder would pass, since the loop would have checked nothing.
  EXPECT_GT(checked, 0);
}

}  // namespace
