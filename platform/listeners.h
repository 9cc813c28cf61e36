#pragma once
// The handlers of one event, called in the order they were added. Add answers a handle and
// Remove(handle) takes away that handler only, so a listener that leaves never silences the
// others (an old scene's panel going away after the new scene's has come). A handler may add
// or remove handlers while the event runs; the change counts from the next call.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace crumple {

template <class... Args>
class Listeners {
public:
    using Handle = int;  // 0 is no handler
    using Handler = std::function<void(Args...)>;

    Handle Add(Handler handler) {
        handlers_.emplace_back(++lastHandle_, std::move(handler));
        return lastHandle_;
    }
    void Remove(Handle handle) {
        std::erase_if(handlers_, [handle](const auto& entry) { return entry.first == handle; });
    }
    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        auto current = handlers_;
        for (auto& [handle, handler] : current) handler(args...);
    }
    bool empty() const { return handlers_.empty(); }
    void Clear() { handlers_.clear(); }

private:
    std::vector<std::pair<Handle, Handler>> handlers_;
    Handle lastHandle_ = 0;
};

}  // namespace crumple
