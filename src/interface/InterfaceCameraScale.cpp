/*
 * Copies the current interface half-height into its own object's camera, when it has one.
 */
#include "interface/InterfaceCameraScale.h"

#include "foundation/InterfaceScale.h"
#include "platform/Camera.h"
#include "platform/Object.h"

void InterfaceCameraScale::LateUpdate() {
  if (Camera* c = object()->GetComponent<Camera>()) c->orthographicSize = InterfaceScale::HalfHeight();
}
