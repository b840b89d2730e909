#pragma once
// The reader of a map file: one star system per record, with its objects.
// Every field name is a text-table entry of group 310; field names that
// repeat per background, description line or object carry the number in
// place of text (39, 26). Needs the text table, the game settings (sector
// grid), the stellar object types, the formula list and the system type
// names loaded.

#include "Map_System.h"
#include "core/text_data/Data_File_Loader.h"
#include "core/text_data/Numbered_Name.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TMap_System_Data_File_Loader : public TData_File_Loader {
public:
    explicit TMap_System_Data_File_Loader(std::string File_Name);

protected:
    // Reads record n into Map_Systems[n]. Every problem becomes an error
    // line; a sector location whose part is not a whole number raises, which
    // ends the whole load with the loader's load-failure line.
    void Process_Record(int32_t Record_Number) override;

private:
    void Read_Backgrounds(TMap_System& System);
    void Read_Description(TMap_System& System);
    void Read_Object(TMap_Space_Object& Object, int32_t K);
    void Read_Planet(TMap_Space_Object& Object, int32_t K);
    // The location code of a sector text "x<sep>y", or 0 (and no code stored)
    // when it names no sector of the grid.
    bool Read_Location(const std::string& Text, int32_t& Location);
    // Field (310, Index) for entry Number, with its hash: made once per
    // loader (a galaxy asks for the same few dozen names in every record) and
    // kept for its whole life, as the missing-field lines refer to it.
    const TField_Name& Numbered_Field(int Index, int32_t Number);
    struct TNumbered_Fields {
        std::unique_ptr<TNumbered_Name> Maker;
        std::vector<std::unique_ptr<TField_Name>> By_Number;
    };
    std::array<TNumbered_Fields, 72> Numbered_Fields;
    // The count field (310, Index) as a word; a number beyond a word is
    // reported rather than read as no entries.
    uint16_t Read_Count(int Index);
    // The field value just found, its storage kept from record to record
    // rather than allocated for each long value of each object.
    std::string Value;
};

// Frees the old records and reads File_Name into Map_Systems. When anything
// was wrong, shows every error line in the map error window titled
// text (310, 15) and answers False; the records read stay in either case.
bool Load_Map_File(const std::string& File_Name);
