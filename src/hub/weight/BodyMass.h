#pragma once

// The body-mass index of the heroine, and its place on the weight screen's gauge.
namespace BodyMass {

// From her weight in 斤.
float Index(float weight);
// How far down the gauge the pointer stands.
float GaugeDepth(float index);

}  // namespace BodyMass
