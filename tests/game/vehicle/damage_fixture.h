#pragma once
// The game's cars with their damage components on a flat arena, a profile in a temp store,
// a session, a fixed seed, and the damage reports recorded.
#include <vector>
#include "game/progression/game_data.h"
#include "game/content/car_catalog.h"
#include "game/vehicle/damage_events.h"
#include "game/vehicle/disassemble_part.h"
#include "tests/game/vehicle/cars_fixture.h"

namespace crumple::test {

class DamageTest : public CarsTest {
protected:
    DamageTest() {
        GameObject::Create("GameData")->AddComponent<GameData>();
        Session();
        DamageEvents::Clear();
        DamageEvents::SendDisassemble.Add([this](DisassemblePart& p) { disassembled.push_back(&p); });
    }
    ~DamageTest() override { DamageEvents::Clear(); }

    std::vector<DisassemblePart*> disassembled;
};

}  // namespace crumple::test
