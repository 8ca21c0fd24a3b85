/*
 * Keeps the scene's tree: where each box lies, who its siblings are, and when it goes away.
 * Parents own their children, and maps to the canvas are chained up through the parents on every
 * call. Destruction has two steps: `Destroy` only marks a subtree, so pointers to it stay valid
 * until `RemoveDestroyed` frees it.
 */
#include "engine/Node.h"

#include "engine/Log.h"

#include <utility>

namespace engine {

Node::Node(std::string name, Node* parent) : name(std::move(name)), parent(parent) {}

// What was made later may use what was made earlier, so it goes first.
Node::~Node()
{
    while (!children.empty())
        children.pop_back();
    while (!components.empty())
        components.pop_back();
}

Node& Node::Place(const Rect& box)
{
    anchor = {0, 1};
    size = box.Size();
    // With the pivot in the middle, box {100, 200, 50, 40} gives position (125, -220), and `Box`
    // turns that back into 100, 200.
    position = {box.x + pivot.x * size.x, -(box.y + (1 - pivot.y) * size.y)};
    return *this;
}

Rect Node::Box() const
{
    // A root has no parent to be measured against, so its own size stands in.
    const Vec2 room = parent ? parent->size : size;
    const Vec2 origin{anchor.x * room.x + position.x, (1 - anchor.y) * room.y - position.y};
    return {origin.x - pivot.x * size.x, origin.y - (1 - pivot.y) * size.y, size.x, size.y};
}

Transform Node::ToParent() const
{
    const Rect box = Box();
    const Transform placement = Transform::Translation({box.x, box.y});
    if (rotation == 0 && scale == Vec2{1, 1})
        return placement;
    const Vec2 centre{pivot.x * size.x, (1 - pivot.y) * size.y};
    // Read from the right: the pivot moves to the origin, the box is scaled and turned about it,
    // then moved back and put in its place.
    return placement * Transform::Translation(centre) * Transform::Rotation(rotation) * Transform::Scaling(scale) *
           Transform::Translation(centre * -1);
}

Transform Node::ToCanvas() const
{
    return parent ? parent->ToCanvas() * ToParent() : ToParent();
}

bool Node::IsShown() const
{
    return active && !destroyed && (!parent || parent->IsShown());
}

Node& Node::AddChild(std::string childName)
{
    return *children.emplace_back(std::make_unique<Node>(std::move(childName), this));
}

std::vector<std::unique_ptr<Node>>::iterator Node::PlaceAmongSiblings() const
{
    return std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
}

void Node::SetAsFirstSibling()
{
    const auto place = PlaceAmongSiblings();
    // Rotating keeps the other siblings in their order. The node must have a parent.
    std::rotate(parent->children.begin(), place, place + 1);
}

void Node::SetAsLastSibling()
{
    const auto place = PlaceAmongSiblings();
    std::rotate(place, place + 1, parent->children.end());
}

void Node::Destroy()
{
    destroyed = true;
    // The climb can stop at a marked ancestor, since those above it were marked along with it.
    for (Node* above = parent; above && !above->holdsDestroyed; above = above->parent)
        above->holdsDestroyed = true;
    for (const auto& child : children)
        child->Destroy();
}

void Node::RemoveDestroyed()
{
    if (!std::exchange(holdsDestroyed, false))
        return;
    std::erase_if(children, [](const auto& child) { return child->destroyed; });
    for (const auto& child : children)
        child->RemoveDestroyed();
}

void Node::ForEachShown(const std::function<void(Node&)>& visit)
{
    if (!active || destroyed)
        return;
    visit(*this);
    for (const auto& child : children)
        child->ForEachShown(visit);
}

Node* Node::Find(std::string_view wanted)
{
    Node* found = nullptr;
    ForEachShown([&](Node& node) {
        // The walk goes on after a match, so the test on `found` keeps the first one.
        if (!found && node.name == wanted)
            found = &node;
    });
    return found;
}

std::vector<Node*> Node::FindWithTag(std::string_view wanted)
{
    std::vector<Node*> found;
    ForEachShown([&](Node& node) {
        if (node.tag == wanted)
            found.push_back(&node);
    });
    return found;
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    Component& added = *components.emplace_back(std::move(component));
    // The owner is set first so that `Register` and `Awake` can reach the node. When `Register`
    // returns false the whole node is marked destroyed, yet the returned component lives until the
    // removal.
    added.owner = this;
    if (added.Register())
        Log::Guarded([&] { added.Awake(); });
    else
        Destroy();
    return added;
}

} // namespace engine
