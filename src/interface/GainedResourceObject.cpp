/*
 * Destroying a token reports its resource to the manager, except at shutdown or when its type is
 * None.
 */
#include "interface/GainedResourceObject.h"

#include "foundation/Helpers.h"
#include "interface/ResourceManager.h"

void GainedResourceObject::OnDestroy() {
  if (Helpers::isShuttingDown() || resourceType == ResourceType::None) return;
  if (ResourceManager* manager = ResourceManager::GetPrivateInstance()) manager->ProcessNextResource(resourceType);
}
