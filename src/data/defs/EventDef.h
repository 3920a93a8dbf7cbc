#pragma once

// The ids of the game's events on the bus. An event carries no argument unless one is named.
struct EventDef {
    static constexpr int CloseUI = 1;  // std::string: the closed screen's class name

    static constexpr int UpdateUserInfo = 1001;
    static constexpr int UpdateUserCoin = 1002;
    static constexpr int UpdateUserGold = 1006;

    static constexpr int MainlineViewRefresh = 2999;
    static constexpr int MainlineUnlock = 3000;
    static constexpr int WorldUpdate = 3001;  // int: the place just unlocked
    static constexpr int WorldFocus = 3002;   // int: the place to look at
    static constexpr int WorldGuideUpdate = 3003;

    static constexpr int AvatarSelect = 4002;  // int: avatar id
    static constexpr int StressRefresh = 4003;
    static constexpr int CreationRefresh = 4004;
    static constexpr int BattleRefresh = 4005;
    static constexpr int BattleNpcDead = 4006;  // int: enemy index
    static constexpr int BattleAni = 4007;
    static constexpr int BattleNextRound = 4008;
    static constexpr int BattleReOpenView = 4009;
    static constexpr int PlaceItemUpdate = 4010;
    static constexpr int AbilityRefresh = 4011;
    static constexpr int PlayEatFoodAni = 4012;  // int: the food's item id
    static constexpr int PlayOpenHomeAni = 4013;

    static constexpr int MessageEventStart = 5001;  // TopicItem
    static constexpr int MessageEventComp = 5002;
    static constexpr int DynaEventStart = 5003;
    static constexpr int DynaEventComp = 5004;
    static constexpr int VoiceEventStart = 5005;  // VoiceItem
    static constexpr int VoiceEventComp = 5006;
    static constexpr int NpcMessage = 5007;   // MessageCell
    static constexpr int UserMessage = 5008;  // MessageCell
    static constexpr int AppendFriend = 5009;
    static constexpr int UpdateFriend = 5010;  // shares its id, and so its handlers, with UpdateAttr
    static constexpr int UpdateAttr = 5010;
    static constexpr int MessageComplete = 5011;

    static constexpr int PurchaseStep = 8000;  // int: steps bought, or -1 when none were
    static constexpr int ConsumeEnergy = 8001;
    static constexpr int RefreshLv = 8002;
    static constexpr int PurchaseEnergy = 8004;
    static constexpr int ShopRefresh = 8100;

    static constexpr int StoryOptionUnlock = 9000;  // int: the option's index
    static constexpr int TaskListUpate = 9100;
    static constexpr int TaskRewardListUpdate = 9101;
    static constexpr int AvatarUnlock = 9200;  // bool: true for a new avatar, false once it has been seen
};
