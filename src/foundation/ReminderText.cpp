/*
 * Builds a label from its template, sets its scale, colour, place and text while its movement and
 * fade are switched off, then starts both. The label on show is kept in the live Session, which
 * lets the next call remove it first.
 */
#include "foundation/ReminderText.h"

#include "effects/PingPongMover.h"
#include "effects/PingPongTextFader.h"
#include "foundation/CameraHelpers.h"
#include "foundation/ObjectFactory.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Session.h"
#include "platform/TextLabel.h"

ReminderText::State& ReminderText::Shown() { return Session::Get().State<State>(); }

TextLabel* ReminderText::ShowReminderText(const std::string& text, float scale, Vec3 origin, Color textColor,
                                          bool uiText, bool destroyOld) {
  if (destroyOld)
    if (TextLabel* old = Shown().currentReminderText.Get()) Object::DestroyImmediate(old->object());
  TextLabel* label = ObjectFactory::CreateInstance<TextLabel>("ReminderText");
  if (!label) return nullptr;
  Object* o = label->object();
  o->transform.localScale = Vec3{scale, scale, scale};
  auto* mover = o->GetComponentInChildren<PingPongMover>(true);
  auto* fader = o->GetComponentInChildren<PingPongTextFader>(true);
  // Both effects wait until the place and colours below are settled, so neither runs on half-set
  // values.
  if (mover) mover->SetEnabled(false);
  if (fader) fader->SetEnabled(false);
  if (textColor != Color::Clear()) label->color = textColor;
  if (origin == Vec3::Zero()) {
    Camera* ui = CameraHelpers::uiCamera();
    origin = (ui ? ui->transform().position() : Vec3{}) + Vec3{0, -7, 0};
  }
  o->transform.SetPosition(origin);
  // Read after the colour is chosen, so the text fades towards its own hue at alpha 0.
  if (fader) fader->endColor = label->color.WithAlpha(0);
  label->SetText(text);
  if (!uiText) {
    o->SetLayerRecursively(Layers::Default);
    label->sortingOrder = 100;
  }
  if (mover) mover->SetEnabled(true);
  if (fader) fader->SetEnabled(true);
  // A label made with destroyOld false is not remembered, so later calls leave it alone.
  if (destroyOld) Shown().currentReminderText = label;
  Log::Info("Reminder Text: " + text);
  return label;
}
