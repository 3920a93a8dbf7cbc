#pragma once

#include <cstdint>

// Gives back energy and sport energy as time passes, the time between runs included.
class EnergyManage {
public:
    // The game clock calls this once a second.
    void Recover();

    // The amounts at which recovery stops. That of sport energy grows with stamina.
    static int GetMaxEnergy();
    static int GetMaxSportEnergy();

private:
    // Milliseconds for each point, and caps: 1 is energy, and 2 is sport energy.
    std::int64_t cfgRecoverTime1 = 0, cfgRecoverTime2 = 0;
    int cfgMaxVal1 = 0, cfgMaxVal2 = 0;
};
