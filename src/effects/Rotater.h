#pragma once
// Turns its object at a steady speed about each axis.
#include "platform/Component.h"

class Rotater : public Component {
 public:
  float xRotationSpeed = 0;  // degrees per second
  float yRotationSpeed = 0;
  float zRotationSpeed = 0;
  bool randomStartOffset = false;

  void Start() override;
  void Update() override;
};
