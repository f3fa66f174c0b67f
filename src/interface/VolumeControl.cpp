/*
 * Holds a draggable slider and the control that uses one to drive both volumes. While the track is
 * held, the slider turns the pointer position into a value from 0 to 1, moves its knob and tells
 * its listeners. The control answers by saving one percentage for effects and music and applying
 * it to both players, then plays a sample sound when the mouse button is released.
 */
#include "interface/VolumeControl.h"

#include <algorithm>

#include "core/Game.h"
#include "foundation/Helpers.h"
#include "interface/MusicManager.h"
#include "interface/SoundManager.h"
#include "persistence/SaveManager.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/UiItem.h"

// ------------------------------------------------------------------ slider

void VolumeSlider::SetValue(float v) {
  v = std::clamp(v, 0.f, 1.f);
  // Holding the pointer still reports nothing, so listeners do not save the same value every
  // frame.
  if (v == value_) return;
  value_ = v;
  PlaceKnob();
  // The listeners are copied first, so one that adds another while being called cannot invalidate
  // the loop.
  auto listeners = onValueChanged;
  for (auto& l : listeners)
    if (l) l(value_);
}

void VolumeSlider::SetValueWithoutNotify(float v) {
  value_ = std::clamp(v, 0.f, 1.f);
  PlaceKnob();
}

void VolumeSlider::Update() {
  UiItem* item = track.Get();
  Input& in = Engine::Get().input();
  // A track length of zero or less is refused because the length is a divisor below.
  if (!item || !item->IsHeld() || !in.GetMouseButton(0) || trackLength <= 0) return;
  Camera* cam = Helpers::CameraForGameLayer(object()->layer == Layers::UI ? GameLayer::UI : GameLayer::Default);
  if (!cam) return;
  Vec2 m = in.mousePosition();
  Vec3 local = transform().InverseTransformPoint(cam->ScreenToWorldPoint({m.x, m.y, 0}));
  // The track is centred on this object, so half is added: with a length of 200, a local x of 50
  // gives 0.75. Past either end SetValue clamps.
  SetValue(local.x / trackLength + 0.5f);
}

void VolumeSlider::PlaceKnob() {
  // The reverse of the drag formula: 0.75 on a length of 200 puts the knob at x 50.
  if (Object* k = knob.Get()) k->transform.localPosition.x = (value_ - 0.5f) * trackLength;
}

// ------------------------------------------------------------------ one-slider control

void VolumeControl::OnEnable() {
  // Bound once: the handler only runs while the control exists.
  VolumeSlider* slider = scrollbar.Get();
  // The flag is set only once a slider is found, so a control enabled without one can still bind
  // on a later enable.
  if (!slider || bound_) return;
  bound_ = true;
  Ref<VolumeControl> self(this);
  slider->AddListener([self](float) {
    if (self) self->HandleScrollbarScrolled();
  });
}

void VolumeControl::Start() {
  AudioListener::SetVolume(1);
  if (VolumeSlider* slider = scrollbar.Get())
    slider->SetValueWithoutNotify(float(SaveManager::GetInt("soundVolume", DEFAULT_PERCENT)) / 100.f);
  SoundManager::LoadSoundValues();
  initialized = true;
}

void VolumeControl::HandleScrollbarScrolled() {
  // Moves that arrive before Start has loaded the stored volumes are ignored, so they cannot
  // overwrite them.
  if (!initialized) return;
  UpdateSoundVolumes();
  scrolledSound = true;
}

void VolumeControl::UpdateSoundVolumes() {
  VolumeSlider* slider = scrollbar.Get();
  if (!slider) return;
  float v = slider->value();
  // Cut to a whole percentage for storage; the players get the exact value.
  int percent = int(v * 100);
  SaveManager::SetInt("soundVolume", percent);
  SaveManager::SetInt("musicVolume", percent);
  SoundManager::SetSoundVolume(v);
  MusicManager::SetMusicVolume(v);
}

void VolumeControl::Update() {
  if (scrolledSound && Engine::Get().input().GetMouseButtonUp(0)) {
    scrolledSound = false;
    Game::PlayMatchSound("Select");
  }
}
