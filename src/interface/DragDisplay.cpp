/*
 * Each zone polls the mouse once a frame and switches its highlights when the hover state changes.
 * The zones share session state: a list that Awake joins and OnDestroy leaves, and a handle to the
 * hovered zone, which ReadyToDrop tests afresh. ResetDisplays runs Init on every listed zone that
 * still exists.
 */
#include "interface/DragDisplay.h"

#include <algorithm>

#include "foundation/Helpers.h"
#include "platform/Session.h"

DragDisplay::Zones& DragDisplay::zones() { return Session::Get().State<Zones>(); }

void DragDisplay::SetShown(const Ref<SpriteRenderer>& r, bool shown) {
  if (SpriteRenderer* s = r.Get()) s->visible = shown;
}

void DragDisplay::Awake() {
  std::erase_if(zones().dragDisplays, [](const Ref<DragDisplay>& d) { return !d; });
  bool listed = std::any_of(zones().dragDisplays.begin(), zones().dragDisplays.end(), [this](const Ref<DragDisplay>& d) { return d == this; });
  if (!listed) zones().dragDisplays.emplace_back(this);
}

// Fields are filled in after the component is made, so the first Init waits for the first frame.
void DragDisplay::Start() { Init(); }

void DragDisplay::OnDestroy() {
  std::erase_if(zones().dragDisplays, [this](const Ref<DragDisplay>& d) { return !d || d == this; });
  if (zones().hoveredDisplay == this) zones().hoveredDisplay.Reset();
}

void DragDisplay::Init() {
  SetShown(objectInDropAreaHighlight, false);
  hovered = false;
  dragging = true;
  ClearAndDestroyAll();
}

void DragDisplay::Update() {
  bool droppable = DraggingDroppableObject();
  // HoverOver and HoverOut run only on a change, so resting over the area repeats nothing. A drag
  // that ends with the mouse still inside counts as leaving.
  if (MouseInHoverArea() && droppable) {
    if (!hovered) HoverOver();
  } else if (hovered) {
    HoverOut();
  }
  dragging = droppable;
  SetShown(draggingObjectHighlight, droppable);
}

void DragDisplay::HoverOver() {
  hovered = true;
  SetShown(objectInDropAreaHighlight, true);
  zones().hoveredDisplay = this;
}

void DragDisplay::HoverOut() {
  hovered = false;
  SetShown(objectInDropAreaHighlight, false);
  zones().hoveredDisplay.Reset();
}

bool DragDisplay::MouseInHoverArea() const {
  SpriteRenderer* area = dropArea.Get();
  if (!area) return false;
  return Helpers::IsMouseWithinBounds2d(area->WorldBounds(), GameLayer::UI);
}

void DragDisplay::Drop(Component* toDrop, BackToPlay& turns) {
  AddObject(toDrop, false, 0.3f);
  turns.GoToBaseState();
}

void DragDisplay::ResetDisplays() {
  std::erase_if(zones().dragDisplays, [](const Ref<DragDisplay>& d) { return !d; });
  // Init is virtual, so the loop walks a copy that an override can't disturb by changing the list.
  auto listed = zones().dragDisplays;
  for (auto& d : listed)
    if (DragDisplay* z = d.Get()) z->Init();
}

bool DragDisplay::ReadyToDrop() {
  DragDisplay* z = zones().hoveredDisplay.Get();
  // `hovered` dates from the zone's last Update, so the mouse and the drag are checked again at
  // the moment of asking.
  return z && z->hovered && z->MouseInHoverArea() && z->DraggingDroppableObject();
}
