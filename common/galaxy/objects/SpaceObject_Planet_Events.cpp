// What a planet tells its colony's owner through the owner's event log.

#include "core/text/Text_Helpers.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceObject_Planet.h"

// Logs the message with no placeholder values.
void TPlanet::Add_Owner_Event(int Message, uint8_t Code) const { Add_Owner_Event(Message, Code, {}); }

// Nothing is logged without a colony, without an owner record, or when the owner's Status_Flag is
// set. The event goes to the planet's owner, placed at this planet's system and sector.
void TPlanet::Add_Owner_Event(int Message, uint8_t Code,
                              const std::vector<std::pair<int, std::string>>& Text_Values) const {
    if (!Colony) return;
    TEmpire* Owner = Get_Owner_Empire();
    if (!Owner || Owner->Status_Flag) return;
    TEvent_Values Event;
    Event.Empire = Get_Owner();
    Event.System = System_Number;
    Event.Sector = Sector;
    Event.Category = 5;
    Event.Kind = 2;
    Event.Code = Code;
    if (Main_Strings) {
        Event.Title = Main_Strings->Get_Log_Message_Title(Message);
        Event.Text = Main_Strings->Get_Log_Message_Text(Message);
    }
    // Each pair gives a placeholder's index in text group 270 and its replacement value. Values
    // apply to the text only, never the title, and empty placeholders are skipped.
    for (const auto& [Index, Value] : Text_Values) {
        const std::string& Placeholder = Main_Text(270, Index);
        if (!Placeholder.empty()) Event.Text = Replace_Text(Event.Text, Placeholder, Value);
    }
    // The planet's name is then put in for placeholder (270, 3) in both the title and the text.
    const std::string& Placeholder = Main_Text(270, 3);
    if (!Placeholder.empty()) {
        Event.Title = Replace_Text(Event.Title, Placeholder, Name);
        Event.Text = Replace_Text(Event.Text, Placeholder, Name);
    }
    Owner->Event_Log.Add_Event(Event);
}
