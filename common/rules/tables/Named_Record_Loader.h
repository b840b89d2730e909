#pragma once
// The loader shared by the small name tables (physical types, atmospheres):
// four fields per record, entries First..First+3 of the table's text group
// (name, text, number, last text); a record with a name is added to the
// table with TTable::Add (name, text, Parse_Word (number), last text).

#include "core/text_data/Data_File_Loader.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <string>
#include <utility>

template <typename TTable> class TNamed_Record_Loader : public TData_File_Loader {
public:
    // Table must outlive the loader.
    TNamed_Record_Loader(std::string File_Name, TTable& Table, int Group, int First)
        : TData_File_Loader(std::move(File_Name)), Table(Table), Group(Group), First(First) {}

protected:
    void Process_Record(int32_t) override {
        std::string name, text, number, last;
        Find_Field(Main_Text(Group, First), name);
        Find_Field(Main_Text(Group, First + 1), text);
        Find_Field(Main_Text(Group, First + 2), number);
        Find_Field(Main_Text(Group, First + 3), last);
        if (!name.empty()) Table.Add(name, text, Parse_Word(number), last);
    }

private:
    TTable& Table;
    int Group;
    int First;
};
