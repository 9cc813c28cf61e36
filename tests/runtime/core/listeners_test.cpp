#include <gtest/gtest.h>

#include <string>

#include "platform/listeners.h"

namespace crumple::test {
namespace {

TEST(Listeners, AHandleRemovesItsOwnHandlerOnlyAndChangesDuringACallCountFromTheNext) {
    Listeners<int> event;
    std::string heard;
    Listeners<int>::Handle first = event.Add([&](int v) { heard += "a" + std::to_string(v); });
    Listeners<int>::Handle second = 0;
    second = event.Add([&](int v) {
        heard += "b" + std::to_string(v);
        event.Remove(second);  // a handler that leaves as it is called
        event.Add([&](int w) { heard += "c" + std::to_string(w); });
    });
    event.Invoke(1);
    EXPECT_EQ(heard, "a1b1");
    event.Remove(first);
    event.Remove(first);  // twice, and an unknown handle: nothing else goes
    event.Remove(0);
    event.Invoke(2);
    EXPECT_EQ(heard, "a1b1c2");
    EXPECT_FALSE(event.empty());
}

}  // namespace
}  // namespace crumple::test
