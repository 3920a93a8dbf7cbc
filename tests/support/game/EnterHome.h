#pragma once

class Driver;

// Logs in and waits for the home screen, with the guide over, as scenarios/common/login.play does.
void EnterHome(Driver& game);
