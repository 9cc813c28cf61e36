#pragma once
// Lays the active children of its object out in a row or a column, in sibling order, and
// (with fitContent) sizes its own rectangle to hold them: the content of a scroll list.
#include "platform/engine.h"

namespace crumple {

class ListLayout : public Component {
public:
    static void Describe(ComponentClass<ListLayout>& c);  // the fields scene files set
    enum class Axis { Horizontal, Vertical };
    Axis axis = Axis::Vertical;
    float spacing = 0;
    float padding = 0;
    // Children take the full breadth of the list (height of a row, width of a column).
    bool stretchChildren = true;
    // The list's own length along the axis follows its children.
    bool fitContent = true;

    // Places the children now (the UI does this before each layout; tests may call it).
    void Arrange();
};

}  // namespace crumple
