#include "hub/weight/BodyMass.h"

namespace BodyMass {
namespace {

constexpr float kKilogramsPerJin = 0.5f;
constexpr float kHeightSquared = 2.56f;  // she is 1.6 m tall

// A coloured stretch of the gauge: the indexes it covers, where it starts and how long it is.
struct Band {
    float from, to;
    float top, length;
};
constexpr Band kBands[] = {{18.5f, 25, 5, 52}, {25, 30, 57, 66}, {30, 40, 123, 89}};

}  // namespace

float Index(float weight) { return weight * kKilogramsPerJin / kHeightSquared; }

float GaugeDepth(float index) {
    float depth = 0;
    for (const Band& band : kBands) {
        if (index < band.from) break;
        depth = band.top +
                (index < band.to ? (index - band.from) / (band.to - band.from) * band.length : band.length);
    }
    return depth;
}

}  // namespace BodyMass
