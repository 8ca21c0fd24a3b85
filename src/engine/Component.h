#pragma once

#include "engine/Routine.h"

#include <stdexcept>

namespace engine {

class Graphic;
class Node;

/// A piece of behavior on a scene object; the engine calls its callbacks.
/// An exception that escapes a callback or a routine is logged and ends that callback or routine alone.
class Component
{
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// The object that carries this component. Known from `Awake` on.
    Node& Owner() const { return *owner; }

    /// Runs the routine's first step at once. It goes on while the object is hidden and ends with the component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// When the component has been added to its object.
    virtual void Awake() {}
    /// Once, in the first frame that finds the object shown, before that frame's updates.
    virtual void Start() {}
    /// Every frame while the object is shown.
    virtual void Update() {}
    /// After the frame's updates and routines, children before parents, while the object is shown.
    virtual void Arrange() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    /// The last callback of a run. It follows a loss of focus and a pause.
    virtual void OnApplicationQuit() {}

    /// Whether a pointer stops at this object instead of reaching what lies under it.
    virtual bool TakesPointer() const { return false; }
    /// What it paints, if it paints; the renderer asks every frame.
    virtual const Graphic* AsGraphic() const { return nullptr; }

private:
    friend class Node;
    friend class Engine;

    /// False refuses the component, and its object is destroyed.
    virtual bool Register() { return true; }

    Node* owner = nullptr;
    bool hasStarted = false;
};

/// Base of a component that exists once: `class Gfun : public engine::Single<Gfun>`, reached as `Gfun::Ins()`.
/// A later duplicate destroys its own object. The instance is forgotten with its scene.
template <class T>
class Single : public Component
{
public:
    static T& Ins()
    {
        if (!instance)
            throw std::logic_error("a single component was used outside the life of its scene");
        return static_cast<T&>(*instance);
    }

    ~Single() override
    {
        if (instance == this)
            instance = nullptr;
    }

private:
    bool Register() final
    {
        if (!instance)
            instance = this;
        return instance == this;
    }

    static inline Single* instance = nullptr;
};

} // namespace engine
