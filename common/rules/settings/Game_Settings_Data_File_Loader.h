#pragma once
// Reads the one record of settings.txt into a TGame_Settings: every key of
// group 50 in a fixed order, with the steps some keys take after them, the
// counted lists and tables, and finally the sector grid.

#include "core/text_data/Data_File_Loader.h"
#include "core/text_data/Numbered_Name.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TGame_Settings_Data_File_Loader : public TData_File_Loader {
public:
    // Settings must outlive the loader.
    TGame_Settings_Data_File_Loader(std::string File_Name, TGame_Settings& Settings);

    // Name of key (50, Key), or of the numbered key whose token (50, Token)
    // in the template (50, Key) is replaced by Number.
    static std::string Key_Name(int Key, int Token = 0, int32_t Number = 0);
    // The numbered key whose token (50, Token) in (50, Key) stands for the number.
    static TNumbered_Name Numbered_Key(int Key, int Token);
    // The key of row Row of the file's fixed list, named once per text table.
    const TField_Name& Row_Key(size_t Row) const { return Names->Rows[Row]; }
    // Numbered key Part of the block or list of row Row, made once per text table.
    const TNumbered_Name& Row_Numbered_Key(size_t Row, size_t Part) const {
        return Names->Numbered.at(Names->Numbered_First.at(Row) + Part);
    }

    // Reads the value of a required key; False (and one error line) when missing.
    bool Read(const std::string& Name, std::string& Value) { return Find_Field(Name, Value, true); }
    bool Read(const TField_Name& Name, std::string& Value) { return Find_Field(Name, Value, true); }
    TGame_Settings& Target() { return Settings; }

protected:
    // Any failure of a strict key (not a whole number, or a strict Word
    // outside 0..65535) raises and so ends the load with the generic line.
    void Process_Record(int32_t Record_Number) override;

private:
    TGame_Settings& Settings;
    struct TNames {
        // Only the rows read as one value are required here: blocks, lists
        // and formulas report their own keys.
        TField_Name_List Rows;
        // The numbered keys of the blocks and lists, from Numbered_First[Row] on.
        std::vector<TNumbered_Name> Numbered;
        std::vector<size_t> Numbered_First;
    };
    // Shared with the loads that follow while the text table stays; held
    // here too, as the error lines refer to the names.
    std::shared_ptr<const TNames> Names;
    static std::shared_ptr<const TNames> Shared_Names();
    // The record's field of each row, Absent when the record lacks it.
    static constexpr size_t Absent = SIZE_MAX;
    std::vector<size_t> Row_Field;
};
