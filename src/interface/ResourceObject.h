#pragma once
// Marks a scene object as belonging to the resource framework; it has no behaviour of its own.
#include "platform/Component.h"

class ResourceObject : public Component {};
