/*
 * Puts a DigBoard on the screen and turns taps into changes of it. ShowLevel rebuilds the whole
 * picture from the board, while a successful tap alters only the pieces it concerns and a failed
 * one falls back on the full rebuild. The board reports a find by its key cell, and legoPos leads
 * from there to the picture that has to fly. The next-level button follows IsSucces, which is set
 * once a flight has landed on a finished board, or after a short pulse when the board was already
 * complete on loading.
 */
#include "minigames/dig/UIInspire.h"

#include "data/defs/EventDef.h"
#include "data/rules/ServerHelp.h"
#include "hub/home/UIHome.h"
#include "minigames/dig/UIPurchaseSteps.h"
#include "shell/UIUtil.h"
#include "shell/dialogs/UIIntroduction.h"
#include "shell/guide/ModuleGuide.h"
#include "shell/sound/ModuleSound.h"

namespace {

constexpr const char* kBundle = "uiinspire";
constexpr const char* kEffects = "effect_lingganfajue";
// A level with this many finds offers no next one.
constexpr int kMostFinds = 230;
constexpr float kFlightRise = 100;

}  // namespace

void UIInspire::OnInit() {
    nextLevel = GetChildObject("NextLevel");
    spareParts = GetChildObject("Content/MiddleCenter/SpareParts");
    legoParts = GetChildObject("Content/MiddleCenter/LegoParts");
    logoEffect = GetChildObject("LogoEffect");
    currentPass = GetComponent<Text>("CurrentPass");
    remainingStep = GetComponent<Text>("RemainingStep");
    legoPartNum = GetComponent<Text>("LegoPartNum");
    OnClick("BtnClose", WithClickSound([this] { OnBtnCloseClick(); }));
    OnClick("BtnTips", WithClickSound([] { UIMgr::Open<UIIntroduction>("legopart_desc"); }));
    // Not wrapped in WithClickSound as the others are: the handler plays the sound itself once it
    // has seen that the button is active, so a grey button stays silent.
    OnClick("NextLevel", [this] { OnBtnNextLevelClick(); });
    Expose("LogoAnim", [this] { LogoAnim(); });
    Expose("ShowLogoImage", [this] { ShowLogoImage(); });

    InitAll();
}

void UIInspire::InitAll() {
    board.Load();
    ShowLevel();
    // judgeComplete runs only when a flight lands, so without this a board that was complete when
    // loaded would keep its button grey.
    if (board.IsComplete() && board.Found() < kMostFinds) OfferNextLevel();
}

void UIInspire::OnOpen(const Args& args) {
    ResMgr::LoadAsyncAB(kEffects);
    UIBase::OnOpen(args);
    Module<ModuleSound>().PlaySound(SoundId::Inspire);
}

void UIInspire::OnClose() {
    // The list is emptied first and walked as a temporary, so code run by a completion can touch
    // `flights` without upsetting the loop.
    for (Tween& flight : std::exchange(flights, {})) flight.Complete();
    // Effects would play again when the screen is next shown.
    if (Node* boom = spareParts->FindChild("boomEffect")) boom->Destroy();
    UIBase::OnClose();
    Module<ModuleSound>().RemoveMusicId(SoundId::Inspire);
}

void UIInspire::LogoAnim() {
    logoEffect->DestroyChildren();
    ResMgr::Instantiate(kEffects, "Effect_lgwj_blanner", logoEffect);
}

void UIInspire::ShowLevel() {
    SetSucces(false);
    currentPass->SetText(fmt::format("当前：第{}关卡", board.Level()));
    ShowSteps();
    InitLegoPartNum();
    CreateBlock();
}

void UIInspire::ShowSteps() { remainingStep->SetText(fmt::format("剩余步数：{}", board.Steps())); }

void UIInspire::InitLegoPartNum() {
    legoPartNum->SetText(fmt::format("{}/{}", board.Found(), board.PartCount()));
}

void UIInspire::CreateBlock() {
    // The boom effect hangs here as well, so a rebuild clears it along with the covers.
    spareParts->DestroyChildren();
    const TemplatePtr cover = GetNode()->GetTemplate("Block");
    for (int cell = 1; cell <= DigBoard::kCells; ++cell) {
        if (board.IsDug(cell)) continue;
        Node* block = cover->Instantiate(spareParts);
        block->SetName(fmt::format("block_{}", cell));
        block->SetAnchoredPosition(DigBoard::PositionOf(cell));
        block->GetComponent<Image>()->SetSprite(
            ResMgr::GetSprite(kBundle, cell % 2 ? "lgxt_frame_02" : "lgxt_frame_01"));
        Clickable::Of(block)->onClick.Set([this, block, cell] { BlockClick(block, cell); });
    }

    legoParts->DestroyChildren();
    // Cleared together with the nodes, so that no entry is left naming a destroyed picture.
    legoPos.clear();
    for (const DigBoard::Part& part : board.Buried()) CreateLegoBlock(part);
}

void UIInspire::CreateLegoBlock(const DigBoard::Part& part) {
    Node* lego = GetNode()->GetTemplate("Lego")->Instantiate(legoParts);
    lego->SetName(fmt::format("lego{}", part.key));
    // A tall part stands between its two cells.
    const float lift = part.occupancy > 1 ? DigBoard::kPitch / 2 : 0;
    lego->SetAnchoredPosition(DigBoard::PositionOf(part.key) + Vec2{0, lift});
    auto* picture = lego->GetComponent<Image>("Picture");
    picture->SetSprite(ResMgr::GetSprite(kBundle, part.picture));
    picture->SetNativeSize();
    legoPos[part.key] = lego;
}

void UIInspire::SetSucces(bool value) {
    // The flag and the button's look change together here; the click handler goes by the flag, not
    // by the look.
    IsSucces = value;
    RefreshNextButton();
}

void UIInspire::RefreshNextButton() { nextLevel->GetComponent<Image>()->SetGray(!IsSucces); }

// The button pulses to 0.8, to 1.2 and back to 1 in 0.9 seconds, and can be used only after that,
// as IsSucces is set at the end.
void UIInspire::OfferNextLevel() {
    Tween::Sequence(this)
        .Scale(nextLevel, 0.8f, 0.3f)
        .Scale(nextLevel, 1.2f, 0.3f)
        .Scale(nextLevel, 1, 0.3f)
        .OnComplete([this] { SetSucces(true); });
}

void UIInspire::BlockClick(Node* block, int cell) {
    // Comes before the sound and the step check, so that a player without steps is not sent to buy
    // some for a board with nothing left to find.
    if (board.IsBarren()) return UIUtil::ShowTips("这里已经没有可以发掘的灵感了");
    Module<ModuleSound>().PlaySound(SoundId::Inspire_destroy);
    if (board.Steps() <= 0) {
        Log::Info("步数不足");
        // Two taps before the dialog is up must not listen twice.
        EventMgr::Off(EventDef::PurchaseStep, this, &UIInspire::StepRefresh);
        // Must be in place before the dialog opens, as the event is the only way the bought steps
        // reach the board. StepRefresh ends it when the dialog reports that it has closed.
        EventMgr::On(EventDef::PurchaseStep, this, &UIInspire::StepRefresh);
        return UIMgr::Open<UIPurchaseSteps>();
    }
    // Needs the block's position, so it has to come before the block is destroyed.
    ShowBoom(block);
    // Handed to Dig instead of being run after it, so that giving the item belongs to the dig and
    // a failure of either ends in the catch below.
    const auto give = [](const DigBoard::Part& part) {
        ServerHelp::AddItem(part.itemId, 1, ServerHelp::CurrentPlayerId());
    };
    try {
        // extract takes the entry out of the map along with its node, so a part cannot fly twice.
        // mapped() needs an entry to be there: a key that Dig returns must have had its picture
        // made by CreateLegoBlock.
        if (const auto found = board.Dig(cell, give)) LegoFly(legoPos.extract(found->key).mapped());
    } catch (...) {
        // The board is as it was before the tap, and so must the screen be.
        ShowLevel();
        throw;
    }
    ShowSteps();
    // Reached only if the dig went through. After a failure ShowLevel has already replaced the
    // covers, and `block` must not be used again.
    block->Destroy();
}

void UIInspire::ShowBoom(const Node* block) {
    if (Node* earlier = spareParts->FindChild("boomEffect")) earlier->Destroy();
    // Nothing waits for the effects' bundle, so the very first tap may come before it.
    const auto effect = ResMgr::GetRes<engine::Template>(kEffects, "Effect_lgwj_boom");
    if (!effect) return;
    Node* boom = effect->Instantiate(spareParts);
    // The name is how the next tap and OnClose find the effect to remove it.
    boom->SetName("boomEffect");
    boom->SetWorldPosition(block->WorldPosition());
}

void UIInspire::LegoFly(Node* picture) {
    Module<ModuleSound>().PlaySound(SoundId::Sport_correct);
    // Out from under legoParts, so that a rebuild of the level does not destroy a picture in
    // flight.
    picture->SetParent(GetChildObject("Content"), true);
    picture->Get("Halo")->SetActive(true);
    Node* bucket = GetChildObject("Frame");

    // The steps add up to 2.8 seconds: 0.2 waiting, 0.9 pulsing, 0.5 rising, 0.2 waiting and 1 to
    // the bucket. The find counter and the next-level button wait for all of it.
    Tween flight = Tween::Sequence(this);
    flight.Wait(0.2f).Scale(picture, 0.6f, 0.3f).Scale(picture, 1.4f, 0.3f).Scale(picture, 1, 0.3f);
    flight.MoveBy(picture, {0, kFlightRise}, 0.5f).Wait(0.2f);
    // The bucket's position is read now, as the flight is put together, and not when this last leg
    // begins.
    flight.MoveWorld(picture, bucket->WorldPosition(), 1).Using(Ease::InOutQuad);
    flight.OnComplete([this, picture = Ref(picture), bucket] {
        picture->Destroy();
        bucket->GetComponent<Animator>()->Play("Catch");
        // Shows the board's count at landing, not one more than before: with two parts in the air,
        // the first to land may already show both.
        InitLegoPartNum();
        judgeComplete();
    });
    // Flights that have ended are dropped at each new one, so the list does not grow with every
    // find.
    std::erase_if(flights, [](const Tween& earlier) { return !earlier.IsPlaying(); });
    flights.push_back(flight);
}

void UIInspire::judgeComplete() {
    // Asks about the board as it is at landing. If the next level was started while an earlier
    // part was still flying, the answer is about the new level.
    if (!board.IsOver()) return;
    Log::Info("本关已结束");
    if (board.Found() < kMostFinds) SetSucces(true);
}

// Receives either a number of bought steps or kClosed, which is -1 and must be sorted out before
// AddSteps could count it. A purchase gets here from within Buy's save transaction. The redraw at
// the close also corrects the label after a purchase that failed.
void UIInspire::StepRefresh(int steps) {
    if (steps == UIPurchaseSteps::kClosed) {
        EventMgr::Off(EventDef::PurchaseStep, this, &UIInspire::StepRefresh);
    } else {
        board.AddSteps(steps);
    }
    // A purchase that could not be saved takes its steps back from the board.
    ShowSteps();
}

void UIInspire::OnBtnNextLevelClick() {
    if (!IsSucces) return;
    PlayClickSound();
    Log::Info("下一关");
    // The reset must come first, as ShowLevel draws what the board holds. ShowLevel also clears
    // IsSucces, so a second tap cannot skip a level.
    board.ResetLevel();
    ShowLevel();
}

void UIInspire::OnBtnCloseClick() {
    UIMgr::Close<UIInspire>();
    auto& guide = Module<ModuleGuide>();
    // The home screen is fetched only once it is known to be open, since the guide needs its
    // button to point at.
    if (guide.IsInStep(NewGuideType::creation) && UIMgr::IsOpen<UIHome>()) {
        guide.EnterGuide(UIMgr::getUI<UIHome>()->GetChildObject("BtnCreation"));
    }
}
