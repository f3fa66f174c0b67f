/*
 * Resolves the driver's handle and has the current engine catch it up if its kind needs that.
 */
#include "platform/ShownSprite.h"

#include "platform/Component.h"
#include "platform/Engine.h"

void ShownSprite::CatchUpDriverNow() const {
  Engine* e = Engine::Current();
  auto* driver = static_cast<Component*>(HandleTable::Resolve(driver_));
  if (e && driver && (driver->kinds() & ComponentKind::CatchesUpWhenRead)) e->CatchUp(driver);
}
