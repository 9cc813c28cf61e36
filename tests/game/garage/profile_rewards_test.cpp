// The garage's small givers in the real garage: the profile's name and avatars (locked ones
// open with an ad), free money, the shop's free fuel, the out-of-fuel popup's refill, the
// no-internet popup's reconnect and the price confirmation panel.
#include <gtest/gtest.h>

#include "game/garage/avatar_item.h"
#include "game/garage/daily_reward_popup.h"
#include "game/garage/price_confirm_panel.h"
#include "game/garage/profile_panel.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/services/no_internet_popup.h"
#include "platform/prefs.h"
#include "runtime/core/device_settings.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

// Ends in a slash, so an avatar's object name can be added straight to it.
constexpr const char* kAvatars = "GarageCanvas/PlayerProfile/Panel/Avatars/Viewport/Content/";
// This popup hangs under the scene loader's canvas, not under the garage's like the other windows
// here.
constexpr const char* kNoInternet = "SceneLoader/LoaderCanvas/NoInternetPopup";

class ProfileRewardsTest : public GarageTest {
protected:
    // Starts online because the rewards are paid by ads. Two tests switch the network off midway,
    // and the destructor clears the override so that no later test inherits it.
    ProfileRewardsTest() { TheDevice().reachability = NetworkReachability::ReachableViaLocalAreaNetwork; }
    ~ProfileRewardsTest() override { TheDevice().reachability.reset(); }

    // The daily reward popup may be up on entry. It is closed when present, so each test starts
    // from the plain home screen.
    void EnterHome() {
        run = EnterWithFirstCar();
        if (DailyRewardPopup::Instance) DailyRewardPopup::Instance->ClosePopup();
        run->Frames(2);
    }
    void OpenProfile() {
        ASSERT_NO_FATAL_FAILURE(EnterHome());
        ASSERT_TRUE(Press("GarageCanvas/Header/ProfileButton"));
        run->Frames(2);
        ASSERT_TRUE(Active("GarageCanvas/PlayerProfile"));
    }
    // The id must belong to an avatar in the list, since the found item is dereferenced at once.
    // The std::string in the middle is needed because two character pointers cannot be added.
    static AvatarItem& Avatar(int id) { return *Find<AvatarItem>(kAvatars + std::string("Avatar") + std::to_string(id)); }
    // Fetches the list on every call, so it sees an avatar gained a moment earlier.
    static bool Owns(int id) {
        auto list = GameData::AvatarList();
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(Press(path)) << path;
        run->Frames(3);  // a rewarded ad pays in the next frame
    }

    std::unique_ptr<GameRun> run;
};

TEST_F(ProfileRewardsTest, TheAvatarsComeFreeFirstAndALockedOneOpensWithOneAd) {
    ASSERT_NO_FATAL_FAILURE(OpenProfile());
    // Drops the closing slash from kAvatars to get the path of the Content object itself, whose
    // children are the avatar buttons.
    auto* content = GameObject::FindByPath(std::string(kAvatars).substr(0, std::string(kAvatars).size() - 1));
    ASSERT_TRUE(content);
    const auto& buttons = content->transform().children();
    ASSERT_EQ(buttons.size(), 30u);
    // The six free ones lead, in file order.
    std::vector<int> first;
    // The ids are read from the children in their order on screen, so this checks the sequence and
    // not just that the avatars exist.
    for (std::size_t i = 0; i < 8; ++i) first.push_back(buttons[i]->gameObject().GetComponent<AvatarItem>()->_avatarID);
    EXPECT_EQ(first, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // The reference belongs to this run's garage. It serves until run.reset() below, after which
    // the avatars are looked up again.
    AvatarItem& locked = Avatar(9);
    EXPECT_EQ(locked.AvatarImage->color, AvatarItem::LockedTint);
    EXPECT_TRUE(locked.UnlockWithRewardButton->activeSelf());
    // One tap on a locked avatar does everything: it shows the ad, adds the avatar to the owned
    // list, chooses it and takes off the locked look.
    ASSERT_NO_FATAL_FAILURE(Tap(kAvatars + std::string("Avatar9")));
    EXPECT_EQ(run->ads.rewardedShown(), 1);
    EXPECT_EQ(run->ads.lastRewardedPlacement(), "[AvatarItem].ChooseAvatar()");
    EXPECT_EQ(GameData::AvatarID(), 9);
    EXPECT_TRUE(Owns(9));
    EXPECT_EQ(locked.AvatarImage->color, Color::white());
    EXPECT_FALSE(locked.UnlockWithRewardButton->activeSelf());
    EXPECT_TRUE(locked.avatarHighlight->enabled());

    // A free one is taken without an ad, owned from then on; the highlight moves.
    ASSERT_NO_FATAL_FAILURE(Tap(kAvatars + std::string("Avatar2")));
    // The count is still 1 from avatar 9, so a free avatar brought up no ad of its own.
    EXPECT_EQ(run->ads.rewardedShown(), 1);
    EXPECT_EQ(GameData::AvatarID(), 2);
    EXPECT_TRUE(Owns(2));
    EXPECT_FALSE(locked.avatarHighlight->enabled());
    // Taking the bought one again needs no ad.
    ASSERT_NO_FATAL_FAILURE(Tap(kAvatars + std::string("Avatar9")));
    EXPECT_EQ(run->ads.rewardedShown(), 1);
    EXPECT_EQ(GameData::AvatarID(), 9);

    // An ad not watched to the end leaves a locked avatar locked.
    run->ads.setWatchAtOnce(false);
    // Avatar 29 is still locked, so the tap asks for an ad, but with setWatchAtOnce(false) nothing
    // is paid. The ten frames after it give a late reward time to show up.
    ASSERT_NO_FATAL_FAILURE(Tap(kAvatars + std::string("Avatar29")));
    run->Frames(10);
    EXPECT_FALSE(Owns(29));
    EXPECT_EQ(GameData::AvatarID(), 9);

    // Rebuilt on the next entry: the bought avatar shows open and chosen.
    run.reset();
    run = Enter();
    ASSERT_TRUE(Press("GarageCanvas/Header/ProfileButton"));
    run->Frames(2);
    // Looked up afresh, so the open look must come from what was saved and not from the objects
    // changed above.
    EXPECT_EQ(Avatar(9).AvatarImage->color, Color::white());
    EXPECT_TRUE(Avatar(9).avatarHighlight->enabled());
    EXPECT_EQ(Avatar(29).AvatarImage->color, AvatarItem::LockedTint);
}

TEST_F(ProfileRewardsTest, TheNameIsSavedTrimmedAndCutAndABlankNameKeepsTheOldOne) {
    ASSERT_NO_FATAL_FAILURE(OpenProfile());
    auto* field = Find<InputField>("GarageCanvas/PlayerProfile/Panel/NameField");
    ASSERT_TRUE(field);
    const std::string old = GameData::PlayerName();
    EXPECT_EQ(field->text(), old);
    struct Case {
        std::string typed, stored;
    };
    // The rows run in order on the same profile: the blank name in the second keeps "Crusher" only
    // because the first row stored it. The third has 22 Cyrillic letters of two bytes each in
    // UTF-8, so the 20 that stay take 40 bytes.
    const Case cases[] = {
        {"  Crusher  ", "Crusher"},
        {"   ", "Crusher"},
        {"Абвгдежзийклмнопрстуфх", "Абвгдежзийклмнопрсту"},  // cut at 20 letters, not bytes
    };
    for (const Case& c : cases) {
        // Activating, typing and submitting follow what a player does. The name is read back only
        // after Submit.
        field->ActivateInputField();
        field->SetText(c.typed);
        field->Submit();
        EXPECT_EQ(GameData::PlayerName(), c.stored) << c.typed;
        // The field itself must show the stored form too, not the spaces or extra letters that
        // were typed.
        EXPECT_EQ(field->text(), c.stored);
    }
    EXPECT_EQ(Shown("GarageCanvas/Header/ProfileButton/PlayerName"), GameData::PlayerName());
}

TEST_F(ProfileRewardsTest, FreeMoneyIsOneAdAndNoneWithoutNetwork) {
    ASSERT_NO_FATAL_FAILURE(EnterHome());
    EXPECT_EQ(Shown("GarageCanvas/CarsPanel/FreeMoney/Amount"), "1000");
    float money = GameData::Money();
    ASSERT_NO_FATAL_FAILURE(Tap("GarageCanvas/CarsPanel/FreeMoney"));
    EXPECT_EQ(run->ads.lastRewardedPlacement(), "[FreeMoneyButton].WatchAdAndGetFreeMoney() GARAGE");
    EXPECT_FLOAT_EQ(GameData::Money(), money + 1000);
    // The header shows whole money, hence the cast to int before the text is made.
    EXPECT_EQ(Shown("GarageCanvas/Header/Money/MoneyValue"), std::to_string(static_cast<int>(money + 1000)));

    // Switched off after the first reward, so the checks below can show that both the ad count and
    // the money stand still.
    TheDevice().reachability = NetworkReachability::NotReachable;
    ASSERT_NO_FATAL_FAILURE(Tap("GarageCanvas/CarsPanel/FreeMoney"));
    EXPECT_TRUE(Active(kNoInternet));
    EXPECT_EQ(run->ads.rewardedShown(), 1);
    EXPECT_FLOAT_EQ(GameData::Money(), money + 1000);
}

TEST_F(ProfileRewardsTest, TheShopsFreeFuelAndTheRefillFillTheTankTo12) {
    ASSERT_NO_FATAL_FAILURE(EnterHome());
    ASSERT_TRUE(Press("GarageCanvas/Header/OpenShopButton"));
    run->Frames(2);
    ASSERT_TRUE(Active("GarageCanvas/ShopPanel"));
    EXPECT_EQ(Shown("GarageCanvas/ShopPanel/Panel/Offers/Viewport/Content/FreeMoney/Reward/Amount"), "1000");
    // A partly empty tank, so the fill can be seen. It ends at 12 from 3 here and from 0 in the
    // popup below, so the reward fills the tank up and does not add a fixed amount.
    GameData::setFuel(3);
    ASSERT_NO_FATAL_FAILURE(Tap("GarageCanvas/ShopPanel/Panel/Offers/Viewport/Content/FreeFuel/WatchButton"));
    EXPECT_EQ(run->ads.lastRewardedPlacement(), "[ShopItem].FreeFuel()");
    EXPECT_EQ(PrefsStore::GetInt(GameConstants::PlayerFuel, 0), 12);
    // Read again just before the tap, so only the shop's own 1000 is measured.
    float money = GameData::Money();
    ASSERT_NO_FATAL_FAILURE(Tap("GarageCanvas/ShopPanel/Panel/Offers/Viewport/Content/FreeMoney/WatchButton"));
    EXPECT_EQ(run->ads.lastRewardedPlacement(), "[FreeMoneyButton].WatchAdAndGetFreeMoney() SHOP");
    EXPECT_FLOAT_EQ(GameData::Money(), money + 1000);
    Garage().BackButtonClick();

    // The out-of-fuel popup over the modes window: the refill is one ad and leads back.
    ASSERT_TRUE(Press("GarageCanvas/CarsPanel/StartButton"));
    // Opened directly instead of by using up the fuel. The tank is then emptied, so the 12
    // afterwards can only come from the refill.
    Garage().OpenOutOfFuelPopup();
    GameData::setFuel(0);
    ASSERT_NO_FATAL_FAILURE(Tap("GarageCanvas/OutOfFuelPopup/Panel/RefillButton"));
    EXPECT_EQ(run->ads.lastRewardedPlacement(), "[OutOfFuelPopup].Refill()");
    EXPECT_EQ(PrefsStore::GetInt(GameConstants::PlayerFuel, 0), 12);
    EXPECT_FALSE(Active("GarageCanvas/OutOfFuelPopup"));
    // The popup lay over the modes window, so closing it has to return there and not to the home
    // screen.
    EXPECT_EQ(Garage().MenuState, W::mode_choose);
}

TEST_F(ProfileRewardsTest, ReconnectWithoutNetworkKeepsThePopupAndItsAction) {
    ASSERT_NO_FATAL_FAILURE(EnterHome());
    TheDevice().reachability = NetworkReachability::NotReachable;
    int hidden = 0;
    // The action counts its calls, which lets the test tell "not yet", "once" and "twice" apart.
    NoInternetPopup::Show([&] { ++hidden; });
    NoInternetPopup::Show(nullptr);  // no action given: the stored one stays
    // Still offline: the press must neither close the popup nor use up the action, as the next
    // press needs it.
    ASSERT_TRUE(Press(std::string(kNoInternet) + "/ReconnectButton"));
    EXPECT_TRUE(Active(kNoInternet));
    EXPECT_EQ(hidden, 0);
    TheDevice().reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    ASSERT_TRUE(Press(std::string(kNoInternet) + "/ReconnectButton"));
    EXPECT_FALSE(Active(kNoInternet));
    EXPECT_EQ(hidden, 1);
    run->Frames(40);  // the watch stopped with the hide: nothing runs twice
    EXPECT_EQ(hidden, 1);
}

TEST_F(ProfileRewardsTest, TheConfirmationPanelRunsOneActionOnceAndBlocksTheScreenMeanwhile) {
    ASSERT_NO_FATAL_FAILURE(EnterHome());
    ConfirmationPanel* panel = ConfirmationPanel::Instance;
    ASSERT_TRUE(panel);
    // The blocker is the image on the panel's own object, while panel->Panel is the window inside
    // it. Both have to go on and off together.
    auto* blocker = panel->GetComponent<Image>();
    EXPECT_FALSE(blocker->enabled());
    EXPECT_FALSE(panel->Panel->activeSelf());
    int confirmed = 0, cancelled = 0;
    // The fraction is there on purpose: the panel shows a whole number, so 2500.4 reads as 2500.
    panel->OpenConfirmPanel(2500.4f, [&] { ++confirmed; }, [&] { ++cancelled; });
    EXPECT_TRUE(blocker->enabled());
    EXPECT_EQ(panel->PriceText->text, "2500");
    ASSERT_TRUE(Press("GarageCanvas/ConfirmationPanel/Panel/ConfirmButton"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(blocker->enabled());
    EXPECT_FALSE(panel->Panel->activeSelf());
    // Called directly, since the button is hidden with the panel by now. The action has to be
    // dropped once it has run, or a double tap would buy twice.
    panel->ConfirmPurchase();  // a second tap has nothing left to run
    EXPECT_EQ(confirmed, 1);

    // The panel is opened a second time with new actions, so the state left by the first
    // confirmation must not get in the way. Cancelling runs only the cancel action, and confirmed
    // stays at 1.
    panel->OpenConfirmPanel(10, [&] { ++confirmed; }, [&] { ++cancelled; });
    ASSERT_TRUE(Press("GarageCanvas/ConfirmationPanel/Panel/CancelButton"));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
}  // namespace crumple::test
