// gridbound-audiocheck sfx OUT_DIR FILE.json...
//   Renders each record, prints its numbers (length, peak, RMS, DC offset, clipped samples,
//   brightness) and writes OUT_DIR/<name>.wav and OUT_DIR/waveforms.png (one row per sound).
// gridbound-audiocheck music FILE.mid SECONDS OUT.wav
//   Plays the file through the mixer's MIDI decoder into OUT.wav (as fast as the machine can),
//   and prints the load time and the loudness of every 5 seconds.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/audio/sfx_params.h"
#include "engine/audio/sfx_synth.h"
#include "engine/audio/sound_stats.h"
#include "engine/image.h"

namespace {

// Writes a 44-byte header followed by the samples as they lie in memory. The samples of the
// channels must already be interleaved, and pcm.size() counts them over all channels. The integers
// go out in the machine's byte order while the format wants little-endian, so this expects a
// little-endian host.
void WriteWav(const std::string& file, const std::vector<int16_t>& pcm, int channels, int rate) {
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte chunk header: 44 - 8 = 36 bytes of header remain, plus
  // the samples.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  u32(static_cast<uint32_t>(rate * channels * 2));
  u16(static_cast<uint16_t>(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(bytes));
}

// Amplitude to decibels relative to full scale: 1.0 gives 0 and 0.5 about -6. Silence has no
// logarithm, so it is shown as -120.
double Db(float v) { return v > 0 ? 20.0 * std::log10(v) : -120.0; }

// Handles the records one by one and keeps their samples, because the height of the picture
// depends on how many could be rendered. A skipped record takes no row; with no row at all the
// result is 1 and no picture is written.
int Sfx(int argc, char** argv) {
  const std::string outDir = argv[2];
  std::filesystem::create_directories(outDir);
  constexpr int kRowHeight = 60, kWidth = 1000;
  constexpr double kSecondsAcross = 1.0;
  std::vector<std::vector<float>> rendered;
  std::printf("%-22s %7s %6s %7s %8s %5s %8s %7s\n", "sound", "ms", "peak", "rms dB", "dc", "clip", "bright", "attack");
  for (int i = 3; i < argc; ++i) {
    const std::string file = argv[i];
    const std::string name = std::filesystem::path(file).stem().string();
    std::ifstream in(file);
    // With exceptions turned off, a parse error yields a discarded value. A file that cannot be
    // opened reads as empty input and ends up in the same branch.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(in, nullptr, false);
    if (json.is_discarded()) {
      std::fprintf(stderr, "%s: not JSON, skipped\n", file.c_str());
      continue;
    }
    std::vector<float> samples = engine::SfxSynth::Render(engine::SfxParams::FromJson(json, name));
    engine::SoundStats s = engine::SoundStats::Of(samples, engine::SfxSynth::SAMPLE_RATE);
    std::printf("%-22s %7.0f %6.2f %7.1f %8.4f %5d %7.0fHz %6.0fms\n", name.c_str(), s.seconds * 1000, s.peak,
                Db(s.rms), s.dcOffset, s.clipped, s.centroid, s.attackSeconds * 1000);
    std::string wavPath = outDir;
    wavPath.append("/").append(name).append(".wav");
    WriteWav(wavPath, engine::SfxSynth::ToPcm16(samples), 1, engine::SfxSynth::SAMPLE_RATE);
    rendered.push_back(std::move(samples));
  }
  if (rendered.empty()) return 1;
  engine::Image sheet(kWidth, kRowHeight * static_cast<int>(rendered.size()));
  for (size_t r = 0; r < rendered.size(); ++r) {
    const int top = static_cast<int>(r) * kRowHeight, mid = top + kRowHeight / 2;
    for (int x = 0; x < kWidth; ++x) {
      for (int y = top; y < top + kRowHeight; ++y) {
        sheet.SetPixel(x, y,
                       (r % 2 == 0) ? engine::Color{0.08f, 0.08f, 0.1f, 1} : engine::Color{0.12f, 0.12f, 0.15f, 1});
      }
      // The sheet spans one second over 1000 columns, so a column covers the samples of one
      // millisecond. Longer sounds are cut at the right edge; after the end of a shorter one just
      // the centre line remains.
      const size_t from = static_cast<size_t>(x * kSecondsAcross / kWidth * engine::SfxSynth::SAMPLE_RATE);
      const size_t to = static_cast<size_t>((x + 1) * kSecondsAcross / kWidth * engine::SfxSynth::SAMPLE_RATE);
      // Both start at 0, so a bar always touches the centre line, even where all samples of the
      // column have the same sign.
      float lo = 0, hi = 0;
      for (size_t k = from; k < to && k < rendered[r].size(); ++k) {
        lo = std::min(lo, rendered[r][k]);
        hi = std::max(hi, rendered[r][k]);
      }
      // Leaves two pixels free above and below: half is 28. A column with hi 0.5 and lo -0.25 is
      // filled from mid - 14 to mid + 7.
      const int half = kRowHeight / 2 - 2;
      for (int y = mid - static_cast<int>(hi * half); y <= mid - static_cast<int>(lo * half); ++y) {
        sheet.SetPixel(x, y, engine::Color{0.55f, 0.85f, 0.6f, 1});
      }
      sheet.SetPixel(x, mid, engine::Color{0.4f, 0.4f, 0.45f, 1});
    }
  }
  sheet.SavePng(outDir + "/waveforms.png");
  return 0;
}

int Music(char** argv) {
  const std::string midi = argv[2];
  const double seconds = std::atof(argv[3]);
  const std::string out = argv[4];
  const std::string raw = out + ".raw";
  // SDL's disk driver writes the mixed sound into a file instead of playing it, and a delay of 0
  // removes the pacing to real time. The variables are read when the device is opened, so they
  // must be set before Open.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  std::string error;
  auto backend = engine::SdlAudioBackend::Open(error);
  if (!backend) {
    std::fprintf(stderr, "no audio: %s\n", error.c_str());
    return 1;
  }
  auto started = std::chrono::steady_clock::now();
  if (!backend->LoadMusicNow(midi)) return 1;
  const double loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  auto clip = engine::AudioClip::FromMusicFile("check", midi);
  // What the device wrote while the file loaded is silence before the music: skip it.
  std::error_code sizeError;
  // Rounded down to whole stereo frames of 4 bytes, so 1027 becomes 1024. Starting inside a frame
  // would swap the channels or split a sample.
  const uintmax_t skip = std::filesystem::file_size(raw, sizeError) / 4 * 4;
  backend->PlayMusic(*clip, false, 1.0f);
  const uintmax_t wanted = skip + static_cast<uintmax_t>(seconds * 44100) * 4;
  // Waits until enough bytes are on disk or the music has ended. The limit on the rounds, at least
  // 200 seconds of sleep in total, keeps a stalled device from hanging the tool.
  for (int i = 0; i < 100000; ++i) {
    std::error_code ec;
    if (std::filesystem::file_size(raw, ec) >= wanted || !backend->IsMusicPlaying()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The backend is released before the file is read and removed, so that it is no longer writing
  // to it.
  backend.reset();
  std::ifstream in(raw, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(skip));
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<int16_t> pcm(bytes.size() / 2);
  std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
  std::filesystem::remove(raw);
  WriteWav(out, pcm, 2, 44100);
  engine::SoundStats all = engine::SoundStats::OfPcm16(pcm.data(), pcm.size(), 2, 44100);
  std::printf("load %.0f ms, %.1f s written, peak %.2f, rms %.1f dB, brightness %.0f Hz\n", loadMs, all.seconds,
              all.peak, Db(all.rms), all.centroid);
  // Five seconds in samples of both channels: 441000. Dividing the position by 88200 gives the
  // second at which a window starts; the last window may be shorter.
  const size_t window = size_t{44100} * 2 * 5;
  for (size_t at = 0; at < pcm.size(); at += window) {
    engine::SoundStats w = engine::SoundStats::OfPcm16(pcm.data() + at, std::min(window, pcm.size() - at), 2, 44100);
    std::printf("  %3zu s: rms %6.1f dB peak %.2f\n", at / (size_t{44100} * 2), Db(w.rms), w.peak);
  }
  return 0;
}

}  // namespace

// The sfx form needs at least one record after the folder, the music form exactly three arguments.
// Anything else prints the usage and gives 2, apart from the 1 of a failed job.
int Run(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "sfx") return Sfx(argc, argv);
  if (argc == 5 && std::string(argv[1]) == "music") return Music(argv);
  std::cerr << "usage: gridbound-audiocheck sfx OUT_DIR FILE.json...\n"
               "       gridbound-audiocheck music FILE.mid SECONDS OUT.wav\n";
  return 2;
}

int main(int argc, char** argv) {
  // File system calls further down, such as creating the output folder, report failure by
  // throwing; here that becomes a message and exit code 1.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gridbound-audiocheck: %s\n", e.what());
    return 1;
  }
}
