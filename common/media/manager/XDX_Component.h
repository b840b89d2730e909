#pragma once
// The components that a display window owns and the DirectX manager starts
// and stops: surfaces, textures, palettes, clippers, and later sound
// buffers, input devices, lights and meshes. Each registers with its owner
// when made and leaves it when destroyed; StopAll walks the owner's list.

#include <cstddef>
#include <string>
#include <vector>

class TXDirectX;
class TComponent_Owner;

// Which keep flag of the manager spares a component, and which pass of
// StopAll stops it (lights go in a pass of their own, after the rest).
enum class TXDX_Family { Direct_Sound, Direct_3D, Direct_Draw, Direct_Input, Light };

class TXDX_Component {
public:
    explicit TXDX_Component(TComponent_Owner* Owner);
    virtual ~TXDX_Component();
    TXDX_Component(const TXDX_Component&) = delete;
    TXDX_Component& operator=(const TXDX_Component&) = delete;

    virtual TXDX_Family Family() const = 0;
    // Whether StopAll stops it (the surfaces only when AutoStart is set).
    virtual bool Stopped_By_Manager() const { return true; }
    // Whether the manager starts it at the end of its start-up.
    virtual bool Started_By_Manager() const { return false; }
    virtual void Start(TXDirectX& Manager) = 0;
    virtual void Stop() = 0;

    bool Active() const { return Is_Active; }
    TXDirectX* DX = nullptr;
    // The component's name on its form; the game names surfaces it makes at run time.
    std::string Name;

protected:
    bool Is_Active = false;

private:
    TComponent_Owner* Owner;
};

// The form that owns a manager and its components; components are listed in
// the order they were made.
class TComponent_Owner {
public:
    size_t ComponentCount() const { return Components.size(); }
    TXDX_Component* Component(size_t Index) const { return Index < Components.size() ? Components[Index] : nullptr; }

private:
    friend class TXDX_Component;
    std::vector<TXDX_Component*> Components;
};
