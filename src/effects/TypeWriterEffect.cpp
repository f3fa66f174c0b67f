/*
 * Reveals a label's text through a sequence of callbacks that share counter. PlayText kills the
 * old sequence before resetting counter, since leftover callbacks would advance it too.
 */
#include "effects/TypeWriterEffect.h"

#include "platform/Object.h"

void TypeWriterEffect::Awake() {
  if (!textLabel) textLabel = object()->GetComponent<TextLabel>();
}

void TypeWriterEffect::PlayText() {
  if (sequence) sequence->Kill();
  sequence.reset();
  TextLabel* label = textLabel.Get();
  if (!label) return;
  label->maxVisibleCharacters = 0;
  counter = 0;
  totalCharacters = label->CharacterCount();
  sequence = Tweens::NewSequence();
  sequence->SetLink(object());
  // The letters only show what the label already holds.
  sequence->SetCosmetic(true);
  Ref<TypeWriterEffect> self(this);
  // Both ends count: three characters give four callbacks, showing 0, 1, 2 and 3, the last after
  // 0.09 seconds.
  for (int step = 0; step <= totalCharacters; ++step) {
    if (step > 0) sequence->AppendInterval(CHARACTER_DELAY);
    sequence->AppendCallback([self] {
      TypeWriterEffect* t = self.Get();
      if (!t) return;
      if (TextLabel* l = t->textLabel.Get()) l->maxVisibleCharacters = t->counter;
      ++t->counter;
    });
  }
}
