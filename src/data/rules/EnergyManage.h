#pragma once

// Gives back energy and sport energy as time passes, the time between runs included.
class EnergyManage {
public:
    // The game clock calls this once a second.
    void Recover();

    // The amounts at which recovery stops. That of sport energy grows with stamina.
    static int GetMaxEnergy();
    static int GetMaxSportEnergy();
};
