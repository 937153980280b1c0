#pragma once
// Plays an event when its object is enabled, clicked or submitted (clicks and submits count only
// while the UI event system sends navigation events, which the state machine switches on in a
// game state). Uses the audio source on its own object, adding one if there is none.
#include "engine/component.h"
#include "engine/ui/event_interfaces.h"

namespace engine {
class AudioSource;
}
class AudioEvent;

class PlayAudioEvent : public engine::Component, public engine::IPointerClickHandler, public engine::ISubmitHandler {
 public:
  AudioEvent* audioEvent = nullptr;  // an event of the manager's registry (they live for the run)
  bool onEnable = true;
  bool onSubmit = false;
  bool onClick = false;

  void Play();

  void OnPointerClick(const engine::PointerEventData& eventData) override;
  void OnSubmit(const engine::BaseEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::AudioSource* _source = nullptr;  // a component of this object: lives as long as this one
};
