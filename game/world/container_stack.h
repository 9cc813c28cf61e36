#pragma once
// Shipping containers in a block of `rows` (along z) by `columns` (along x) by `layers`, their
// colours taken in turn from `colors`, `spacing` apart, standing on the ground round the
// object's origin. Built on waking. Without a mass the stack is scenery: one ribbed mesh per
// colour, a plain-box far level and a box collider per container. With a mass every
// container is a loose body that sleeps until something hits the stack, then falls.
#include <string>
#include <vector>

#include "platform/engine.h"

namespace crumple {

class ContainerStack : public Component {
public:
    static void Describe(ComponentClass<ContainerStack>& c);

    int rows = 1;
    int columns = 1;
    int layers = 1;
    Vector3 size{2.44f, 2.59f, 6.06f};  // one container: width, height, length
    float spacing = 0.4f;                // gap between neighbours in a layer
    std::vector<Color> colors{{0.72f, 0.2f, 0.14f, 1}, {0.15f, 0.34f, 0.58f, 1}, {0.2f, 0.48f, 0.3f, 1},
                              {0.86f, 0.62f, 0.16f, 1}, {0.55f, 0.56f, 0.58f, 1}};
    std::string material = "metal";
    float mass = 0;               // kg a container; 0: fixed scenery
    float farDetailHeight = 0.04f;  // share of the screen's height below which the plain boxes show

    // Centre of the container at (row, column, layer) in the object's frame.
    Vector3 CentreOf(int row, int column, int layer) const;
    // The colour index the container at (row, column, layer) takes.
    int ColourOf(int row, int column, int layer) const;

    void Prepare() override;
    void Start() override;

private:
    Routine SleepOnceSimulated();
    void BuildFixed();
    void BuildLoose();
};

}  // namespace crumple
