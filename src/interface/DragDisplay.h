#pragma once
// A drop zone: an object display that highlights while a droppable object is dragged over it
// and takes the object when it is dropped.
#include <vector>

#include "effects/ObjectDisplay.h"
#include "interface/BackToPlay.h"
#include "platform/SpriteRenderer.h"

class DragDisplay : public ObjectDisplay {
 public:
  Ref<SpriteRenderer> dropArea;
  Ref<SpriteRenderer> objectInDropAreaHighlight;
  Ref<SpriteRenderer> draggingObjectHighlight;
  bool hovered = false;
  bool dragging = false;

  // The drop zones of the scene and the one hovered, kept by the live Session.
  struct Zones {
    Ref<DragDisplay> hoveredDisplay;
    std::vector<Ref<DragDisplay>> dragDisplays;
  };
  static Zones& zones();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  virtual void Init();
  void HoverOver();
  void HoverOut();
  bool ObjectInDropArea() const { return hovered; }
  bool MouseInHoverArea() const;
  virtual bool DraggingDroppableObject() const { return false; }
  // Takes the dragged object, then the turn goes back to play.
  void Drop(Component* toDrop, BackToPlay& turns);

  static void ResetDisplays();
  static bool ReadyToDrop();

 private:
  static void SetShown(const Ref<SpriteRenderer>& r, bool shown);
};
