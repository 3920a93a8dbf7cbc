#pragma once

// The run's uniform random generator.
namespace engine::Random {

// From `min` up to, but not including, `max`; `min` when there is nothing between them.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace engine::Random
