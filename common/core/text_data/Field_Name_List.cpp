/*
 * Builds the name list. Add appends each name with its running character total, extends or opens a
 * run of required places, and enters the place into an open-addressing index. A name already
 * indexed is instead chained through Same_Next after its earlier places, and Find returns only the
 * first place.
 */
#include "core/text_data/Field_Name_List.h"

#include "core/text/Text_Helpers.h"

void TField_Name_List::Add(std::string Name, bool Required) {
    const size_t at = Names.size();
    Names.emplace_back(std::move(Name));
    Chars_Before.push_back(Chars_Before.back() + Names.back().Name.size());
    Same_Next.push_back(None);
    if (Required) {
        if (!Required_Runs.empty() && Required_Runs.back().Last == at)
            ++Required_Runs.back().Last;
        else
            Required_Runs.push_back({at, at + 1});
    }
    // Rebuilding at double size (64 at first) keeps the size a power of two above twice the names.
    // The rebuild re-indexes every place in order.
    if (Names.size() * 2 > Index.size()) {
        Index.assign(std::max<size_t>(64, Index.size() * 2), None);
        for (size_t i = 0; i < Names.size(); ++i)
            Index_Name(i);
    } else {
        Index_Name(at);
    }
}

void TField_Name_List::Index_Name(size_t I) {
    const size_t mask = Index.size() - 1;
    for (size_t slot = static_cast<size_t>(Names[I].Hash) & mask;; slot = (slot + 1) & mask) {
        const size_t first = Index[slot];
        if (first == None) {
            Index[slot] = I;
            Same_Next[I] = None;
            return;
        }
        if (Names[first].Hash == Names[I].Hash && Same_Text(Names[first].Name, Names[I].Name)) {
            // A name listed twice: the later place joins the first one's chain.
            size_t last = first;
            while (Same_Next[last] != None && Same_Next[last] != I)
                last = Same_Next[last];
            if (last != I) Same_Next[last] = I;
            Same_Next[I] = None;
            return;
        }
    }
}

size_t TField_Name_List::Find(std::string_view Name, uint64_t Hash) const {
    if (Index.empty()) return None;
    const size_t mask = Index.size() - 1;
    for (size_t slot = static_cast<size_t>(Hash) & mask;; slot = (slot + 1) & mask) {
        const size_t first = Index[slot];
        if (first == None) return None;
        if (Names[first].Hash == Hash && Same_Text(Names[first].Name, Name)) return first;
    }
}
