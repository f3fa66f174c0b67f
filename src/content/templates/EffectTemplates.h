#pragma once
// The templates of the small effects: "TempAnim" (an animated sprite), "SpriteEffect" (a
// temporary still sprite) and "ReminderText" (a bobbing, fading label).
class EffectTemplates {
 public:
  static void Register();
};
