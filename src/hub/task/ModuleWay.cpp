/*
 * Turns a way id into a screen brought before the player. Ordinary screens are opened, or moved to
 * the front if they are open already; the shop is opened anew at the page that belongs to the id.
 */
#include "hub/task/ModuleWay.h"

#include "data/defs/GameDef.h"
#include "hub/shop/UIShop.h"
#include "hub/stress/UIStress.h"
#include "hub/talent/UIAbility.h"
#include "minigames/creation/UICreation.h"
#include "minigames/dig/UIInspire.h"
#include "minigames/exercise/UIExercise.h"

namespace {

// The screen may be open already, under the very popup that sends the player there.
template <class Screen>
void Visit() {
    if (!UIMgr::IsOpen<Screen>()) return UIMgr::Open<Screen>();
    UIMgr::getUI<Screen>()->GetNode()->SetAsLastSibling();
}

void VisitShop(int page) {
    // The page is given as an argument of Open, so a shop that is already showing is closed first
    // and then opened at the page asked for.
    if (UIMgr::IsOpen<UIShop>()) UIMgr::Close<UIShop>();
    UIMgr::Open<UIShop>(page);
}

}  // namespace

void ModuleWay::Go(int id) {
    switch (id) {
        case GetWayType::recommendShop: return VisitShop(0);
        case GetWayType::itemShop: return VisitShop(1);
        case GetWayType::equipShop: return VisitShop(2);
        case GetWayType::foodShop: return VisitShop(3);
        case GetWayType::inspire: return Visit<UIInspire>();
        case GetWayType::creation: return Visit<UICreation>();
        case GetWayType::exercise: return Visit<UIExercise>();
        case GetWayType::icebox: return Visit<UIStress>();
        case GetWayType::ability: return Visit<UIAbility>();
    }
}
