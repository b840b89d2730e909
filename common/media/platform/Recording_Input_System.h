#pragma once
// The input system for tests: it records every call the game's input
// components make (in order, as text), the levels and formats they pass,
// and answers with what the test asks of it, call by call name.

#include "media/platform/Input_Device.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TRecording_Input_System : public TInput_System {
public:
    TDevice_Result Create_Device(TInput_Device_Kind Kind, std::shared_ptr<TInput_Device>& Device) override;

    // What was called, e.g. "Create_Device Mouse", "Set_Cooperative_Level 10",
    // "Set_Data_Format 2 16", "Acquire", "Unacquire", "Release Mouse".
    std::vector<std::string> Calls;
    // A call named here ("Create_Device", "Set_Cooperative_Level",
    // "Set_Data_Format", "Acquire") answers this code instead of Device_Ok.
    std::map<std::string, TDevice_Result> Answers;
    TDisplay_Window* Last_Window = nullptr;
    TInput_Data_Format Last_Format;

    TDevice_Result Answer(const std::string& Call) const;
};
