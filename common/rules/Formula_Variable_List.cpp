#include "Formula_Variable_List.h"

#include "Text_Helpers.h"

void TFormula_Variable_List::Add(std::string_view Name, int32_t Value) {
    Entries.push_back({Lower_Case_Text(Name), TFormula_Value::Long(Value)});
}

const TFormula_Value* TFormula_Variable_List::Find(std::string_view Name) const {
    for (auto it = Entries.rbegin(); it != Entries.rend(); ++it)
        if (it->Name == Name) return &it->Value;
    return nullptr;
}
