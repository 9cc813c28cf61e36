#pragma once
// The attribution service: a session is reported each time the game connects, at start and
// on every return to the window. Its key is a setting of the build, held by the backend.
namespace crumple {

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void OptIn() = 0;
    virtual void Connect() = 0;
};

}  // namespace crumple
