#pragma once
// The derby's and the barrels' reports to the quest manager. The quest manager adds its
// handlers while it lives; with nobody listening a report is dropped.
#include "platform/listeners.h"

namespace crumple {

struct DerbyEvents {
    // Every bot of an offline fight is wrecked.
    static inline Listeners<> SendDerbyWin;
    // (touched a barrel, won): (false, true) on a win, (true, false) when a barrel threw the
    // player's car.
    static inline Listeners<bool, bool> SendDerbyWinNoBarrels;
    // The player's hit points as a percentage of the car's full hit points, on a win.
    static inline Listeners<float> SendDerbyWinWithHP;
    // The local player is credited with an online kill; the victim was the leader.
    static inline Listeners<> SendDerbyKillOther;
    static inline Listeners<> SendKillDerbyLeader;
    // A barrel's explosion pushed the player's car (offline).
    static inline Listeners<> SendBlowUpOnBarrel;

    static void Clear() {
        SendDerbyWin.Clear();
        SendDerbyWinNoBarrels.Clear();
        SendDerbyWinWithHP.Clear();
        SendDerbyKillOther.Clear();
        SendKillDerbyLeader.Clear();
        SendBlowUpOnBarrel.Clear();
    }
};

}  // namespace crumple
