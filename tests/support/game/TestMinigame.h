#pragma once

#include <string_view>

#include "data/config/Tables.h"
#include "playtest/driver/Driver.h"

// The whole game on its home screen, for the tests and benchmarks of the mini-games.
class TestMinigame : public Driver {
public:
    // The main line is finished up to that step.
    explicit TestMinigame(int finishedStep = 0);

    // Carries out playtest commands, one to a line.
    void Play(std::string_view commands);
    void LogInAgain(double secondsLater = 0);
    // Opens the chapter's entry dialog and goes on to the preparation screen.
    void PrepareBattle(int chapter);

    static int Amount(int itemId);

    // A row of the loaded tables, to be changed for the rest of this run.
    template <class Table>
    static typename Table::Row& Row(int id) {
        return const_cast<typename Table::Row&>(*Kestrel::Config::GetItem<Table>(id));
    }
};
