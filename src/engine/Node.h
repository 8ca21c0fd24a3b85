#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An object of the scene: a named box with components and children. Later siblings are drawn over earlier ones.
///
/// The box's `pivot` stands at `position` from the parent's `anchor`, with y growing upwards. Anchor and pivot are
/// fractions of a box, (0, 0) at the bottom left and (1, 1) at the top right. `Place` sets them all from a `Rect`.
class Node
{
public:
    explicit Node(std::string name, Node* parent = nullptr);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    std::string name;
    std::string tag;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size;
    Vec2 scale{1, 1};
    float rotation = 0; ///< Degrees, counter-clockwise.
    float opacity = 1;  ///< Multiplies the alpha of everything in and below this object.
    bool clipsChildren = false;

    /// Lays the box out from the parent's top-left corner, y downwards. The pivot stays where it is within the box.
    Node& Place(const Rect& box);
    /// The box in the parent, as `Place` takes it.
    Rect Box() const;
    /// The box as its children see it.
    Rect Area() const { return {0, 0, size.x, size.y}; }
    Transform ToParent() const;
    Transform ToCanvas() const;

    void SetActive(bool isActive) { active = isActive; }
    /// This object's own flag.
    bool IsActive() const { return active; }
    /// Active, under active parents only.
    bool IsShown() const;

    Node& AddChild(std::string childName);
    Node& AddChild(std::string childName, const Rect& box) { return AddChild(std::move(childName)).Place(box); }
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    void SetAsFirstSibling();
    void SetAsLastSibling();
    /// Removes the object and all below it once the frame's updates and routines are over.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    /// The first shown object of that name in or below this one, or null.
    Node* Find(std::string_view wanted);
    /// Every shown object with that tag in or below this one.
    std::vector<Node*> FindWithTag(std::string_view wanted);
    /// Calls `visit` for every shown object in or below this one, in drawing order.
    void ForEachShown(const std::function<void(Node&)>& visit);

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The object's first component of that type, or null.
    template <class T>
    T* Get() const
    {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// As `Get`, from this object upwards.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Engine;

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<Node>>::iterator PlaceAmongSiblings() const;
    void RemoveDestroyed();

    Node* parent;
    bool active = true;
    bool destroyed = false;
    /// Some object below this one is destroyed and not yet removed, so the removal looks only where it has to.
    bool holdsDestroyed = false;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Node>> children;
};

/// Makes one more object of a kind under the given parent.
using Template = std::function<Node&(Node& parent)>;

} // namespace engine
