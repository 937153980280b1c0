#include "presentation/audio/sfx_library.h"

#include "engine/audio/sfx_synth.h"
#include "engine/log.h"
#include "engine/resources.h"

engine::AudioClipRef SfxLibrary::Get(std::string_view name) {
  std::string key(name);
  if (auto it = _clips.find(key); it != _clips.end()) return it->second;
  engine::JsonResource record = engine::Resources::LoadJson(std::string(FOLDER) + key);
  std::vector<int16_t> pcm;
  if (!record.ok()) {
    engine::Log::Error("Sound {0}: {1}", key,
                       record.status == engine::JsonResource::Status::Missing ? std::string("no such record")
                                                                              : "invalid record: " + record.message);
  } else {
    engine::SfxParams params = engine::SfxParams::FromJson(record.value, key);
    pcm = engine::SfxSynth::ToPcm16(engine::SfxSynth::Render(params));
  }
  engine::AudioClipRef clip = engine::AudioClip::FromSamples(key, std::move(pcm), engine::SfxSynth::SAMPLE_RATE);
  _clips.emplace(std::move(key), clip);
  return clip;
}
