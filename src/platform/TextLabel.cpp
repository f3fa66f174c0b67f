/*
 * Both answers parse the label's text afresh at each call.
 */
#include "platform/TextLabel.h"

#include "platform/RichText.h"

int TextLabel::CharacterCount() const { return RichText::CountCharacters(RichText::Parse(text)); }
std::string TextLabel::PlainText() const { return RichText::StripTags(text); }
