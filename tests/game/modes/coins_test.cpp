// The free-ride maps' coins: each pays once ever and stays collected on its map, the counter
// shows collected and total, target mode shows one coin at a time with the marker and its
// distance, and the bonus coin's positions online.
#include <gtest/gtest.h>

#include <set>

#include "game/modes/coin_trigger.h"
#include "game/modes/coins_container.h"
#include "game/modes/coins_progress.h"
#include "game/modes/marker_canvas.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/vehicle/car_container.h"
#include "platform/log.h"
#include "platform/format.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "tests/game/vehicle/damage_fixture.h"
#include "tests/support/game_scenes.h"
#include "tests/support/scene_paths.h"

namespace crumple::test {
namespace {

// Loads the maps' own scenes, collects coins by setting the car's body down on them, and compares
// the stored keys, the container's count and the text on screen. Open has to come before the
// helpers that read coins, as it sets that pointer, and progress a test wants to find on the map
// is stored before Open. DropCarAt both moves the car and runs the frames in which the coin can
// react, so results are read straight after it. The marker's placement is checked apart, by plain
// calls without a scene.
class CoinsTest : public DamageTest {
protected:
    // A failed ASSERT here leaves only this method, not the test that called it, and coins then
    // stays null. The frames run before the instances are read, to give the scene's objects time
    // to set themselves up.
    void Open(const char* map) {
        UseGameScenes();
        ASSERT_TRUE(SceneManager::LoadScene(map));
        Frames(30);
        ASSERT_TRUE(CarContainer::Instance && CarContainer::Instance->currCar);
        ASSERT_TRUE(CoinsContainer::Instance);
        coins = CoinsContainer::Instance;
    }
    // Puts the car down on a spot and lets it settle there.
    void DropCarAt(Vector3 at) {
        CarContainer::Instance->currCar->GetComponent<Rigidbody>()->setPosition(at + Vector3{0, 0.7f, 0});
        Frames(20);
    }
    void DropCarOn(GameObject& coin) { DropCarAt(coin.transform().position()); }
    // Skips empty slots and coins that are inactive themselves or through a parent. The pointers
    // are raw, so take a new list after frames in which a coin may have been collected.
    std::vector<GameObject*> ShownCoins() const {
        std::vector<GameObject*> shown;
        for (const auto& coin : coins->Coins()) {
            if (coin && coin->activeInHierarchy()) shown.push_back(coin.get());
        }
        return shown;
    }
    // Fills the key pattern with the arguments and reads the number. A key that was never written
    // reads as 0, the same as a coin not collected.
    static int Stored(std::string_view pattern, auto... args) {
        return PrefsStore::GetInt(Format(pattern, args...), 0);
    }

    CoinsContainer* coins = nullptr;
};

TEST_F(CoinsTest, ACoinPaysOnceAndIsRememberedOnItsMap) {
    Open("City");
    const std::string total = std::to_string(GameData::GetTotalCoinsOnMap("City"));
    ASSERT_EQ(std::to_string(coins->TotalCoinsCount()), total) << "the map holds the coins the garage counts";
    EXPECT_EQ(Shown("CoinsCanvas/CoinsProgress/Count"), "0/" + total);
    GameObject* coin = GameObject::FindByPath("Coins/Coin2");
    ASSERT_TRUE(coin);
    // Copied now because the coin object is gone once collected, and the test returns to this spot
    // later.
    Vector3 spot = coin->transform().position();
    float money = GameData::Money();

    DropCarOn(*coin);
    EXPECT_FALSE(GameObject::FindByPath("Coins/Coin2")) << "a collected coin is gone";
    EXPECT_FLOAT_EQ(GameData::Money(), money + GameConstants::CoinCollectedReward);
    EXPECT_EQ(Stored(GameConstants::IsCoinCollected, 2, "City"), 1);
    EXPECT_EQ(Stored(GameConstants::IsCoinCollected, 3, "City"), 0);
    EXPECT_EQ(Stored(GameConstants::TotalCoinsCollectedOnMap, "City"), 1);
    EXPECT_EQ(GameData::GetCoinsCollectedOnMap("CRASHARENA1"), 0) << "counted per map";
    EXPECT_EQ(Shown("CoinsCanvas/CoinsProgress/Count"), "1/" + total);
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/CoinReward"), "+ 500");

    // Staying on the spot and coming back pay nothing more.
    DropCarAt(Vector3{0, 0, 0});
    DropCarAt(spot);
    EXPECT_FLOAT_EQ(GameData::Money(), money + GameConstants::CoinCollectedReward);
    EXPECT_EQ(coins->CoinsCollectedCount(), 1);
}

TEST_F(CoinsTest, TheNextVisitStartsWithoutTheCollectedCoinAndAtTheStoredCount) {
    // The flags and the count are separate keys, so they are set to agree: two flags, count 2.
    // Taking coins 0 and 5 leaves gaps in the numbering for the check on the last coin.
    PrefsStore::SetInt(Format(GameConstants::IsCoinCollected, 0, "NEWFREEMODE"), 1);
    PrefsStore::SetInt(Format(GameConstants::IsCoinCollected, 5, "NEWFREEMODE"), 1);
    PrefsStore::SetInt(Format(GameConstants::TotalCoinsCollectedOnMap, "NEWFREEMODE"), 2);
    Open("NEWFREEMODE");
    const int total = GameData::GetTotalCoinsOnMap("NEWFREEMODE");
    ASSERT_EQ(coins->TotalCoinsCount(), total) << "the map holds exactly its total";
    EXPECT_FALSE(GameObject::FindByPath("Coins/Coin0"));
    EXPECT_FALSE(GameObject::FindByPath("Coins/Coin5"));
    EXPECT_EQ(ShownCoins().size(), static_cast<std::size_t>(total - 2));
    EXPECT_EQ(coins->CoinsCollectedCount(), 2);
    EXPECT_EQ(Shown("CoinsCanvas/CoinsProgress/Count"), "2/" + std::to_string(total));
    // The last coin stands in a ring in a corner, clear of its neighbours.
    const int last = total - 1;
    GameObject* coin = GameObject::FindByPath("Coins/Coin" + std::to_string(last));
    ASSERT_TRUE(coin);
    // If the coins left were renumbered, this one would be two lower: of ten coins, the last must
    // still be 9, not 7. Its stored flag is named by this number, so a shift would mark the wrong
    // coin.
    EXPECT_EQ(coin->GetComponent<CoinTrigger>()->CoinNumber, last) << "numbers stay their places in the list";
    DropCarOn(*coin);
    EXPECT_EQ(Stored(GameConstants::IsCoinCollected, last, "NEWFREEMODE"), 1);
    EXPECT_EQ(Shown("CoinsCanvas/CoinsProgress/Count"), "3/" + std::to_string(total));
}

TEST_F(CoinsTest, TargetModeShowsOneCoinWithTheMarkerAndItsDistanceUntilAllAreCollected) {
    // All but the last few are collected already, so the run ends on the map's last coin.
    const int total = GameData::GetTotalCoinsOnMap("CRASHARENA1");
    const int left = 4;
    // Sets the flags 0 to total - 5 and the count total - 4, which leaves the last four numbers to
    // collect.
    for (int i = 0; i < total - left; ++i) PrefsStore::SetInt(Format(GameConstants::IsCoinCollected, i, "CRASHARENA1"), 1);
    PrefsStore::SetInt(Format(GameConstants::TotalCoinsCollectedOnMap, "CRASHARENA1"), total - left);
    Open("CRASHARENA1");
    ASSERT_TRUE(coins->IsTargetMode);
    ASSERT_EQ(coins->TotalCoinsCount(), total);
    MarkerCanvas* marker = coins->Marker();
    ASSERT_TRUE(marker);
    // Each round expects a single visible coin that is also the container's target and the
    // marker's, then collects it. The next round finds its successor, so a coin that failed to
    // hand over would stop the test at the size check.
    for (int collected = total - left; collected < total; ++collected) {
        std::vector<GameObject*> shown = ShownCoins();
        ASSERT_EQ(shown.size(), 1u) << "after " << collected << " coins";
        ASSERT_EQ(coins->CurrentTarget(), shown.front());
        ASSERT_EQ(marker->Target.get(), shown.front()) << "the marker points at the coin shown";
        ASSERT_TRUE(marker->icon->gameObject().activeSelf());
        // The text was written during an earlier frame, while the car is read now. They agree
        // because the car has had its frames to settle and none run in between.
        Vector3 car = CarContainer::Instance->currCar->transform().position();
        EXPECT_EQ(Shown("MarkerCanvas/Icon/Distance"),
                  MarkerCanvas::DistanceText(car, shown.front()->transform().position()));
        DropCarOn(*shown.front());
        EXPECT_EQ(coins->CoinsCollectedCount(), collected + 1);
    }
    EXPECT_TRUE(ShownCoins().empty());
    EXPECT_FALSE(coins->CurrentTarget());
    // Gives the marker time to notice that its target is gone and hide the icon.
    Frames(2);
    EXPECT_FALSE(marker->icon->gameObject().activeSelf()) << "nothing left to point at";
    EXPECT_EQ(Shown("CoinsCanvas/CoinsProgress/Count"), std::to_string(total) + "/" + std::to_string(total));
}

TEST_F(CoinsTest, TheMarkerReadsHalfTheDistanceFromTheCar) {
    Open("CRASHARENA1");
    GameObject* target = coins->CurrentTarget();
    ASSERT_TRUE(target);
    Vector3 car = CarContainer::Instance->currCar->transform().position();
    // The offset is level, so the distance is the root of 60² + 80², which is 100, and the marker
    // shows half of it.
    Vector3 away = car + Vector3{60, 0, 80};  // 100 units from the car
    target->transform().setPosition(away);
    Frames(1);
    EXPECT_EQ(Shown("MarkerCanvas/Icon/Distance"), "50M");
}

TEST(MarkerPlacement, TheIconFollowsTheTargetInsideTheScreenAndDropsToTheBottomBehind) {
    // The viewport is scaled to the screen and kept half an icon from each edge, so x stays within
    // 20 to 1260 and y within 30 to 690. For the left case -0.3 * 1280 = -384 becomes 20; for the
    // top one 1.5 * 720 = 1080 becomes 690. Behind the camera y is 30 whatever the viewport says,
    // while x is still 0.25 * 1280 = 320.
    const Vector2 icon{40, 60}, screen{1280, 720};
    struct Case {
        const char* what;
        Vector3 viewport;
        bool behind;
        Vector2 expected;
    } cases[] = {
        {"on screen", {0.5f, 0.5f, 30}, false, {640, 360}},
        {"left of the screen", {-0.3f, 0.5f, 30}, false, {20, 360}},
        {"right of the screen", {1.4f, 0.5f, 30}, false, {1260, 360}},
        {"above the screen", {0.5f, 1.5f, 30}, false, {640, 690}},
        {"below the screen", {0.5f, -0.2f, 30}, false, {640, 30}},
        {"behind the camera", {0.25f, 0.8f, -30}, true, {320, 30}},
    };
    for (const Case& c : cases) {
        Vector2 at = MarkerCanvas::IconPosition(c.viewport, c.behind, icon, screen);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.what;
    }
    EXPECT_EQ(MarkerCanvas::DistanceText({0, 0, 0}, {0, 0, 100}), "50M");
    EXPECT_EQ(MarkerCanvas::DistanceText({0, 0, 0}, {0, 3, 0}), "2M") << "1.5 rounds up";
}

TEST_F(CoinsTest, TheOnlineBonusCoinNeverComesBackWhereItJustWas) {
    Open("City");
    // The first call places the coin; the calls with false below are the moves that must change
    // the index.
    coins->SpawnMultiplayerBonus(true);
    std::set<int> seen;
    // Forty moves per position: if they are drawn at random, the chance that a given position is
    // never used is tiny, so the check on seen does not fail by luck.
    for (int i = 0; i < 40 * coins->TotalCoinsCount(); ++i) {
        int before = coins->SpawnPosIndex;
        coins->SpawnMultiplayerBonus(false);
        ASSERT_NE(coins->SpawnPosIndex, before);
        ASSERT_GE(coins->SpawnPosIndex, 0);
        ASSERT_LT(coins->SpawnPosIndex, coins->TotalCoinsCount());
        seen.insert(coins->SpawnPosIndex);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), coins->TotalCoinsCount()) << "every position is used";
}

TEST_F(CoinsTest, ABonusCoinWithOnePositionHasNowhereToMoveAndSaysSo) {
    Open("City");
    for (int i = 1; i < 8; ++i) Destroy(GameObject::FindByPath("Coins/Coin" + std::to_string(i)));
    // Lets the destroyed coins go before the new container is built.
    Frames(1);
    GameObject* only = GameObject::Create("OnlyCoins");
    // Kept inactive until Coin0 is its child, so that the container starts with its one coin
    // already in place.
    only->SetActive(false);
    auto* container = only->AddComponent<CoinsContainer>();
    GameObject::FindByPath("Coins/Coin0")->transform().SetParent(&only->transform());
    only->SetActive(true);
    ASSERT_EQ(container->TotalCoinsCount(), 1);
    container->SpawnMultiplayerBonus(true);
    EXPECT_EQ(container->SpawnPosIndex, 0);
    // Only EXPECTs stand between switching the capture on and off: a failed ASSERT would return
    // early and leave it on for later tests.
    Log::SetCapture(true);
    container->SpawnMultiplayerBonus(false);
    EXPECT_EQ(container->SpawnPosIndex, 0);
    EXPECT_NE(Log::Captured().find("needs at least two"), std::string::npos) << Log::Captured();
    Log::SetCapture(false);
    Log::ClearCapture();
}

TEST_F(CoinsTest, TheMarkerFollowsTheBonusCoinOnceThereIsOne) {
    Open("CRASHARENA1");
    GameObject* bonus = GameObject::Create("BonusCoin");
    bonus->transform().setPosition({50, 1, 50});
    // This map is in target mode, so the marker already has an ordinary coin to point at and the
    // bonus coin must take its place.
    coins->SetBonusCoin(bonus);
    Frames(1);
    EXPECT_EQ(coins->Marker()->Target.get(), bonus);
}

}  // namespace
}  // namespace crumple::test
