/*
 * Gives names to row ids of CfgGameConfig, while the values themselves stay in the table. A
 * constant is therefore never the setting itself: kStartCoin is 101, and Get(kStartCoin) returns
 * what row 101 holds.
 */
#pragma once

// The numeric settings of CfgGameConfig, by name.
struct GameConfig {
    static constexpr int kStartCoin = 101;
    static constexpr int kStartDiamond = 102;
    static constexpr int kStartEnergy = 103;
    static constexpr int kStartStress = 104;
    static constexpr int kRenameStoryStep = 105;
    // One id for each entry, so each is read by its own Get: kStartGifts[0] is row 106.
    static constexpr int kStartGifts[] = {106, 107, 108, 109};
    static constexpr int kStartSportEnergy = 110;
    static constexpr int kOptionKeyPrice = 202;
    static constexpr int kExerciseSeconds = 301;
    static constexpr int kExercisePauseSeconds = 302;
    static constexpr int kDailyDigSteps = 303;
    static constexpr int kDigStepsBought = 304;
    static constexpr int kDigEnergyPrice = 305;
    static constexpr int kDigDiamondPrice = 306;
    static constexpr int kMaterialExp[] = {501, 502, 503};
    static constexpr int kEnergySeconds = 504;
    static constexpr int kSportEnergySeconds = 505;
    static constexpr int kEnergyCap = 506;

    // A missing setting is logged, and reads as 0.
    static int Get(int id);
};
