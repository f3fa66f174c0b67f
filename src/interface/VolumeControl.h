#pragma once
// The one-slider volume control (one value for effects and music), and the slider that it and
// the two-slider panel are made of.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

class UiItem;

// A horizontal slider 0..1: dragging along its track sets the value, and every change is
// reported to its listeners.
class VolumeSlider : public Component {
 public:
  using Listener = std::function<void(float value)>;

  // The track the pointer drags along, centred on this object; its length in world units.
  Ref<UiItem> track;
  float trackLength = 200;
  // The knob, moved along the track to show the value.
  Ref<Object> knob;
  std::vector<Listener> onValueChanged;

  float value() const { return value_; }
  // Clamped to 0..1; listeners hear of a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void AddListener(Listener l) { onValueChanged.push_back(std::move(l)); }

  void Update() override;

 private:
  void PlaceKnob();
  float value_ = 0;
};

class VolumeControl : public Component {
 public:
  static constexpr int DEFAULT_PERCENT = 25;

  Ref<VolumeSlider> scrollbar;
  bool initialized = false;
  bool scrolledSound = false;

  void HandleScrollbarScrolled();
  // The slider's value for both effects and music, stored and applied.
  void UpdateSoundVolumes();

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  bool bound_ = false;
};
