/*
 * Starts a DirectX manager on a default memory surface device, plus a software texture device
 * built on that device's shared fault record. There is no window unless one is passed, and the
 * recording input system is used unless another is given. The program folder points at a temporary
 * folder while the fixture lives. The destructor clears the loaded resources and empties the
 * folder setting.
 */
#pragma once
// A DirectX manager started on the software devices (no window), with the
// recording input system, for the tests of the components it starts.

#include "Test_Support.h"
#include "core/files/File_System.h"
#include "media/manager/Module_Resources.h"
#include "media/manager/XDX.h"
#include "media/platform/Memory_Surface_Device.h"
#include "media/platform/Recording_Input_System.h"

#include <memory>

struct TStarted_Manager {
    explicit TStarted_Manager(std::shared_ptr<TInput_System> Input_System = nullptr,
                              std::shared_ptr<TDisplay_Window> Window = nullptr) {
        Set_Program_Folder(Folder.Path());
        Device = std::make_shared<TMemory_Surface_Device>(TMemory_Device_Settings{});
        Texture = std::make_shared<TSoftware_Texture_Device>(Device->Shared_Faults());
        // Input is a default member initializer, already set when this body runs. It is used only
        // when the caller passes no input system.
        if (!Input_System) Input_System = Input;
        DX.Start({Device, {Texture}, std::move(Window), std::move(Input_System)}, {});
    }
    ~TStarted_Manager() {
        Clear_Resources();
        Set_Program_Folder("");
    }
    TTemp_Folder Folder;
    std::shared_ptr<TMemory_Surface_Device> Device;
    std::shared_ptr<TSoftware_Texture_Device> Texture;
    std::shared_ptr<TRecording_Input_System> Input = std::make_shared<TRecording_Input_System>();
    TComponent_Owner Form;
    TXDirectX DX{&Form};
};
