/*
 * Keeps one record's fields: Add appends name and value to the shared Text, records their offsets
 * in Fields, and points a linear-probing slot at the field's number. Find hashes the name and
 * probes the same way. Grow_Index rebuilds the slots at double size before distinct names would
 * pass half of them. Taken lists the occupied slots so that Clear resets only those.
 */
#include "core/text_data/Data_Record.h"

#include "core/errors/Errors.h"
#include "core/text/Text_Helpers.h"

uint64_t Field_Name_Hash(std::string_view Name) {
    // FNV-1a over the upper-cased characters, so names equal but for case meet.
    uint64_t h = 14695981039346656037ULL;
    for (const char c : Name) {
        h = (h ^ static_cast<unsigned char>(Upper_Case_Char(c))) * 1099511628211ULL;
    }
    return h;
}

namespace {
constexpr size_t First_Index_Size = 64;
} // namespace

TField_Name::TField_Name(std::string Name_) : Name(std::move(Name_)), Hash(Field_Name_Hash(Name)) {}

void TData_Record::Clear() {
    for (const size_t slot : Taken)
        Index[slot] = Empty_Slot;
    Taken.clear();
    Fields.clear();
    Text.clear();
}

// The probe wraps with the mask, which needs Index's size to be a power of two. The loop ends
// because Grow_Index keeps at least half the slots empty.
size_t TData_Record::Slot_Of(std::string_view Name, uint64_t Hash) const {
    const size_t mask = Index.size() - 1;
    for (size_t slot = static_cast<size_t>(Hash) & mask;; slot = (slot + 1) & mask) {
        const uint32_t field = Index[slot];
        if (field == Empty_Slot) return slot;
        const TField& f = Fields[field];
        if (f.Hash == Hash && Same_Text(Name_Of(f), Name)) return slot;
    }
}

void TData_Record::Grow_Index() {
    // Starting at 64 and doubling keeps the size a power of two, as the mask in Slot_Of requires.
    const size_t size = Index.empty() ? First_Index_Size : Index.size() * 2;
    Index.assign(size, Empty_Slot);
    Taken.clear();
    // Only the last field of each name is indexed; later ones replace earlier.
    for (size_t i = 0; i < Fields.size(); ++i) {
        // Rehashing in field order leaves a repeated name at its later field: fields 0 "A" and 2
        // "a" share one slot, which ends holding 2, and Taken gets that slot once.
        const size_t slot = Slot_Of(Name_Of(Fields[i]), Fields[i].Hash);
        if (Index[slot] == Empty_Slot) Taken.push_back(slot);
        Index[slot] = static_cast<uint32_t>(i);
    }
}

void TData_Record::Add(std::string_view Name, std::string_view Value) {
    // The index numbers fields in 32 bits; no readable record comes near.
    if (Fields.size() >= Empty_Slot - 1) throw ERange_Error();
    // Growing before the insert keeps distinct names at most half the slots. With 64 slots and 32
    // taken, (32 + 1) * 2 = 66 > 64, so the index becomes 128. Repeated names do not count.
    if (Index.empty() || (Taken.size() + 1) * 2 > Index.size()) Grow_Index();
    const uint64_t hash = Field_Name_Hash(Name);
    TField field{Text.size(), Name.size(), Text.size() + Name.size(), Value.size(), hash};
    Text.append(Name);
    Text.append(Value);
    const size_t slot = Slot_Of(Name, hash);
    // A repeated name reuses its slot without entering Taken again, so Clear resets each slot
    // once.
    if (Index[slot] == Empty_Slot) Taken.push_back(slot);
    Index[slot] = static_cast<uint32_t>(Fields.size());
    Fields.push_back(field);
}

bool TData_Record::Find(std::string_view Name, std::string_view& Value) const {
    return Find_Hashed(Name, Field_Name_Hash(Name), Value);
}

bool TData_Record::Find(const TField_Name& Name, std::string_view& Value) const {
    return Find_Hashed(Name.Name, Name.Hash, Value);
}

bool TData_Record::Find_Hashed(std::string_view Name, uint64_t Hash,
                               std::string_view& Value) const {
    // Before the first Add there is no Index to probe.
    if (Fields.empty()) return false;
    const uint32_t field = Index[Slot_Of(Name, Hash)];
    if (field == Empty_Slot) return false;
    const TField& f = Fields[field];
    Value = std::string_view(Text.data() + f.Value_At, f.Value_Size);
    return true;
}
